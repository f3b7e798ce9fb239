/*
 * Runs the farm screen, which shows either the player's own lands or a visited farm through the
 * same scene objects. ShowSelfFarm and ShowVisitFarm set mVisitMode and pass the farm's lands to
 * SetLandViewsAndUpdate, which makes them the OpLands that touches act on. mOpReady says what the
 * finger holds: presses on buttons, seeds and growing crops set it, HandleTouch reads it to light
 * up, treat or plant lands, and it goes back to None when the finger lifts. Coins fly separately,
 * and each flight is paid to the purse on landing, when its coin is reused, or on close.
 */
#include "onlinefarm/FarmGameControler.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/TimerManager.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/touch/TouchListener.h"
#include "framework/EventBus.h"
#include "framework/util/StringUtils.h"
#include "net/GameNetwork.h"
#include "onlinefarm/FarmGameData.h"
#include "onlinefarm/FarmMessage.h"
#include "onlinefarm/FarmService.h"
#include "onlinefarm/LandView.h"
#include "onlinefarm/SeedPanels.h"
#include "pet/MainGameLogic.h"
#include "ui/WindowManager.h"
#include "ui/gain/TweenBezier.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FarmGameControler);

namespace {

FarmService& Service() { return *Main::Instance->GameNetwork->FarmService; }
// Interface units per screen pixel. On a screen twice as high as DefaultHeight this is 0.5, so a
// move of 10 pixels is 5 units.
float ToInterface() { return WidgetRoot::DefaultHeight / static_cast<float>(Device::ScreenHeight); }
void Click() { AudioManager::PlayClick(); }
// How far apart, in the interface's units, a held tool's rays are cast along the way the finger went in a frame.
constexpr float ToolStride = 40;

}  // namespace

void FarmGameControler::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("mSeedShopWin", mSeedShopWin)
        .Add("mSeedBagWin", mSeedBagWin)
        .Add("mUnlockWin", mUnlockWin)
        .Add("mFarmTips", mFarmTips)
        .Add("MyBtns", MyBtns)
        .Add("VisitBtn", VisitBtn)
        .Add("VisitBtnAnim", VisitBtnAnim)
        .Add("VisitBtnEffect", VisitBtnEffect)
        .Add("SeedShopBtn", SeedShopBtn)
        .Add("WaterBtn", WaterBtn)
        .Add("DDTBtn", DDTBtn)
        .Add("MessageBtnEffect", MessageBtnEffect)
        .Add("UserInfoPanel", UserInfoPanel)
        .Add("Name", Name)
        .Add("Lv", Lv)
        .Add("Avatar", Avatar)
        .Add("text", text)
        .Add("DragSprite", DragSprite)
        .Add("CoinBeziers", CoinBeziers)
        .Add("CoinFlyTo", CoinFlyTo)
        .Add("CoinPool", CoinPool)
        .Add("ToolNode", ToolNode)
        .Add("WaterSpr", WaterSpr)
        .Add("DDTSpr", DDTSpr)
        .Optional("WaterOffset", WaterOffset)
        .Optional("DDTOffset", DDTOffset)
        .Add("Pb_WaterEffect", Pb_WaterEffect)
        .Add("Pb_DDTEffect", Pb_DDTEffect)
        .Optional("SEED_DRAG_OFFSET_VEC3", SEED_DRAG_OFFSET_VEC3)
        .Optional("SEED_DRAG_OFFSET_VEC2", SEED_DRAG_OFFSET_VEC2);
    fields.Handler("OnVisitBtnClick", this, &FarmGameControler::OnVisitBtnClick)
        .Handler("OnMessageBtnClick", this, &FarmGameControler::OnMessageBtnClick)
        .Handler("OnOpenMessageWinClick", this, &FarmGameControler::OnOpenMessageWinClick)
        .Handler("OnSeedShopClick", this, &FarmGameControler::OnSeedShopClick)
        .Handler("OnSeedBagClick", this, &FarmGameControler::OnSeedBagClick)
        .Handler("OnCloseBtnClick", this, &FarmGameControler::OnCloseBtnClick);
}

