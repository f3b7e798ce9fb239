#pragma once

#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/wheel/WheelPrize.h"
#include "ui/WindowBase.h"

namespace tuvo {

// The lucky wheel. A turn costs one energy; its prize is credited at once and shown when the wheel has stopped.
class Zhuanpanwindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnActive() override;
    void OnClose() override;

    void UpdateLabel();
    // From the turn's payment until its prize has been shown or its visit has set off.
    static bool IsTurning();

private:
    void Tick() override;
    void OnNewDay();
    void ShowEnergyAdsBtn();

    void OnClick();
    void StartRotate(const WheelPrize& prize);
    void ShowPrize(const Cmd::ExchangeItem& item);
    void HideHighlights();
    void CloseWindow();

    // More energy, for diamonds or for an advertisement.
    void BuyWindowOpen() { BuyWindow->SetActive(true); }
    void BuyWindowClose() { BuyWindow->SetActive(false); }
    void BuyButton();
    void UpdateEnergyAdsUI();
    void EnergyAdsBtnClick();
    void AdsBtnClick();
    void FreeWindowClose();

    Ref<SceneObject> RotateWheel;
    Ref<Label> EnergyLabel;
    // Of the sectors that pay as much as the pet's level.
    std::vector<Ref<Label>> LevelLabels;
    Ref<Sprite> food;
    Ref<SceneObject> ZhuanpanEffect, ButtonEffect;
    std::vector<Ref<SceneObject>> XuanzhongEffect;

    Ref<SceneObject> BuyWindow, FreeWindow;
    Ref<TweenScale> EnergyAdsBtnObj;
    Ref<Label> energyAdsText;

    bool m_spinning = false;
    bool canclick = true;
};

}  // namespace tuvo
