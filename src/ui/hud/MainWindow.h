#pragma once

#include "pet/WantToState.h"
#include "ui/WindowBase.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace tuvo {

class BannerAdsController;
class CommonRoomState;
class LevelBannerContainer;
class PetAlwaysTopWindow;
class RoomButtonController;
class RoomButtonsController;
struct WechatDataList;

// The head-up display of the four rooms: counters, room buttons, feature buttons, the two sliding panels and the
// effects around the pet. The room states drive it, and the tutorial strips it down to what each step needs.
class MainWindow : public WindowBase {
public:
    static inline Ref<MainWindow> Instance;

    // The player is on `display`, the main display or the house plan, with nothing in front of it: no window over it,
    // no rewards on show or waiting their turn, and no video of the device's covering the game. A window that comes by
    // itself waits for this, or it would open behind what the player is looking at, or take it away unseen.
    static bool IsPlayerFreeOn(WindowType display);

    Ref<PetAlwaysTopWindow> AlwaysTopWindow;
    Ref<tuvo::RoomButtonsController> RoomButtonsController;
    Ref<tuvo::LevelBannerContainer> LevelBannerContainer;
    Ref<SceneObject> TopHeadAdsObj;
    Ref<SceneObject> ShuaYaJiangLi;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

    // The exit is only for leaving the rooms altogether.
    void OnCommonRoomStatePreEnter(const CommonRoomState* state);
    void OnCommonRoomStateEnter();
    void OnCommonRoomStateExit();
    void ToggleMainUI(bool active) { Object().SetActive(active); }

    // Buttons that come and go.
    void ShowShuaYaJiangLiBtn();
    void ToggleEnergyBtn(bool enable);
    // These two offers are withdrawn: they hide whatever the flag says.
    void ToggleSleepAdsBtn(bool) { SleepAdsBtnRef->SetActive(false); }
    void ToggleEnergyKitchenBtn(bool) { EnergyKitchenBtnObj->SetActive(false); }
    void CloseGiftBtn(int id);
    // Moves the month card into the place of a gift that is no longer offered.
    void ChangeDollBtnPosition();
    // `showObject`, if any, goes the other way.
    void ShowOrHideWidgetsButOne(bool show, Ref<SceneObject> showObject);

    // Panels.
    void ShowSettingPanel();
    void HideSettingShopPanel();
    void ChangeGiftPanel(bool show);

    // Advertisements.
    void ShowBannerAds();
    void HideBannerAds();
    void WechatAdsBtnClick();

    // Grants the next level, and opens its window when the effect is over.
    void ShowLevelUpEffect();
    void HideLevelUpEffect() { LevelUpEffect->SetActive(false); }
    bool IsShowingLevelUpEffect() const { return LevelUpEffect && LevelUpEffect->ActiveSelf(); }

    // The pet's thought bubble.
    void OpenWantToEffect(WantToState state);
    void CloseWanttoEffect();
    void CloseEffectImmd();
    static std::string_view GetWantToSprite(WantToState state);

    // The fruit-throwing game.
    void StartSmallGame();
    void EndSmallGame() { ShowBannerAds(); }

    void ParrotOnClick();
    void BtnNewcomerPackageOnClick();

private:
    struct GuideCue;
    static constexpr int RoomCount = 4;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRelease() override;

    void AdaptToScreen();
    void CreateSleepMarker();
    Routine HandOverIconPositions();
    // Rooms count from the terrace to the bedroom.
    Ref<RoomButtonController> RoomButton(int room) const;
    void ShowRoomButtons(int count);
    void ToggleAllButtons(bool active);
    void ShowGiftButtons();
    void ShowTravelBtn();
    void ShowTopHeadBtn();
    void ChangeParticles(bool on);
    void ScaleWantBubbles(float scale);
    void GoLevelState();
    void OnPlayXpEffect(const Value& star);
    void ShowWechatAds();
    void HideWechatAds() { WechatAdsObj->SetActive(false); }

    void RegistGuideMsg(bool regist);
    void Follow(const GuideCue& cue);
    void StripForResumedFirstDay();
    void ShowDream();
    void DestroyDream();
    void ShowAllWidgets() { ShowOrHideWidgetsButOne(true, nullptr); }

    std::array<Ref<SceneObject>, RoomCount> m_roomContainers;
    Ref<SceneObject> TopContainer, RightContainer, FarmGameContainerRef, LevelBannerRef, CoinRef, DiamondRef;
    Ref<SceneObject> NewBtnRef, VipBtnRef, WechatBtnRef, FourThreeBtnRef, TravelBtnObj, FarmGameBtnRef, VisitBtnRef;
    // The newcomer pack's second way in, which goes with the pack.
    Ref<SceneObject> NewcomerBtn;
    Ref<SceneObject> PaintBtnRef, PaintAdsLabel, PetBtnRef, PotionBtnRef, ActivityBtnRef, SignInBtnRef, OnlineBtnRef;
    Ref<SceneObject> SleepAdsBtnRef, EnergyBtnObj, EnergyKitchenBtnObj, WechatAdsObj;
    // Where won clothes fly to.
    Ref<SceneObject> WardrobeTarget;
    // The buttons that have no rule but to stay away during the tutorial.
    std::vector<Ref<SceneObject>> OtherButtons;
    // And those that also keep to the terrace.
    std::vector<Ref<SceneObject>> TerraceButtons;
    // The rows below the top bar, which a notch pushes down with it.
    std::vector<Ref<SceneObject>> TopRows;
    // The picture book and the camera below it, which then climb most of the way back.
    std::vector<Ref<SceneObject>> LiftedButtons;
    Ref<SceneObject> ShowBtnContainer, SettingPanel, mainGiftPanel;
    std::vector<Ref<SceneObject>> Particles;
    Ref<SceneObject> ZzzGo, ZzzTemplate, ZzzEffectTrans, LevelUpEffect, WantToEffect, mDreamEffect;
    Ref<Animator> WantToAnim;
    Ref<Sprite> WantToSprite;
    std::vector<Ref<SceneObject>> WantToBubbles;
    std::string DreamEffectName = "Effect/2007";
    Ref<BannerAdsController> adsController;
    std::shared_ptr<WechatDataList> m_promotion;
    bool firstShowBannerAds = false;
};

}  // namespace tuvo