void FarmGameControler::OnCreate() {
    WindowBase::OnCreate();
    FarmGameData& farm = FarmGameData::Instance();
    farm.Controller = this;
    farm.Bag->SetWindow(mSeedBagWin);
    mSeedBagWin->Init();
    for (const Ref<BagItemView>& item : mSeedBagWin->ItemViews) {
        TouchListener& touches = TouchListener::Of(&item->Object());
        touches.Pressed.Add({this, &FarmGameControler::OnSeedPress});
        touches.Dragged.Add({this, &FarmGameControler::OnDrag});
    }
    SeedShop::Instance().Init();
    SeedShop::Instance().SetWindow(mSeedShopWin);
    mSeedShopWin->Build();

    // Shifts both nodes left and down by half the screen, in interface units, so that PlayTool and
    // PlayCoinFly can use screen pixels times ToInterface as local positions. With a DefaultHeight
    // of 1000, a 1000 by 500 screen gives a factor of -2 and the corner (-1000, -500).
    const float factor = -ToInterface();
    const Vec3 corner{factor * Device::ScreenWidth * 0.5f, factor * Device::ScreenHeight * 0.5f, 0};
    ToolNode->SetLocalPosition(corner);
    CoinPool->SetLocalPosition(corner);
    // Runs parallel to CoinBeziers: the entry at an index is the flight that the coin at that
    // index is making, or 0 when it is idle. The two must keep the same length and order.
    mCoinFlights.assign(CoinBeziers.size(), 0);
    for (const Ref<TweenBezier>& coin : CoinBeziers) coin->Object().SetActive(false);
    for (const auto& [effect, sprite] : {std::pair{Pb_WaterEffect, WaterSpr}, std::pair{Pb_DDTEffect, DDTSpr}}) {
        const Ref<SceneObject> copy = effect->Clone(&sprite->Object());
        copy->ResetLocalPose();
        sprite->Object().SetActive(false);
    }
    mUnlockWin->Hide();
    VisitBtnEffect->SetActive(false);
    TouchListener::Of(VisitBtn).Pressed.Add({this, &FarmGameControler::OnVisitBtnPress});
    // The tools follow the finger as the seeds do, so that a drag over the lands shows where they go.
    TouchListener::Of(WaterBtn).Pressed.Add({this, &FarmGameControler::OnWaterPress});
    TouchListener::Of(WaterBtn).Dragged.Add({this, &FarmGameControler::OnDrag});
    TouchListener::Of(DDTBtn).Pressed.Add({this, &FarmGameControler::OnDDTPress});
    TouchListener::Of(DDTBtn).Dragged.Add({this, &FarmGameControler::OnDrag});
}

void FarmGameControler::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // HoldPicture turns world positions into this parent's local space, so it must be set before a
    // seed or tool can be picked up.
    mRoot = DragSprite->Object().Parent();
    text->Object().SetActive(false);
    SeedShop::Instance().ShowWin(false);
    Service().StartUploadTimer();
    mLandParent = Scenes::Find("Farm/Land");
    // Opening starts at home, even if mVisitMode was still set from before.
    ShowSelfFarm();
    CheckMsgEffect();
    // Taken before the listener is added, so that OnXpChange reacts to a change of level and not
    // to every gain of experience.
    m_shownLevel = Main::Instance->MainGameLogic->Level();
    Main::Instance->EventBus->AddListener(EventId::XP_CHANGE, {this, &FarmGameControler::OnXpChange});
}

// A pet asleep at home may grow a level while the farm is open: the lands of the new level open before the player.
void FarmGameControler::OnXpChange() {
    const int level = Main::Instance->MainGameLogic->Level();
    // The exchange stores the new level and returns the old one: going from 4 to 5 compares 5 with
    // 4 and carries on. It runs during a visit too, where the refresh is skipped, because
    // ShowSelfFarm updates the views on the way back.
    if (level == std::exchange(m_shownLevel, level) || mVisitMode) return;
    UpdateViews();
    // The new level may have opened the very land that the window offers to unlock, and then there
    // is nothing left to offer.
    if (mUnlockWin->OffersAnOpenLand()) mUnlockWin->Hide();
}

void FarmGameControler::OnActive() {
    WindowBase::OnActive();
    UpdateViews();
}

