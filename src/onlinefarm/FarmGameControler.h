/*
 * Declares the window that shows the farm and turns touches into operations on its lands. The
 * window works both ways with the model: its finger handlers look up a land and its view from the
 * scene object that was hit, while the model finds the window through FarmGameData::Window() and
 * tells it of unlocks and of visitors' deeds. Model code tests that pointer first, since farm
 * messages and changes of the lands can come with no window open. Coins pass between the two as
 * flight numbers handed out by CoinPurse, not as amounts.
 */
#pragma once

#include "onlinefarm/FarmModel.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace tuvo {

class FarmTips;
class LandView;
class SeedBagWin;
class SeedShopWin;
class TweenBezier;
class UnlockWin;

// The online farm's window, over the sixteen lands of the farm scene: the own farm or a visited one, its panels and
// buttons, and what the finger does on the lands.
class FarmGameControler : public WindowBase {
public:
    // None has the value -1, the same that mOpReady starts with; the real operations count from 0.
    enum class OpType { None = -1, Tip = 0, Water = 1, DDT = 2 };

    // Three of these texts tell the owner what a visitor did and are shown from FarmMessage as a
    // message is applied; the unlock text follows the owner's own purchase in
    // FarmGameData::TryForceOpen.
    static constexpr const char* ShowStealTipsText = "欸！好像有人偷我的菜！";
    static constexpr const char* ShowUnlockTipsText = "开荒地!广种粮!";
    static constexpr const char* ShowHelpWaterTipsText = "我的天，好像有人帮我浇水了？";
    static constexpr const char* ShowHelpKillTipsText = "我的天，好像有人帮我除虫了？";

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void OnActive() override;

    void ShowSelfFarm();
    void ShowVisitFarm();
    // FarmGameData::ForceOpen calls this after it has set its flags and saved, so the views have
    // to be drawn from the present state of the lands.
    void UpdateViews();
    void ShowUserInfo(bool show);
    void CheckMsgEffect();
    void ShowMsgEffect(bool show);
    bool IsMsgEffectShown() const;
    void ShowTips(const std::string& info);
    void ShowStealTips() { ShowTips(ShowStealTipsText); }
    void ShowUnlockTips() { ShowTips(ShowUnlockTipsText); }
    void ShowHelpWaterTips() { ShowTips(ShowHelpWaterTipsText); }
    void ShowHelpKillTips() { ShowTips(ShowHelpKillTipsText); }
    void ShowShouldSleep();
    // Called once an unlock is paid, and also when the land turns out to be open already, in which
    // case no coins are taken.
    void HideUnlockWin();
    bool IsVisitMode() const { return mVisitMode; }
    // Returns the window's own list by reference, so a caller sees later changes to it and must
    // not keep it beyond the window's life.
    const std::vector<Ref<LandView>>& Views() const { return LandViews; }
    const std::vector<std::shared_ptr<Land>>& Shown() const { return OpLands; }

    // Buttons.
    void OnVisitBtnClick();
    void OnVisitBtnPress(Ref<SceneObject> button, bool isPress);
    void OnMessageBtnClick();
    void OnOpenMessageWinClick();
    void OnSeedShopClick();
    void OnSeedBagClick();
    void OnCloseBtnClick();

    // The finger.
    void HandleTouch();
    void OnPressLand(Ref<SceneObject> land);
    void OnWantWater(Ref<SceneObject> land);
    void OnWantDDT(Ref<SceneObject> land);
    void OnWantPlant(Ref<SceneObject> land);
    void OnHoverLand(Ref<SceneObject> land);
    void ShowProgress(LandView* view, bool isShow);
    void OnSeedPress(Ref<SceneObject> item, bool isPress);
    void OnDrag(Ref<SceneObject> item, Vec2 delta);
    void OnWaterPress(Ref<SceneObject> button, bool isPress);
    void OnDDTPress(Ref<SceneObject> button, bool isPress);
    void SetCropsCollider(bool enabled);
    bool PlayWater(Ref<SceneObject> land);
    bool PlayKillInsects(Ref<SceneObject> land);
    bool IsUsingTools() const;
    // A coin from the land to the counter; `flight` is what the purse holds for it.
    void PlayCoinFly(Ref<SceneObject> land, int flight);

private:
    // Private here, yet still reached by virtual calls through WindowBase.
    void OnCreate() override;
    void Tick() override;
    void OnRelease() override;

