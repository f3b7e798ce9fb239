/*
 * Shows a whole percentage on a label and lets it fade. Show stores the value, makes the container
 * opaque and sets the time after which Tick lowers the alpha frame by frame.
 */
#include "ui/helpers/PercentageLabelController.h"

namespace tuvo {

// Halves go to the even number.
static int WholePercent(float fraction) { return static_cast<int>(std::nearbyint(fraction * 100.f)); }

REGISTER_BEHAVIOUR(PercentageLabelController);

void PercentageLabelController::Describe(Fields& fields) {
    fields.Add("Label", m_label)
        .Add("Container", Container)
        .Add("FadeSpeed", FadeSpeed)
        .Add("FadeDelayTime", FadeDelayTime);
}

void PercentageLabelController::OnCreate() { ForceHidePercent(); }

void PercentageLabelController::SetPercent(float percent) {
    // Rounded values are compared, so a step from 0.501 to 0.504, both 50%, neither redraws the
    // label nor restarts the fade, and m_percent keeps 0.501.
    if (WholePercent(percent) != WholePercent(m_percent)) Show(percent);
}

void PercentageLabelController::ForceShowPercent(float percent) {
    if (Object().ActiveInScene()) Show(percent);
}

void PercentageLabelController::ForceHidePercent() { Container->SetAlpha(0); }

void PercentageLabelController::Show(float percent) {
    m_percent = percent;
    m_label->SetText(Format("{}%", WholePercent(percent)));
    StartAnimTime = Clock::Time() + FadeDelayTime;
    Container->SetAlpha(1);
}

void PercentageLabelController::Tick() {
    if (Clock::Time() > StartAnimTime)
        Container->SetAlpha(MoveTowards(Container->Alpha(), 0, Clock::DeltaTime() * FadeSpeed));
}

}  // namespace tuvo