void FarmGameControler::OnClose() {
    WindowBase::OnClose();
    // Pairs with the AddListener in OnOpen.
    Main::Instance->EventBus->RemoveListener(EventId::XP_CHANGE, {this, &FarmGameControler::OnXpChange});
    EndTouch();
    // Coins still in the air are paid before their entries are cleared. Entries left standing
    // would make PlayCoinFly pay those flights again when it next reuses the coins.
    FarmGameData::Instance().Coins.PayAll();
    mCoinFlights.assign(CoinBeziers.size(), 0);
}

void FarmGameControler::OnRelease() {
    // Done here as well as in OnClose, so that unfinished flights are paid even if the release
    // comes without a close.
    FarmGameData::Instance().Coins.PayAll();
    WindowBase::OnRelease();
}

void FarmGameControler::SetLandViewsAndUpdate(const std::vector<std::shared_ptr<Land>>& lands) {
    OpLands = lands;
    LandViews.clear();
    for (int place = 0; place < std::ssize(lands) && mLandParent; ++place) {
        // A land finds its view by its index in the list: index 3 needs a child named "Land3" with
        // a LandView. Places without one are skipped, so positions in LandViews need not match
        // those in OpLands, and LandAt goes by the name instead.
        const Ref<SceneObject> child = mLandParent->Find(Format("Land{0}", place));
        const Ref<LandView> view = child ? child->Get<LandView>() : nullptr;
        if (!view) continue;
        view->SetData(lands[place]);
        // Lands nearer the bottom of the screen draw in front.
        view->SetDepth(-static_cast<int>(10 * child->LocalPosition().z));
        LandViews.push_back(view);
    }
    Debug(mVisitMode && Service().VisitUser ? Format("visitId = {0}", Service().VisitUser->visitId) : "self");
    UpdateViews();
}

void FarmGameControler::UpdateViews() {
    if (Closed) return;
    for (const Ref<LandView>& view : LandViews) {
        if (!view) continue;
        view->UpdateView();
        view->SetTimer();
    }
    // UpdateViews depends on mVisitMode here, which is why both methods that switch farms set it
    // before they hand over the lands.
    if (mVisitMode) FarmGameData::Instance().CheckHandTips();
}

void FarmGameControler::ShowSelfFarm() {
    mVisitMode = false;
    MyBtns->SetActive(true);
    Service().ClearVisitInfo();
    FarmGameData::Instance().Message->Save();
    SetLandViewsAndUpdate(FarmGameData::Instance().Lands);
    ShowUserInfo(false);
}

void FarmGameControler::ShowVisitFarm() {
    // Without lands to show, the farm on screen and its mode stay as they are.
    if (!Service().VisitLands) return;
    mVisitMode = true;
    SetLandViewsAndUpdate(*Service().VisitLands);
    ShowUserInfo(true);
    MyBtns->SetActive(false);
    // The bag and the unlock window serve the player's own lands, and either may still be open
    // from before the visit.
    if (mSeedBagWin->IsShowing()) mSeedBagWin->Hide();
    mUnlockWin->Hide();
}

void FarmGameControler::ShowUserInfo(bool show) {
    UserInfoPanel->SetActive(show);
    if (!show || !Service().VisitUser) return;
    const Cmd::FarmUserInfo& user = *Service().VisitUser;
    Name->SetText(user.name.value_or("") + "的农场");
    // The experience comes as text, and the owner's level is worked out from it with
    // GetLevelForXp.
    const double xp = StringUtils::ToDouble(user.exp.value_or(""));
    Lv->SetText(Format("{0}级", Main::Instance->MainGameLogic->GetLevelForXp(xp)));
    // The owner's own head picture, which the server gives by its number.
    Avatar->SetSpriteName(UserManager::GetHeadIconById(ParseInt(user.avatar).value_or(1)));
}

void FarmGameControler::CheckMsgEffect() { ShowMsgEffect(FarmGameData::Instance().Message->HasUnread()); }

void FarmGameControler::ShowMsgEffect(bool show) { MessageBtnEffect->SetActive(show); }

bool FarmGameControler::IsMsgEffectShown() const { return MessageBtnEffect->ActiveSelf(); }

void FarmGameControler::ShowTips(const std::string& info) { mFarmTips->ShowTips(info); }

void FarmGameControler::ShowShouldSleep() { HungryTipWin = WindowManager::OpenWindow(WindowType::HungryTipWindow); }

