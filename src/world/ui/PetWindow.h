/*
 * Declares one WindowBase subclass that gathers the panels, buttons, labels and advertising entry
 * points of this display. The lifecycle hooks are overrides, so the base class's interface drives
 * them, while the show, hide and slide methods are public for other code to call. Click handlers
 * and set-up steps stay private. The two offer states are static and so shared by all instances,
 * whereas the scene objects and labels belong to the instance.
 */
#pragma once

#include "economy/FuncAdsState.h"
#include "platform/promotions/WechatAdsManager.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
class TweenPosition;
}  // namespace engine

namespace tuvo {

// Declared by name only, since this header holds them just through Ref; code that uses their
// members needs the full headers.
class BannerAdsController;
class LevelBannerContainer;

// The head-up display of the player's own outdoor world.
class PetWindow : public WindowBase {
public:
    static constexpr int DogPrice = 50;
    // Where the two offers stand, as of the last half second.
    static inline FuncAdsState DogFuncAdsState = FuncAdsState::None;
    // Being static, it can be read without a window at hand and keeps its value when one goes
    // away.
    static inline FuncAdsState OnceAllRoleState = FuncAdsState::None;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

    void ShowAds();
    void HideAds();
    // Slides the panels in, or out of the way.
    void Pavlens(bool open);

    // Plays the effect, then opens the level window.
    void ShowLevelUpEffect();
    void HideLevelUpEffect();

    void ShowRadioAdsUI();
    void ShowWexinAdsBtn();
    void WechatBtnClick();

    // The member hides the type of the same name inside the class, hence the qualified tuvo::
    // spelling.
    Ref<tuvo::LevelBannerContainer> LevelBannerContainer;

private:
    void OnCreate() override;
    void Tick() override;

    void InitUI();
    void RequestFriendMessages();
    void ShowEnergy();
    void GoLevelState();
    void AnchorGains();

    void HideForGuide();
    void RegistGuideMsg(bool regist);
    void ShowBarn();
    void ShowBuildButton();
    void ShowAfterGuide();

    void CloseBtnClick();
    void BarnBtnClick();
    void ZhuanpanBtnClick();
    void ShopBtnClick();
    void BuildingOnClick();
    void OpenBuildWindow();
    void DogBtnClick();
    void BuyDogCallBack();
    void OnceAllRoleBtnClick();
    void TestVisit(Ref<SceneObject> button);

    Ref<SceneObject> TopContainer, RightContainer, ReturnContainer, zhuanpanContainer, ColliderObject, LevelUpEffect;
    Ref<SceneObject> BarnIconObject, CoinIcon, DiamondIcon, BuildBtnObject, DogBtnObject, DogBtnDiamond, OnceBtnObj;
    Ref<SceneObject> FriendBtnObject, PickVisitBtnObject, UnLockAll, JidiPetBtnObj, RadioAdsBtnObj, WechatBtnObj,
        Finger;
    Ref<Label> DogPriceLabel, DogLabel, OnceLabel, EnergyLabel;
    std::vector<Ref<TweenPosition>> TweenPosList;
    Ref<BannerAdsController> adsController;

    bool isOpenedMsg = false;
    // Unset is a different state from a list that is present but empty.
    std::optional<WechatDataList> data;
    Ref<WindowBase> buyWin;
    float timer = 0;
};

}  // namespace tuvo
