#pragma once

#include "engine/widgets/Label.h"
#include "framework/Prelude.h"

namespace tuvo {

// Shows the experience bonus of the player's belongings for a moment whenever experience is gained.
class XpBoosterBannerContainer : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void UpdateXPEvent();

private:
    void OnCreate() override;
    void ShowBriefly();

    Ref<Label> XpBoosterLabel;
};

}  // namespace tuvo