void FarmGameControler::HideUnlockWin() { mUnlockWin->Hide(); }

void FarmGameControler::OnVisitBtnClick() {
    // Ignored while the watering or insect animation of a tap is still on screen, since that
    // belongs to the farm being left.
    if (IsUsingTools()) return;
    Click();
    // Called before the next visit is asked for, while VisitUser still names the farm being left.
    Service().SendVisitOpInfo();
    // From a visited farm its id goes out negated, so leaving farm 57 sends -57; from the player's
    // own farm it is 0.
    const int visitId = mVisitMode && Service().VisitUser ? -Service().VisitUser->visitId : 0;
    Service().VisitOthersFarm(visitId);
}

// Handles just the look of the press, the bounce and a short glow; the visit itself starts in
// OnVisitBtnClick.
void FarmGameControler::OnVisitBtnPress(Ref<SceneObject>, bool isPress) {
    if (!isPress) return;
    if (const Ref<TweenScale> anim = VisitBtnAnim->Get<TweenScale>()) anim->Restart();
    VisitBtnEffect->SetActive(true);
    CallLater("visitGlow", 1, {this, [this] { VisitBtnEffect->SetActive(false); }});
}

void FarmGameControler::OnMessageBtnClick() { Service().GetFarmMessage(); }

void FarmGameControler::OnOpenMessageWinClick() {
    if (IsUsingTools()) return;
    Click();
    WindowManager::OpenWindow(WindowType::FarmMailWin);
}

void FarmGameControler::OnSeedShopClick() {
    Click();
    SeedShop::Instance().ShowWin(true);
}

void FarmGameControler::OnSeedBagClick() {
    Click();
    if (mSeedBagWin->IsShowing()) {
        mSeedBagWin->Hide();
    } else {
        mSeedBagWin->Show();
    }
}

void FarmGameControler::OnCloseBtnClick() {
    Click();
    // During a visit the button leads back to the player's own farm, and a second press leaves the
    // farm. SendVisitOpInfo has to come before ShowSelfFarm, which clears the visit info.
    if (mVisitMode) {
        Service().SendVisitOpInfo();
        ShowSelfFarm();
        return;
    }
    GameStateManager::Instance().FireAction(GameAction::OpenTerrace);
    // What was sown and taken in since the last backup goes with the player, or visitors would find the farm as it
    // was until the player next came.
    Service().UploadFarmData();
    // Ends the timer that OnOpen started.
    Service().StopUploadTimer();
}

void FarmGameControler::Debug(const std::string& line) { text->SetText(line); }

// While this is true, Tick leaves touches alone and LetGo just puts out the lit land instead of
// acting on it.
bool FarmGameControler::BlocksTouches() const {
    if (SeedShop::Instance().Showing() || mUnlockWin->Showing()) return true;
    if (Main::Instance->GameNetwork->WaitWindowIsOpened()) return true;
    // The farm's own dialogs, and any window over it, keep the finger off the lands.
    return WindowManager::Instance && WindowManager::Instance->CurrentWindow() != this;
}

void FarmGameControler::Tick() {
    if (Closed || BlocksTouches()) return;
    HandleTouch();
}

// Gives the land object under a screen point, or null when there is no camera, the ray hits
// nothing, or what it hits does not belong to a land. The hit that Raycast returns is the sole
// candidate, so an object in front can hide a land.
Ref<SceneObject> FarmGameControler::CastRay(Vec2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenRay(screenPoint));
    return hit ? LandObjectOf(&hit->Target->Object()) : nullptr;
}

Ref<SceneObject> FarmGameControler::LandObjectOf(Ref<SceneObject> hit) const {
    if (!hit) return nullptr;
    // The crop and the panel are children of their land: a hit on "Crop" under "Land3" counts as a
    // hit on "Land3".
    if ((hit->Name == "Crop" || hit->Name == "Panel") && hit->Parent()) hit = hit->Parent();
    if (!hit->Name.starts_with("Land") || !hit->Get<LandView>()) return nullptr;
    return hit;
}

