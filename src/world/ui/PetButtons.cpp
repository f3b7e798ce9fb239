/*
 * Keeps the button to the outdoor world up to date: on activation it reads the time to the next
 * harvest and, while some is left, asks again each second until none is.
 */
#include "world/ui/PetButtons.h"

#include "core/Main.h"
#include "engine/widgets/Label.h"
#include "ui/helpers/ClockText.h"
#include "world/manager/PetManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PetButtonController);
REGISTER_BEHAVIOUR(PetJidiGiftBtn);

void PetButtonController::Describe(Fields& fields) {
    MainBannerBtn::Describe(fields);
    fields.Add("DianSprite", DianSprite).Add("TimeLabel", TimeLabel);
}

void PetButtonController::OnActivate() {
    m_time = Main::Instance->PetManager->GetSoonRipe();
    // A repeated activation may find the earlier countdown still running, so that one is ended
    // first.
    CancelCall("CountDown");
    if (m_time.Ticks > 0) CallRepeatedly("CountDown", 1, 1, {this, &PetButtonController::CountDown});
    Show();
}

// Asked again each second rather than counted down, so that the time spent away from the game counts.
void PetButtonController::CountDown() {
    m_time = Main::Instance->PetManager->GetSoonRipe();
    if (m_time.Ticks <= 0) CancelCall("CountDown");
    Show();
}

void PetButtonController::Show() {
    // Zero lights the dot, a positive time shows the clock, and a negative one shows neither.
    DianSprite->SetActive(m_time.Ticks == 0);
    TimeLabel->Object().SetActive(m_time.Ticks > 0);
    if (m_time.Ticks <= 0) return;
    TimeLabel->SetText(ClockText(m_time));
}

}  // namespace tuvo
