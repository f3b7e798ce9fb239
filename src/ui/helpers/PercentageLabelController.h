#pragma once

#include "engine/widgets/Label.h"
#include "framework/Prelude.h"

namespace tuvo {

// The percentage over a room button: it shows when the whole percent changes, and fades after a while.
class PercentageLabelController : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // From 0 to 1.
    float Percent() const { return m_percent; }
    void SetPercent(float percent);
    void ForceShowPercent(float percent);
    void ForceHidePercent();

private:
    void OnCreate() override;
    void Tick() override;
    void Show(float percent);

    Ref<Label> m_label;
    Ref<Widget> Container;
    float FadeSpeed = 1;
    float FadeDelayTime = 1.5f;
    float StartAnimTime = std::numeric_limits<float>::max();
    float m_percent = 0;
};

}  // namespace tuvo