Land* FarmGameControler::LandAt(const Ref<SceneObject>& landObject) const {
    if (!landObject) return nullptr;
    // Skips the four letters of "Land", so "Land12" gives 12 and OpLands[12]. The pointer returned
    // is owned by OpLands and should not be kept past a change of farm.
    const std::optional<int> place = ParseInt(std::string_view(landObject->Name).substr(4));
    if (!place || *place < 0 || *place >= std::ssize(OpLands)) return nullptr;
    return OpLands[*place].get();
}

LandView* FarmGameControler::ViewAt(const Ref<SceneObject>& landObject) const {
    return landObject ? landObject->Get<LandView>().Get() : nullptr;
}

void FarmGameControler::HandleTouch() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) return;
    // Further fingers are ignored.
    const Touch& touch = touches.front();
    if (touch.Phase == TouchPhase::Began) {
        // A new press acts on the land right under the finger, without the drag offset used below.
        if (const Ref<SceneObject> land = CastRay(touch.Position)) OnPressLand(land);
        return;
    }
    if (mOpReady == -1) return;
    if (touch.Phase == TouchPhase::Ended) {
        // The offset moves the ray from the finger to where the dragged picture is aimed, so the
        // land acted on is the one that was lit while dragging.
        if (const Ref<SceneObject> land = CastRay(touch.Position + SEED_DRAG_OFFSET_VEC2)) {
            if (mOpReady == static_cast<int>(OpType::DDT)) {
                OnWantDDT(land);
            } else if (mOpReady == static_cast<int>(OpType::Water)) {
                OnWantWater(land);
            } else if (mOpReady > 2) {
                OnWantPlant(land);
            }
            // Puts out the last lit land and forgets it, so that the next drag can light the same
            // one again.
            OnHoverLand(nullptr);
        } else {
            Debug("Hit = none");
        }
        // The progress tip closes wherever the finger lifts, over a land or not.
        if (mOpReady == static_cast<int>(OpType::Tip)) ShowProgress(mTipsingLandView.Get(), false);
        return;
    }
    if (touch.Phase == TouchPhase::Moved && mOpReady > 0) {
        // A tool treats each land that it passes: on a slow device a quick stroke goes further in a frame than a
        // land is wide, so its rays are cast along the way the finger went since the last frame.
        const bool tool = mOpReady == static_cast<int>(OpType::Water) || mOpReady == static_cast<int>(OpType::DDT);
        const float pixels = glm::length(touch.Delta) * ToInterface();
        // A stroke of 130 units over a stride of 40 gives 3.25, rounded up to 4 rays; a finger
        // that hardly moved still gets 1, and 64 is the most. A seed needs just the last point,
        // because it is planted on lifting and not in passing.
        const int rays = tool ? std::clamp(static_cast<int>(std::ceil(pixels / ToolStride)), 1, 64) : 1;
        const Vec2 from = touch.Position - touch.Delta;
        for (int ray = 1; ray <= rays; ++ray) {
            // With 4 rays the points lie at 0.25, 0.5, 0.75 and 1 of the way. The starting point
            // is left out, as it is where the finger was a frame ago, and the last one is the
            // finger's present place.
            const Vec2 at = Lerp(from, touch.Position, static_cast<float>(ray) / static_cast<float>(rays));
            const Ref<SceneObject> land = CastRay(at + SEED_DRAG_OFFSET_VEC2);
            if (!land) Debug("Touch cross none");
            OnHoverLand(land);
        }
    }
}

