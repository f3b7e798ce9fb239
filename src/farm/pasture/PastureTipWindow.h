#pragma once

#include "farm/pasture/PastureTimeTip.h"

namespace tuvo {

// Answers the taps on the pasture's slots: it sells slots, buildings, missing materials and speed-ups. It is not on
// the window stack, but listens for as long as the outdoor scene is loaded.
class PastureTipWindow : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // For trying things out; no control leads here.
    void DeleteData();
    void Visit();

private:
    void OnCreate() override;
    void LateTick() override;
    void OnRelease() override;

    void Listen(bool listen);
    void Select(const Value& guid);
    const PastureTable& Building() const;
    void HidePanels();
    void BtnCommonCloseOnClick();

    void OpenUnlockTipWindow(const Value& guid);
    void UnlockCallback();

    void OpenBuyBuildingTipWindow(const Value& guid);
    void BtnBuyBuildingOnClick();
    void BugBuildingSucceedOnClick();

    void OpenResourceLack(const Value& guid);
    void ShowFreeOffer(bool free);
    void BtnBuyResourceLackOnClick();

    void OpenUITimeTip(const Value& guid);
    void UpdateTime(const Value& countDown);
    void BtnBuySpeedUpOnClick();
    void Close02(const Value& clicked);

    Ref<SceneObject> BuyBuildingTip;
    Ref<Label> BuyBuildingTipName;
    Ref<Sprite> BuyBuildingTipIcon;
    Ref<Label> BuyBuildingTipInfo;
    Ref<Label> BuyBuildingTipBuyPrice;

    Ref<SceneObject> ResourceLackTip;
    std::vector<Ref<Sprite>> ResourceLackTipIcons;
    std::vector<Ref<Label>> ResourceLackTipNums;
    Ref<Label> ResourceLackTipBtnBuyNum;
    Ref<SceneObject> ResourceLackTipBtnDiamond;
    Ref<SceneObject> ResourceLackTipBtnFree;

    Ref<PastureTimeTip> TimeTip;

    int m_guid = 0;
    int m_resourceLackTipBuyPrice = 0;  // in diamonds
};

}  // namespace tuvo
