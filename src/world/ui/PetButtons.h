#pragma once

#include "ui/buttons/GameActionQwidBtn.h"

namespace engine {
class Label;
}

namespace tuvo {

// The main screen's way outdoors. It counts down to the next harvest, and shows a dot once there is one.
class PetButtonController : public ActionButton<GameAction::RequirePetInfo, MainBannerBtn> {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;

    void CountDown();
    void Show();

    Ref<SceneObject> DianSprite;
    Ref<Label> TimeLabel;
    TimeSpan m_time;
};

class PetJidiGiftBtn : public ActionButton<GameAction::OpenPetJidiGift> {};

}  // namespace tuvo