// Decides what a plain tap does, by the state of the land. Thirst is looked at before insects and
// both before ripeness, so a crop with both troubles takes two taps before it can be picked.
void FarmGameControler::OnPressLand(Ref<SceneObject> landObject) {
    Land* land = LandAt(landObject);
    LandView* view = ViewAt(landObject);
    if (!land || !view) return;
    if (const Crop* crop = land->Crops.get()) {
        if (crop->Has(CropBuff::Thirsty)) {
            // PlayWater refuses while its sprite is still showing from an earlier tap, and then
            // the land is not watered either.
            if (PlayWater(landObject)) {
                land->Water();
                ShowTips("好!浇得好!");
            }
        } else if (crop->Has(CropBuff::Insects)) {
            if (PlayKillInsects(landObject)) {
                land->KillInsects();
                ShowTips("好!杀得好!");
            }
        } else if (!view->IsHealthy() || !crop->IsMature()) {
            Debug(Format("LandId = {0}, CropId = {1}", land->Table ? land->Table->Id : 0, crop->Table.Id));
            // Reached by a crop that is not ripe yet, or whose view is not healthy. The tip stays
            // up until the finger lifts.
            ShowProgress(view, true);
        } else if (mVisitMode) {
            // On someone else's farm a ripe crop is stolen instead of harvested, and the message
            // tells whether TrySteal took anything.
            ShowTips(land->TrySteal() ? "嘿嘿嘿" : "摘太多被发现就惨啦！");
        } else if (land->TryHarvest()) {
            ShowTips("哇!收获了不少呢!");
        }
        // Below this point the land has no crop.
        return;
    }
    if (mVisitMode) return;
    if (!land->IsActive()) {
        FarmGameData& farm = FarmGameData::Instance();
        // The window offers the land that GetLockingLand names, which need not be the one tapped,
        // and it opens just when IsPreLandOpen agrees.
        if (Land* locking = farm.GetLockingLand()) {
            Click();
            if (farm.IsPreLandOpen(*locking)) mUnlockWin->Show(*locking);
        }
        return;
    }
    if (!mSeedBagWin->IsShowing()) {
        Click();
        mSeedBagWin->Show();
    }
}

void FarmGameControler::ShowProgress(LandView* view, bool isShow) {
    if (!view) return;
    if (isShow) {
        view->ShowTips(true);
        // Remembered so that the lift, or EndTouch when the farm closes, can take down the same
        // tip.
        mTipsingLandView = view;
        mOpReady = static_cast<int>(OpType::Tip);
        // Counts impatient taps: starting from 0, the third one brings the message and sets the
        // count back to 0, so the next message comes three taps later.
        if (++WantHarvestTime >= 3) {
            ShowTips("心急吃不了热豆腐哦!");
            WantHarvestTime = 0;
        }
        return;
    }
    view->ShowTips(false);
    mTipsingLandView = nullptr;
    mOpReady = static_cast<int>(OpType::None);
}

void FarmGameControler::OnHoverLand(Ref<SceneObject> landObject) {
    // A ray on the same land as the last one changes nothing, so a held tool treats a land once on
    // entering it and not on every frame spent over it. Leaving the land and coming back treats it
    // again.
    if (landObject == mHoverLandTrans && static_cast<bool>(landObject) == static_cast<bool>(mHoverLandTrans)) return;
    mHoverLandTrans = landObject;
    Debug(landObject ? "HoverLand  = " + landObject->Name : "HoverLand  = none");
    const bool tools = mOpReady == 1 || mOpReady == 2;
    for (const Ref<LandView>& view : LandViews) {
        // Every view is told, not just the one under the finger, so that the land lit before goes
        // dark.
        if (view) view->OnHover(landObject && &view->Object() == landObject.Get(), tools);
    }
    if (!landObject) return;
    // Tools act as they pass. A seed only lights the land here, and is planted by HandleTouch on
    // lifting.
    if (mOpReady == static_cast<int>(OpType::DDT)) OnWantDDT(landObject);
    if (mOpReady == static_cast<int>(OpType::Water)) OnWantWater(landObject);
}

// Has no check for visits, unlike OnWantPlant, so a friend's crops can be watered too; the same
// goes for OnWantDDT.
void FarmGameControler::OnWantWater(Ref<SceneObject> landObject) {
    Land* land = LandAt(landObject);
    if (!land) return;
    if (!land->Crops) return Debug("No Crop");
    land->Water();
}

void FarmGameControler::OnWantDDT(Ref<SceneObject> landObject) {
    Land* land = LandAt(landObject);
    if (!land) return;
    if (!land->Crops) return Debug("No Crop");
    land->KillInsects();
}

void FarmGameControler::OnWantPlant(Ref<SceneObject> landObject) {
    if (mVisitMode) return;
    Land* land = LandAt(landObject);
    if (!land) return;
    if (land->Crops) return Debug("Already Have Crop");
    if (!land->IsActive()) return Debug("Not Available!");
    // The seed is taken from the bag last, after the land has proved to be the player's own, empty
    // and active, so that a drop on the wrong land costs nothing. If the bag can't supply it,
    // nothing is planted.
    if (!FarmGameData::Instance().Bag->CostSeed(mOpReady, 1)) return;
    land->Plant(mOpReady);
    ShowTips("种瓜得瓜，种豆得豆！");
}

