#pragma once

#include "platform/ads/AdsManager.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace tuvo {

// The shop's row that pays coins or diamonds for a video, and counts its cool-down on its button.
class AdsBanner : public Behaviour {
public:
    using AdsRewardType = tuvo::AdsRewardType;

    AdsRewardType Type = AdsRewardType::Gold;
    int Num = 0;

    void Describe(Fields& fields) override;

    // Each time the shop shows the row.
    void OnOpen();
    void LookBtnClick();

private:
    void TimeCooling();

    Ref<Button> BtnLook;
    Ref<Label> BtnLabel;
    Ref<Label> NumLabel;
    Ref<SceneObject> MovieObj;
};

}  // namespace tuvo