    void SetLandViewsAndUpdate(const std::vector<std::shared_ptr<Land>>& lands);
    // The land that a collider belongs to, and its place; none for any other collider.
    Ref<SceneObject> LandObjectOf(Ref<SceneObject> hit) const;
    // A plain pointer does not keep the land alive, so the result is for use on the spot and not
    // for storing.
    Land* LandAt(const Ref<SceneObject>& landObject) const;
    LandView* ViewAt(const Ref<SceneObject>& landObject) const;
    Ref<SceneObject> CastRay(Vec2 screenPoint) const;
    bool BlocksTouches() const;
    void HoldPicture(Ref<SceneObject> from, const std::string& sprite, bool show);
    // The watering can or the insecticide, from press to release.
    void HoldTool(Ref<SceneObject> button, bool isPress, OpType tool, const std::string& sprite);
    bool PlayTool(Ref<SceneObject> land, Ref<SceneObject> sprite, Vec3 offset);
    void Debug(const std::string& text);
    void LetGo();
    void EndTouch();
    void OnXpChange();

    // Land does not consult this flag: whether an operation counts as done on a visit is decided
    // by the land's own LandMode.
    bool mVisitMode = false;
    // The player's level that the lands show.
    int m_shownLevel = 0;
    // Shared ownership keeps a listed land alive even after its other owners have let it go.
    std::vector<std::shared_ptr<Land>> OpLands;
    std::vector<Ref<LandView>> LandViews;
    Ref<SceneObject> mLandParent;
    Ref<SeedShopWin> mSeedShopWin;
    Ref<SeedBagWin> mSeedBagWin;
    Ref<UnlockWin> mUnlockWin;
    Ref<FarmTips> mFarmTips;
    Ref<SceneObject> MyBtns;
    Ref<SceneObject> VisitBtn;
    Ref<SceneObject> VisitBtnAnim;
    Ref<SceneObject> VisitBtnEffect;
    Ref<SceneObject> SeedShopBtn;
    Ref<SceneObject> WaterBtn;
    Ref<SceneObject> DDTBtn;
    Ref<SceneObject> MessageBtnEffect;
    Ref<SceneObject> UserInfoPanel;
    Ref<Label> Name;
    Ref<Label> Lv;
    Ref<Sprite> Avatar;
    Ref<WindowBase> HungryTipWin;
    Ref<Label> text;

    // Kept as a plain int; the starting -1 equals OpType::None.
    int mOpReady = -1;
    Ref<Sprite> DragSprite;
    Ref<SceneObject> mRoot;
    std::vector<Ref<TweenBezier>> CoinBeziers;
    std::vector<int> mCoinFlights;
    Ref<SceneObject> CoinFlyTo;
    Ref<SceneObject> CoinPool;
    Ref<SceneObject> ToolNode;
    Ref<Sprite> WaterSpr;
    Ref<Sprite> DDTSpr;
    Vec3 WaterOffset{0};
    Vec3 DDTOffset{0};
    Ref<SceneObject> Pb_WaterEffect;
    Ref<SceneObject> Pb_DDTEffect;
    Ref<SceneObject> mHoverLandTrans;
    Ref<LandView> mTipsingLandView;
    int WantHarvestTime = 0;
    Vec3 SEED_DRAG_OFFSET_VEC3{0};
    Vec2 SEED_DRAG_OFFSET_VEC2{0};
    bool m_dragShown = false;
};

}  // namespace tuvo