// Places the drag picture over the object pressed, in the local space of mRoot, and from there
// OnDrag moves it along with the finger.
void FarmGameControler::HoldPicture(Ref<SceneObject> from, const std::string& sprite, bool show) {
    const Vec3 local = mRoot->ToLocal(from->Position());
    DragSprite->Object().SetLocalPosition(local + SEED_DRAG_OFFSET_VEC3);
    DragSprite->SetSpriteName(sprite);
    DragSprite->UseNaturalSize();
    DragSprite->Object().SetActive(show);
}

void FarmGameControler::OnSeedPress(Ref<SceneObject> item, bool isPress) {
    const Ref<BagItemView> seed = item ? item->Get<BagItemView>() : nullptr;
    if (!seed) return;
    if (isPress) {
        // Kept hidden at first, because the press may turn out to be a scroll of the bag; OnDrag
        // shows it once it has been pulled up far enough.
        HoldPicture(item, seed->getSprName(), false);
        m_dragShown = false;
        SetCropsCollider(false);
        mOpReady = seed->GetSeedId();
        mSeedBagWin->IsSeedPressed = true;
        return;
    }
    DragSprite->Object().SetActive(false);
    // Lifted under a window that has come over the farm meanwhile, the seed goes back to the bag.
    LetGo();
    // Comes after LetGo, so that the last ray, which picks the land to plant, meets the same
    // colliders as the rays during the drag.
    SetCropsCollider(true);
    // Also after LetGo, which still needs the seed id in mOpReady.
    mOpReady = static_cast<int>(OpType::None);
    mSeedBagWin->IsSeedPressed = false;
}

void FarmGameControler::OnDrag(Ref<SceneObject>, Vec2 delta) {
    if (mOpReady == -1) return;
    SceneObject& picture = DragSprite->Object();
    picture.SetLocalPosition(picture.LocalPosition() + Vec3(delta * ToInterface(), 0));
    // The picture appears once it rises above -440 in its parent's space, and the bag then stops
    // scrolling. At 2 units a pixel, a drag of 30 pixels up lifts it from -490 to -430 and shows
    // it. Tools are shown from the press on and never enter this branch.
    if (!picture.ActiveSelf() && picture.LocalPosition().y > -440) {
        picture.SetActive(true);
        mSeedBagWin->InterruptScroll();
    }
}

void FarmGameControler::OnWaterPress(Ref<SceneObject> button, bool isPress) {
    HoldTool(button, isPress, OpType::Water, "game_farm_icon_jsh");
}

void FarmGameControler::OnDDTPress(Ref<SceneObject> button, bool isPress) {
    HoldTool(button, isPress, OpType::DDT, "game_farm_icon_scj");
}

void FarmGameControler::HoldTool(Ref<SceneObject> button, bool isPress, OpType tool, const std::string& sprite) {
    if (isPress) {
        HoldPicture(button, sprite, true);
        mOpReady = static_cast<int>(tool);
        return;
    }
    // Must run before the reset: HandleTouch reads mOpReady to know which tool was lifted. With
    // None set afterwards, a Tick that sees the same lift returns early.
    LetGo();
    mOpReady = static_cast<int>(OpType::None);
    DragSprite->Object().SetActive(false);
}

// What the finger held acts where it is lifted, unless a window has come over the farm: the lands it lit up then go
// dark, as they do when it is lifted over one of them.
void FarmGameControler::LetGo() { BlocksTouches() ? OnHoverLand(nullptr) : HandleTouch(); }

// Drops whatever is held without acting on it: no seed is planted and no land treated when the
// farm closes in the middle of a drag.
void FarmGameControler::EndTouch() {
    if (mTipsingLandView) ShowProgress(mTipsingLandView.Get(), false);
    mOpReady = static_cast<int>(OpType::None);
    if (DragSprite) DragSprite->Object().SetActive(false);
}

void FarmGameControler::SetCropsCollider(bool enabled) {
    for (const Ref<LandView>& view : LandViews) {
        if (view) view->SetCollider(enabled);
    }
}

bool FarmGameControler::PlayTool(Ref<SceneObject> land, Ref<SceneObject> sprite, Vec3 offset) {
    // One animation at a time for each sprite. The false result tells OnPressLand to leave the
    // land untreated.
    if (sprite->ActiveSelf()) return false;
    const Ref<Camera> camera = Camera::Main();
    const Vec3 screen = camera ? camera->WorldToScreen(land->Position()) : Vec3(0);
    // Counted from the screen corner to which OnCreate moved ToolNode.
    sprite->SetLocalPosition(Vec3(Vec2(screen) * ToInterface(), 0) + offset);
    sprite->SetActive(true);
    // The sprite's name is part of the key, which keeps the water and insect timers apart. The
    // sprite may be gone when the call comes, hence the check.
    CallLater(Format("tool{0}", sprite->Name), 1, {this, [sprite] {
                                                       if (sprite) sprite->SetActive(false);
                                                   }});
    return true;
}

bool FarmGameControler::PlayWater(Ref<SceneObject> land) { return PlayTool(land, &WaterSpr->Object(), WaterOffset); }

bool FarmGameControler::PlayKillInsects(Ref<SceneObject> land) { return PlayTool(land, &DDTSpr->Object(), DDTOffset); }

// Covers the animations started by a tap; a tool dragged by the finger shows DragSprite and does
// not count.
bool FarmGameControler::IsUsingTools() const {
    return WaterSpr->Object().ActiveSelf() || DDTSpr->Object().ActiveSelf();
}

// Sends a coin from the land to the counter and pays the flight when it lands. The flight number
// must not be 0, which marks an idle coin.
void FarmGameControler::PlayCoinFly(Ref<SceneObject> land, int flight) {
    CoinPurse& purse = FarmGameData::Instance().Coins;
    // With no coins to animate, the money is paid at once.
    if (CoinBeziers.empty()) return purse.Pay(flight);
    const Ref<Camera> camera = Camera::Main();
    const Vec3 screen = camera ? camera->WorldToScreen(land->Position() + Vec3(0, 0.05f, 0)) : Vec3(0);
    // The coin used longest ago goes next; a flight it was still making pays now.
    const Ref<TweenBezier> coin = CoinBeziers.front();
    const int previous = mCoinFlights.front();
    // Both lists turn together, to keep each coin beside its flight. With flights 7, 0, 0 and a
    // new flight 8, 7 is paid, the list turns to 0, 0, 7, and the last entry becomes 8.
    std::rotate(CoinBeziers.begin(), CoinBeziers.begin() + 1, CoinBeziers.end());
    std::rotate(mCoinFlights.begin(), mCoinFlights.begin() + 1, mCoinFlights.end());
    if (previous) purse.Pay(previous);
    mCoinFlights.back() = flight;
    SceneObject& object = coin->Object();
    object.SetActive(false);
    object.SetLocalPosition(Vec3(Vec2(screen) * ToInterface(), 0));
    object.SetActive(true);
    const Vec3 from = object.LocalPosition();
    // The start is in the coin's local space and the end in that of CoinPool, so the curve holds
    // for coins placed directly under CoinPool.
    const Vec3 to = CoinPool->ToLocal(CoinFlyTo->Position());
    coin->p0 = from;
    coin->p1 = from + Vec3(0, 260, 0);
    // The coin first climbs 260 units and then swings to the right of the midpoint. From (0, 0) to
    // (200, 400), p1 is (0, 260) and p2 is (240, 320).
    coin->p2 = (from + to) * 0.5f + Vec3(140, 120, 0);
    coin->p3 = to;
    coin->Dirty = true;
    coin->ResetToBeginning();
    // The coin is reused, and a handler left from its earlier flight would run at the end of this
    // one and pay that flight again.
    coin->Finished.Clear();
    coin->Finished.Add({this, [this, coin, flight] {
                            if (coin) coin->Object().SetActive(false);
                            // Looked up by flight number and not by index, because later coins
                            // turn the list while this one is in the air.
                            const auto held = std::ranges::find(mCoinFlights, flight);
                            if (held != mCoinFlights.end()) *held = 0;
                            FarmGameData::Instance().Coins.Pay(flight);
                        }});
    coin->PlayForward();
}

}  // namespace tuvo
