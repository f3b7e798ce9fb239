/*
 * Runs the colouring book's window: a list of pages, some locked behind a purchase or an ad, and
 * the page on which a picture is coloured part by part. StartDrawing sets a page up and queues
 * DealNextStep, which reveals one part per call. Touches stamp the brush into the layer, and after
 * each stroke CheckAutoNext measures the coverage and decides whether the step may end or ends by
 * itself. DealCurStep closes a step before DealNextStep opens the next one or finishes the page.
 * The steps are chained by named delayed calls, which leaving or restarting a page cancels.
 */
#include "album/PaintWindow.h"

#include <algorithm>
#include <utility>

#include "album/PaintAniObj.h"
#include "album/photo/PhotoRules.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "economy/PurchaseManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/EventBus.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "pet/Avatar.h"
#include "pet/touch/SceneTouchController.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsManager.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {

namespace {

constexpr const char* ItemTemplate = "UI/Drawing/PaintItem";
constexpr float FirstStepDelay = 3, AutoNextDelay = 1, CheerDelay = 2, ShareDelay = 0.5f;
// Names of delayed calls. Queueing, cancelling and the pending checks must use the same text, or a
// step could be ended twice.
constexpr const char* NextStepCall = "DealNextStep";
constexpr const char* StepToNextCall = "StepToNext";
constexpr float RayLength = 5000;
// In front of the canvas's plate, toward the camera.
constexpr float PageDepth = -50;

AdsManager& Ads() { return *Main::Instance->AdsManager; }

// The source of the scene's object of that name, looked for until it is found.
const Ref<AudioSource>& SceneSource(Ref<AudioSource>& found, const char* name) {
    if (!found) {
        const Ref<SceneObject> object = Scenes::Find(name);
        found = object ? object->Get<AudioSource>() : nullptr;
    }
    return found;
}

}  // namespace

REGISTER_BEHAVIOUR(PaintWindow);

// With nothing stored the book counts as locked, so a new player starts locked until BuyPaintSuc
// stores false.
bool PaintWindow::Locked() { return UserPrefs::GetBool(LockGiftKey, true); }

void PaintWindow::BuyPaintSuc() {
    UserPrefs::SetBool(LockGiftKey, false);
    // Written out at once, where the ad unlock makes do with SaveDelayed: the diamonds are already
    // spent when this runs.
    UserPrefs::Save();
}

bool PaintWindow::LockedFree() { return UserPrefs::GetBool(LockGiftFreeKey, true); }

void PaintWindow::SetLockedFree(bool locked) { UserPrefs::SetBool(LockGiftFreeKey, locked); }

// Each page has its own entry beside the book-wide one: id 7 gives LockGiftKey followed by ".7".
std::string PaintWindow::KeyName(int id) { return std::string(LockGiftKey) + "." + std::to_string(id); }

// The result is the moment at which an ad unlock ends, not the time left. A page that no ad has
// unlocked gives 0, which lies before any present time.
std::int64_t PaintWindow::GetBookCoolTime(int id) { return UserPrefs::GetLong(KeyName(id), 0); }

// The given time is the moment of the unlock, in the same unit as Interval. A second ad for the
// same page replaces the end rather than adding to it.
void PaintWindow::SetBookUnlockDateByAds(int id, std::int64_t time) {
    UserPrefs::SetLong(KeyName(id), time + Interval);
    UserPrefs::SaveDelayed();
}

// Takes the position in the list, not the page's id: positions 0 to 3 are open to all, and the
// fifth entry, index 4, is the first that can be locked.
bool PaintWindow::IsLockable(int index) { return index >= 4; }

void PaintWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("MainPage", MainPage)
        .Add("PaintPage", PaintPage)
        .Add("PetPlace", PetPlace)
        .Add("ScrollViewObj", ScrollViewObj)
        .Add("DrawBtns", DrawBtns)
        .Add("FinishBtns", FinishBtns)
        .Add("GiftBtn", GiftBtn)
        .Add("GiftGameobj", GiftGameobj)
        .Add("UnlockAllObj", UnlockAllObj)
        .Add("AdsTagObj", AdsTagObj)
        .Add("DrawNextBtn", DrawNextBtn)
        .Add("DrawPreBtn", DrawPreBtn)
        .Add("DeleteBtn", DeleteBtn)
        .Add("Canvas", Canvas)
        .Add("TitleLabel", TitleLabel)
        .Add("BtnLabel", BtnLabel)
        .Add("TagLabel", TagLabel)
        .Add("Pens", Pens)
        .Add("ShareBtn", ShareBtn)
        .Add("ShareCamera", ShareCamera);
    // Without sizes BrushTex stays empty, and ChangeBrush then leaves the layer's brush as it is.
    fields.Optional("BrushSizes", BrushSizes);
    fields.Handler("GiftButtonClick", this, &PaintWindow::GiftButtonClick)
        .Handler("BuyGiftClick", this, &PaintWindow::BuyGiftClick)
        .Handler("CloseGiftClick", this, &PaintWindow::CloseGiftClick)
        .Handler("PaintCloseClick", this, &PaintWindow::PaintCloseClick)
        .Handler("MainCloseClick", this, &PaintWindow::MainCloseClick)
        .Handler("HomeButtonClick", this, &PaintWindow::HomeButtonClick)
        .Handler("PenClick", this, &PaintWindow::PenClick)
        .Handler("ButtonClick", this, &PaintWindow::ButtonClick);
}

void PaintWindow::OnCreate() {
    WindowBase::OnCreate();
    // Sharing is for the builds that have it.
    ShareBtn->SetActive(Main::Instance->SDKManager->GetMetaValue("VORNAPIX_SHARE_TOGGLE") == "true");
    m_AniCamera.Create(Canvas);
    // The order matters: a step's BrushType is used as the index into BrushTex.
    for (const int size : BrushSizes) BrushTex.push_back(ColouringLayer::RoundBrush(size));
}

void PaintWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // OnClose empties the list, so an opening after a close builds it anew. The other branch
    // serves an opening without a close in between.
    if (m_AniObjs.empty()) {
        BuildList();
    } else {
        RefreshItems();
    }
    // The pet outlives a close, so a later opening only greets. A new one greets through the call
    // that CreateTuvo queues.
    if (!m_TuvoObj) {
        CreateTuvo();
    } else {
        GreetFromList();
    }
    if (!m_EraseClip) m_EraseClip = PaintAssetManager::GetEarserAudio();
    // Has to follow CreateTuvo, which places the pet at x = -120: once the book is bought, this
    // moves it to x = 0.
    CheckLockGift();
    MainPage->SetActive(true);
    PaintPage->SetActive(false);
    m_AniCamera.Holder()->SetActive(false);
    GiftGameobj->SetActive(false);
    // The flag pairs adding with removing, so opening twice without a close doesn't register the
    // listener twice.
    if (!m_listening) {
        Main::Instance->EventBus->AddListener(EventId::Exit_Game_Click, {this, &PaintWindow::ExitButtonClick});
        m_listening = true;
    }
    // The canvas hands its touches to the scene, where this layer takes them from whatever held it.
    SceneTouchController& touches = *Main::Instance->SceneTouchController;
    touches.UnregisterTouchLayer(TouchLayer);
    touches.RegisterTouchLayer(TouchLayer, {this, &PaintWindow::HandleTouch});
}

void PaintWindow::OnClose() {
    WindowBase::OnClose();
    // Comes first, so that no queued step, greeting or fade is left to run on what is taken down
    // below.
    CancelPending();
    StopEraser();
    // The pages' pictures are drawn again at the next opening, which costs less than keeping them all the while.
    ClearPage();
    for (const Ref<PaintAniObj>& item : m_AniObjs) {
        if (item) item->Object().Destroy();
    }
    m_AniObjs.clear();
    // Follows ClearPage and the destruction of the entries, which are the window's users of those
    // pictures.
    PaintAssetManager::Instance().LetGoOfPictures();
    if (m_listening) {
        Main::Instance->EventBus->RemoveListener(EventId::Exit_Game_Click, {this, &PaintWindow::ExitButtonClick});
        m_listening = false;
    }
    if (Main::Instance->SceneTouchController) {
        // Names its own handler instead of the layer's number as OnOpen does, so it means this
        // window's registration and not whatever holds the layer by now.
        Main::Instance->SceneTouchController->UnregisterTouchLayer({this, &PaintWindow::HandleTouch});
    }
}

void PaintWindow::CreateTuvo() {
    m_TuvoObj =
        Avatar::Create(static_cast<int>(UserManager::Role::Big), static_cast<int>(UserManager::Role::Two), false, "UI");
    // The member then stays empty and the next opening tries again; this opening goes without a
    // greeting.
    if (!m_TuvoObj) return;
    m_TuvoObj->SetParent(PetPlace, Keep::LocalPose);
    m_TuvoObj->Get<Avatar>()->SetMovrixControl(PetController);
    m_TuvoObj->SetLocalPosition({-120, -550, -500});
    m_TuvoObj->SetLocalEuler({5, 180, 0});
    m_TuvoObj->SetLocalScale(320);
    // Its animator starts with the next frame.
    CallLater("GreetFromList", 0, {this, &PaintWindow::GreetFromList});
}

void PaintWindow::GreetFromList() {
    if (const Ref<Animator> animator = m_TuvoObj ? m_TuvoObj->GetInChildren<Animator>() : nullptr) {
        animator->Play("Hi");
    }
    // Spoken even when there is no pet or no animator; only the animation depends on them.
    Say(PaintAssetManager::GetListAudio());
}

Ref<AudioSource> PaintWindow::AudioSrc() { return SceneSource(m_AudioSrc, "Audio Source"); }

Ref<AudioSource> PaintWindow::PenAudioSrc() { return SceneSource(m_PenAudioSrc, "PenAudio"); }

// A missing clip or source is passed over in silence, so callers can hand in whatever the asset
// getters return. Speech and the eraser's sound share this source, so one takes the place of the
// other.
void PaintWindow::Say(std::shared_ptr<AudioClip> clip) {
    if (clip && AudioSrc()) AudioManager::PlaySound(std::move(clip), AudioSrc(), 0, false, 1);
}

void PaintWindow::StopEraser() {
    const Ref<AudioSource> source = AudioSrc();
    // Stops the source only while it holds the eraser's clip, so speech that has taken it over
    // isn't cut off. The clip is cleared as well, because a new stroke starts the sound only if
    // the source holds a different clip.
    if (source && m_EraseClip && source->Clip == m_EraseClip) {
        source->Stop();
        source->Clip = nullptr;
    }
}

void PaintWindow::BuildList() {
    PaintAssetManager& assets = PaintAssetManager::Instance();
    assets.InitAssetBundle();
    const auto table = assets.GetCanvasTable();
    if (!table) return;
    for (std::size_t i = 0; i < table->Lists.size(); ++i) {
        const int index = static_cast<int>(i), id = table->Lists[i].Id;
        const Ref<SceneObject> item = Resources::Instantiate(ItemTemplate, ScrollViewObj);
        if (!item) return;
        item->Name = std::to_string(id);
        // Two columns, filled row by row: index 0 lands at (-121, -38), index 1 at (121, -38),
        // index 2 at (-121, -268). The row relies on index / 2 being a whole-number division.
        item->SetLocalPosition({(index % 2) * 242.0f - 121, (index / 2) * -230.0f - 38, 0});
        const Ref<PaintAniObj> view = item->Get<PaintAniObj>();
        // The id names the page, while the position decides its place and whether it can be
        // locked. Reordering the table therefore changes which pages can be locked.
        view->Init(this, id, IsLockable(index), index);
        m_AniObjs.push_back(view);
    }
}

void PaintWindow::RefreshItems() {
    for (const Ref<PaintAniObj>& item : m_AniObjs) {
        if (item) item->Refresh();
    }
}

void PaintWindow::CheckLockGift() {
    // Handles only the unlocked side. Nothing here brings the button back, so it relies on the
    // button being visible from the start.
    if (Locked()) return;
    if (m_TuvoObj) m_TuvoObj->SetLocalPosition({0, -550, -500});
    GiftBtn->SetActive(false);
}

void PaintWindow::ShowGift(bool allowAds) {
    GiftGameobj->SetActive(true);
    // The ad is offered only to a caller that allows it and while one can be shown; otherwise the
    // same panel sells the whole book for diamonds.
    const bool ads = allowAds && Ads().CanShowNewAds(AdsManager::AndroidAdsType::JieSuoHuaBen);
    if (ads) {
        Analytics::Report("1306");
        GameLog::Info("Umeng jiesuohuaben.show");
    }
    // Remembers what the panel offers, 0 for the ad and 1 for the purchase. BuyGiftClick reads it,
    // since one button serves both.
    showstate = ads ? 0 : 1;
    BtnLabel->SetText(ads ? "免费解锁" : "购买解锁");
    BtnLabel->Object().SetLocalPosition({0, ads ? 10.0f : 0.0f, 0});
    TagLabel->Object().SetActive(ads);
    UnlockAllObj->SetActive(!ads);
    AdsTagObj->SetActive(!ads);
    Analytics::Report("1112");
}

void PaintWindow::ItemClick() {
    AudioManager::PlayClick();
    ShowGift(true);
}

void PaintWindow::GiftButtonClick() {
    AudioManager::PlayClick();
    ShowGift(false);
}

void PaintWindow::BuyGiftClick() {
    AudioManager::PlayClick();
    if (showstate == 1) {
        PurchaseManager& purchases = *Main::Instance->PurchaseManager;
        // Checked before anything is spent. When the diamonds don't suffice, the shop opens and
        // the gift panel stays as it is, still set to the purchase, so the player can try again
        // afterwards.
        if (!purchases.HasEnoughDiamondToSpend(UnlockPrice)) {
            WindowManager::OpenWindow(WindowType::GoldShop, {2});
            return;
        }
        purchases.ConsumeDiamond(UnlockPrice);
        Main::Instance->EventBus->FireEvent(EventId::DIAMOND_CHANGE);
        BuyPaintSuc();
        // This and RefreshItems come after BuyPaintSuc, because CheckLockGift reads the stored
        // lock and would otherwise still find the book locked.
        CheckLockGift();
        GiftGameobj->SetActive(false);
        RefreshItems();
        return;
    }
    Analytics::Report("1307");
    GameLog::Info("Umeng jiesuohuaben.click");
    // Asked again, since the ad that was ready when the panel opened may be gone by now. The panel
    // then stays open and nothing is unlocked.
    if (!Ads().CanShowNewAds(AdsManager::AndroidAdsType::JieSuoHuaBen)) {
        GameLog::Error("Ads 解锁画本 未准备好");
        return;
    }
    // Nothing is unlocked here: that happens in BuyCallBack alone.
    Ads().ShowAndroidNewAds(AdsManager::AndroidAdsType::JieSuoHuaBen, {this, &PaintWindow::BuyCallBack});
}

void PaintWindow::BuyCallBack(const Value& /*data*/) {
    Analytics::Report("1308");
    GameLog::Info("Umeng jiesuohuaben.get");
    // The ad opens a single page until Interval has passed, where the purchase opens the whole
    // book for good.
    SetBookUnlockDateByAds(ID, ServiceTime::CurUnixTime());
    RefreshItems();
    GiftGameobj->SetActive(false);
}

void PaintWindow::CloseGiftClick() {
    AudioManager::PlayClick();
    GiftGameobj->SetActive(false);
}

void PaintWindow::CancelPending() {
    CancelAllCalls();
    StopAllRoutines();
    // SharePhoto normally switches this camera off. If its delayed call was among those just
    // cancelled, the camera would otherwise stay on.
    ShareCamera->Object().SetActive(false);
}

void PaintWindow::PaintCloseClick() {
    AudioManager::PlayClick();
    // A finger that rubs on when the page goes, as by the back key, lifts where the page no longer hears it.
    StopEraser();
    // A page left before its end is dropped unsaved, because SaveAllImage runs only when
    // DealNextStep finishes the page.
    ClearPage();
    PaintPage->SetActive(false);
    MainPage->SetActive(true);
    m_AniCamera.Holder()->SetActive(false);
    RefreshItems();
    CancelPending();
}

void PaintWindow::MainCloseClick() {
    AudioManager::PlayClick();
    CancelPending();
    GameStateManager::Instance().FireAction(GameAction::BackButton);
}

void PaintWindow::HomeButtonClick() {
    // The panels are left as they stand; the next OnOpen shows the list and hides the page again.
    ClearPage();
    MainCloseClick();
}

void PaintWindow::ExitButtonClick(const Value& /*data*/) {
    // The back key belongs to the shop or the tip that lies over the book.
    if (WindowManager::GetCurrentWindow() != WindowType::DrawingWindow) return;
    // One press goes back one level: from the page to the list, and from the list out of the
    // window.
    if (PaintPage->ActiveSelf()) {
        PaintCloseClick();
    } else {
        MainCloseClick();
    }
}

// The colouring page.

void PaintWindow::ClearPage() {
    // Also works when no page was ever made, so StartDrawing and OnClose can call it in any state.
    if (m_CurPaintAnim) m_CurPaintAnim->Destroy();
    m_CurPaintAnim = nullptr;
    if (m_GuideObj) m_GuideObj->Destroy();
    m_GuideObj = nullptr;
    // A page starts from nothing: no part, texture or colouring of the one before stays.
    m_TransFromList.clear();
    m_AniTextures.clear();
    m_Layer.Clear();
    // Without it DealNextStep, StepToPrevious, SaveAllImage and CheckAutoNext return early, so
    // they do nothing between two pages.
    m_CurPaintAttr = nullptr;
}

Ref<Animator> PaintWindow::PageAnimator() const { return m_CurPaintAnim ? m_CurPaintAnim->Get<Animator>() : nullptr; }

// False without a page or an animator, so a caller that waits for the page to be at rest does
// nothing then.
bool PaintWindow::PageAt(std::string_view state) const {
    const Ref<Animator> animator = PageAnimator();
    return animator && animator->IsIn(state);
}

void PaintWindow::PlayPage(std::string_view state) {
    if (const Ref<Animator> animator = PageAnimator()) animator->Play(state);
}

// Accepts -1, the step before the first, and parts that the model lacks. Both give null, which the
// callers skip.
std::shared_ptr<Material> PaintWindow::PartMaterial(int step) const {
    if (step < 0 || step >= static_cast<int>(m_TransFromList.size()) || !m_TransFromList[step]) return nullptr;
    const Ref<ModelRenderer> renderer = m_TransFromList[step]->Get<ModelRenderer>();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

// Only the part being coloured takes a finger: a collider that follows its sheet, and that of its child.
void PaintWindow::SetPartCollider(int step, bool enabled) {
    if (step < 0 || step >= static_cast<int>(m_TransFromList.size()) || !m_TransFromList[step]) return;
    const Ref<SceneObject> part = m_TransFromList[step];
    if (enabled) {
        // Enabling adds the collider on a part's first turn. Disabling adds nothing, so closing a
        // part that never had one leaves it untouched.
        part->GetOrAdd<MeshCollider>()->SetEnabled(true);
    } else if (const Ref<MeshCollider> collider = part->Get<MeshCollider>()) {
        collider->SetEnabled(false);
    }
}

void PaintWindow::StartDrawing(int id) {
    AudioManager::PlayClick();
    // A step queued for the page before would otherwise fire on the new one, for instance when
    // "draw again" restarts the same page.
    CancelPending();
    m_AniCamera.Holder()->SetActive(true);
    MainPage->SetActive(false);
    PaintPage->SetActive(true);
    DrawBtns->SetActive(true);
    FinishBtns->SetActive(false);
    SetNextBtnActive(false);
    CheckPreBtn();
    // Whatever the page before left behind goes, its pending steps with it.
    ClearPage();
    m_CurID = id;
    m_PaintFinish = false;
    PaintAssetManager& assets = PaintAssetManager::Instance();
    m_CurPaintAnim = assets.GetPaintObject(id);
    if (m_CurPaintAnim) {
        m_CurPaintAnim->SetParent(m_AniCamera.Holder(), Keep::LocalPose);
        m_CurPaintAnim->SetLocalPosition({0, 0, PageDepth});
    }
    m_CurPaintAttr = assets.GetPaintAnimFromID(id);
    if (!m_CurPaintAttr || !m_CurPaintAnim) {
        GameLog::Error("no data find!!");
        return;
    }
    TitleLabel->SetText(m_CurPaintAttr->Name);
    for (const PaintAnimPartAttr& step : m_CurPaintAttr->Parts) {
        const Ref<SceneObject> part = m_CurPaintAnim->FindDescendant(step.Name);
        // Added even when the part wasn't found: this list and m_AniTextures are indexed by step
        // number, and a skipped entry would shift all that follow.
        m_TransFromList.push_back(part);
        const Ref<ModelRenderer> renderer = part ? part->Get<ModelRenderer>() : nullptr;
        // Taken now, while the material still has its original picture. DealNextStep puts the
        // layer's texture in its place, and StepToPrevious needs the original to start a part
        // afresh.
        m_AniTextures.push_back(renderer ? renderer->OwnMaterial()->GetTexture("_MainTex") : nullptr);
    }
    m_Layer.EraserOff();
    m_StartDrawing = false;
    // One before the first step, as DealNextStep counts up before it opens a part. Until then
    // touches find no part to colour.
    m_CurStep = -1;
    for (const Ref<SceneObject>& part : m_TransFromList) {
        if (part) part->SetActive(false);
    }
    PlayPage("noclip");
    if (m_CurPaintAttr->Parts.empty()) {
        CameraMove(m_CurPaintAttr->LastCameraSize, m_CurPaintAttr->LastCameraX, m_CurPaintAttr->LastCameraY, true);
    } else {
        // Jumps there without a move, which is why DealNextStep leaves the camera alone for step
        // 0.
        MoveToStep(0, true);
    }
    Say(PaintAssetManager::GetStartAudio(id));
    CallLater(NextStepCall, FirstStepDelay, {this, &PaintWindow::DealNextStep});
}

void PaintWindow::DealNextStep() {
    if (!m_CurPaintAttr) return;
    const int steps = static_cast<int>(m_CurPaintAttr->Parts.size());
    // With three parts, step 2 is the last: 2 >= 2 finishes the page, while step 1 moves on to 2.
    // A page without parts has -1 >= -1 and finishes at the first call.
    if (m_CurStep >= steps - 1) {
        // Must come before UseCullShaders, which overwrites the materials whose masks are saved
        // here.
        SaveAllImage();
        std::vector<std::shared_ptr<Material>> parts;
        for (int i = 0; i < steps; ++i) parts.push_back(PartMaterial(i));
        UseCullShaders(m_CurID, parts);
        PlayPage("finish");
        Say(PaintAssetManager::GetEndAudio(m_CurID));
        // Set before CheckPreBtn, which greys the back button by it. Touch also reads it to let a
        // tap on the finished page cheer again.
        m_PaintFinish = true;
        CameraMove(m_CurPaintAttr->LastCameraSize, m_CurPaintAttr->LastCameraX, m_CurPaintAttr->LastCameraY, false);
        FinishBtns->SetActive(true);
        DrawBtns->SetActive(false);
        if (m_GuideObj) m_GuideObj->SetActive(false);
        CheckPreBtn();
        return;
    }
    ++m_CurStep;
    const PaintAnimPartAttr& step = m_CurPaintAttr->Parts[m_CurStep];
    const Ref<SceneObject> part = m_TransFromList[m_CurStep];
    if (!part) return;
    part->SetActive(true);
    // Readies the layer from the part's original picture. The material below takes the layer's
    // textures, so this has to come first.
    SetTargetTexture(m_AniTextures[m_CurStep]);
    SetPartCollider(m_CurStep, true);
    if (const auto material = PartMaterial(m_CurStep)) {
        material->Shader = Material::Shading::Colouring;
        material->SetTexture("_MaskTex", m_Layer.DrawingTex());
        material->SetTexture("_MainTex", m_Layer.TargetTex());
        StartRoutine(FadeInAlpha(material));
    }
    RandomPen();
    ChangeBrush(static_cast<BrushType>(step.Brush));
    // The guiding hand belongs to the first part only. The first stroke hides it, and the object
    // stays until the page is cleared.
    if (m_CurStep == 0) {
        m_GuideObj = PaintAssetManager::Instance().GetGuideObject(m_CurID);
        if (m_GuideObj) {
            m_GuideObj->Name = "GuideHand";
            m_GuideObj->SetParent(PaintPage, Keep::LocalPose);
            m_GuideObj->SetLocalScale(1);
            m_GuideObj->SetLocalPosition({0, 0, 0});
            PlaceGuide();
        }
    } else {
        MoveToStep(m_CurStep, false);
    }
    Say(PaintAssetManager::GetPartAudioById(m_CurID, step.Id));
    CheckPreBtn();
}

// The hand points at its part of the page wherever the view shows it.
void PaintWindow::PlaceGuide() {
    const Ref<SceneObject> point = m_GuideObj->Find("Point");
    if (!point) return;
    const Vec2 page(point->LocalPosition());
    // The hand is shifted by as much as the view moves its point. If the point at (100, 50) shows
    // at (140, 20), the shift is (40, -30), added to the canvas's position.
    m_GuideObj->SetLocalPosition(Canvas->LocalPosition() + Vec3(CameraShow(page) - page, 0));
}

// Goes by real time, so the fade lasts equally long at any frame rate: half of FadeInTime gives
// 0.5. The material is held by value, which keeps it alive if the page goes meanwhile.
Routine PaintWindow::FadeInAlpha(std::shared_ptr<Material> mat) {
    const double start = Clock::RealTime();
    mat->SetFloat("_Alpha", 0);
    while (true) {
        co_await NextFrame();
        const float alpha = static_cast<float>(Clock::RealTime() - start) / FadeInTime;
        // Leaves before a value above 1 is set; the line after the loop then sets exactly 1.
        if (alpha >= 1) break;
        mat->SetFloat("_Alpha", alpha);
    }
    mat->SetFloat("_Alpha", 1);
}

void PaintWindow::DealCurStep() {
    // Greyed at once, so that a second tap can't end the same step again while the page cheers.
    SetNextBtnActive(false);
    SetPartCollider(m_CurStep, false);
    if (m_CurStep < 0 || m_Layer.DrawingPixels().empty()) return;
    EndToFillingPixels();
    // The part keeps showing its lines over the player's colouring, which is what is saved.
    if (const auto material = PartMaterial(m_CurStep)) material->SetTexture("_MaskTex", m_Layer.DrawingTex());
}

void PaintWindow::StepToNext() {
    // Works on m_CurStep, which DealNextStep raises, so the order can't be swapped.
    DealCurStep();
    DealNextStep();
}

void PaintWindow::StepToPrevious() {
    // Step 1 is the lowest that can go back, to step 0. A finished page no longer can.
    if (m_CurStep < 1 || m_PaintFinish || !m_CurPaintAttr) return;
    SetPartCollider(m_CurStep, false);
    // Hidden while m_CurStep still names the part being left. DealNextStep shows it again and sets
    // its layer up anew when the player returns to it.
    if (m_TransFromList[m_CurStep]) m_TransFromList[m_CurStep]->SetActive(false);
    --m_CurStep;
    SetPartCollider(m_CurStep, true);
    // The step's earlier colouring is dropped: it starts again blank.
    SetTargetTexture(m_AniTextures[m_CurStep]);
    // The same set-up as in DealNextStep, but without the fade, the new pen and the spoken text.
    if (const auto material = PartMaterial(m_CurStep)) {
        material->Shader = Material::Shading::Colouring;
        material->SetTexture("_MaskTex", m_Layer.DrawingTex());
        material->SetTexture("_MainTex", m_Layer.TargetTex());
    }
    CheckPreBtn();
    ChangeBrush(static_cast<BrushType>(m_CurPaintAttr->Parts[m_CurStep].Brush));
    SetNextBtnActive(false);
    MoveToStep(m_CurStep, false);
}

void PaintWindow::MoveToStep(int step, bool Imm) {
    const PaintAnimPartAttr& attr = m_CurPaintAttr->Parts[step];
    CameraMove(attr.CameraSize, attr.CameraX, attr.CameraY, Imm);
}

void PaintWindow::SaveAllImage() {
    if (!m_CurPaintAttr) return;
    bool saved = true;
    for (std::size_t i = 0; i < m_TransFromList.size(); ++i) {
        const auto material = PartMaterial(static_cast<int>(i));
        const auto shown = material ? material->GetTexture("_MaskTex") : nullptr;
        // A part without a mask or a material has no colouring to keep, so no image is written for
        // it.
        if (!shown) continue;
        // &= always evaluates its right side, so one failed image doesn't keep the remaining parts
        // from being saved, and the failure is still remembered.
        saved &= PaintAssetManager::SaveImage(std::to_string(m_CurID), m_TransFromList[i]->Name, shown->EncodePng());
    }
    // A page that the list would show as it was before: the player hears why.
    if (!saved) TipsWindow::Show(NotSavedText);
}

void PaintWindow::UseCullShaders(int id, const std::vector<std::shared_ptr<Material>>& parts) {
    // Only this one page needs other materials at its end; all others keep theirs.
    if (id != CullPage) return;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto shader =
            Resources::Find<Material>(i == 0 || i == 3 ? "Unlit/Transparent_Cull" : "Unlit/Transparent_Cull_Up");
        if (!parts[i] || !shader) continue;
        // Fetched before the material is overwritten as a whole, which would lose it. It then
        // returns as the main texture, so the part keeps the player's colours.
        const auto colouring = parts[i]->GetTexture("_MaskTex");
        *parts[i] = *shader;
        parts[i]->SetTexture("_MainTex", colouring);
    }
}

// For the single stamp of a touch's start. A move stamps as often as it needs and applies once at
// the end.
void PaintWindow::DrawBrushAndSave(int px, int py) {
    m_Layer.Stamp(px, py);
    m_Layer.Apply();
}

bool PaintWindow::HandleTouch(const TouchData& touch) {
    Touch(Vec2(touch.Position), touch.Phase);
    // Whatever lies below on the scene's other layers hears of it too.
    return false;
}

void PaintWindow::Touch(Vec2 position, TouchPhase phase) {
    const Ref<Camera> camera = WindowManager::Instance ? WindowManager::Instance->CurUICamera : nullptr;
    std::optional<RayHit> hit;
    if (camera) hit = Physics::Raycast(camera->ScreenRay(position), RayLength);
    // Only the current part's collider is on, so a hit on the page is a hit on it.
    const bool onPart = hit && hit->Target && m_CurStep >= 0 && m_CurStep < static_cast<int>(m_TransFromList.size()) &&
                        m_TransFromList[m_CurStep] && hit->Target->Object().IsWithin(*m_TransFromList[m_CurStep]);
    // Zero serves as "no last point". If the finger returns at (120, 80), the old point is set to
    // that too, the distance is 0 and no line is drawn.
    if (!hit) m_CurUV = Vec2(0);
    const auto startStroke = [this] {
        m_StartDrawing = true;
        if (m_GuideObj && m_GuideObj->ActiveSelf()) m_GuideObj->SetActive(false);
        // Runs on each move as well, so the sound starts only if the source holds another clip.
        // That keeps it from restarting at each move, yet brings it back after speech has taken
        // the source.
        if (m_Layer.Erasing() && m_EraseClip && AudioSrc() && AudioSrc()->Clip != m_EraseClip) {
            AudioManager::PlaySound(m_EraseClip, AudioSrc(), 0, true, 1);
        }
    };
    const Vec2 size = m_Layer.Size();
    switch (phase) {
        case TouchPhase::Began:
            if (!onPart) return;
            // The hit gives a share of the texture from 0 to 1, turned into pixels here: (0.5,
            // 0.25) on a layer of 512 by 512 becomes (256, 128).
            m_CurUV = hit->TextureCoord * size;
            DrawBrushAndSave(static_cast<int>(m_CurUV.x), static_cast<int>(m_CurUV.y));
            startStroke();
            m_OldUV = m_CurUV;
            return;
        case TouchPhase::Moved: {
            if (!onPart) {
                m_CurUV = Vec2(0);
                return;
            }
            // Called here too, because a finger that went down beside the part and slides onto it
            // starts its stroke with a move.
            startStroke();
            m_OldUV = m_CurUV;
            const Vec2 point = hit->TextureCoord * size;
            // After a miss the stroke starts again where the finger came back, with no line from where it left.
            if (m_OldUV == Vec2(0)) m_OldUV = point;
            m_CurUV = point;
            DrawBrush(static_cast<int>(point.x), static_cast<int>(point.y));
            // The gap is filled only where single stamps would lie too far apart: with a brush 30
            // wide the limit is 9.9 pixels, so a jump of 9 gets one stamp and one of 11 a line.
            if (glm::distance(m_OldUV, m_CurUV) > 0.33f * m_Layer.BrushWidth()) DrawLineWithBrush(m_OldUV, m_CurUV);
            m_Layer.Apply();
            return;
        }
        case TouchPhase::Ended:
            if (m_StartDrawing) {
                // Coverage is counted when the finger lifts, not on each move, so a step never
                // ends in the middle of a stroke.
                m_StartDrawing = false;
                CheckAutoNext();
            }
            // A finished page that is tapped cheers again, once it has stopped.
            if (!m_StartDrawing && m_PaintFinish && PageAt("noclip")) {
                PlayPage("finish");
                Say(PaintAssetManager::GetDoneAudio());
            }
            // Also when another finger took a pen or moved the page on while the eraser rubbed.
            StopEraser();
            return;
        case TouchPhase::Canceled:
            // A window came over the stroke: it ends where it was, as if let go, but is no tap on the page.
            if (std::exchange(m_StartDrawing, false)) CheckAutoNext();
            StopEraser();
            return;
        default: return;
    }
}

void PaintWindow::CheckAutoNext() {
    if (!m_CurPaintAttr || m_CurStep < 0 || m_CurStep >= static_cast<int>(m_CurPaintAttr->Parts.size())) return;
    // A step that is about to end is not ended twice.
    if (IsCallPending(StepToNextCall) || IsCallPending(NextStepCall)) return;
    const PaintAnimPartAttr& step = m_CurPaintAttr->Parts[m_CurStep];
    const auto table = PaintAssetManager::Instance().GetPainterTable(step.Id);
    if (!table) return;
    const auto counted = std::count_if(table->Rects.begin(), table->Rects.end(), [this](const PainterRectAttr& cell) {
        return CheckPiexls(static_cast<int>(cell.Rect.x), static_cast<int>(cell.Rect.y),
                           static_cast<int>(cell.Rect.width), static_cast<int>(cell.Rect.height));
    });
    // No cells give 0 / 0, which passes neither test: such a step is left only by leaving the page.
    const float ratio = static_cast<float>(counted) / static_cast<float>(table->Rects.size());
    // 18 of 24 cells give 0.75. Above AutoNextPer the step ends by itself; above CanDoNextPer
    // alone the player gets the next button and may go on colouring.
    if (ratio > AutoNextPer) {
        if (step.Anim) {
            // The step is closed now and the page cheers first, so the delayed call is
            // DealNextStep alone and not StepToNext, which would close it a second time.
            DealCurStep();
            Jump();
            PlayNextBtn("Ani");
            CallLater(NextStepCall, CheerDelay, {this, &PaintWindow::DealNextStep});
        } else {
            SetNextBtnActive(true);
            SetPartCollider(m_CurStep, false);
            // The step is closed only when this call runs. The button is on until then, so a tap
            // can cut the wait short.
            CallLater(StepToNextCall, AutoNextDelay, {this, &PaintWindow::StepToNext});
            PlayNextBtn("Play");
        }
    } else if (ratio > CanDoNextPer) {
        SetNextBtnActive(true);
    }
}

void PaintWindow::PlayNextBtn(std::string_view state) {
    if (const Ref<Animator> animator = DrawNextBtn->Get<Animator>()) animator->Play(state);
}

void PaintWindow::Jump() {
    PlayPage("idle");
    Say(PaintAssetManager::GetYellAudio(m_CurID));
}

void PaintWindow::ButtonClick(Ref<SceneObject> obj) {
    if (!obj) return;
    if (obj == DrawNextBtn) {
        if (!NextEnabled()) return;
        AudioManager::PlayClick();
        // The tap takes over from the automatic step. Left pending, that step would run as well
        // and skip a part.
        CancelCall(StepToNextCall);
        const bool cheer = m_CurPaintAttr && m_CurStep >= 0 && m_CurPaintAttr->Parts[m_CurStep].Anim;
        DealCurStep();
        if (cheer) {
            Jump();
            CallLater(NextStepCall, CheerDelay, {this, &PaintWindow::DealNextStep});
        } else {
            DealNextStep();
        }
    } else if (obj == DrawPreBtn) {
        // Off while there is no step to go back to: a tap then leaves a step that is about to end alone.
        if (!PreEnabled()) return;
        CancelCall(StepToNextCall);
        // Not while the page cheers between two steps.
        if (IsCallPending(NextStepCall) || !PageAt("noclip")) return;
        AudioManager::PlayClick();
        StepToPrevious();
    } else if (obj == ShareBtn) {
        AudioManager::PlayClick();
        // Brings the page back to rest, so that the picture isn't taken in the middle of its
        // finishing movement.
        PlayPage("noclip");
        ShareCamera->Object().SetActive(true);
        CallLater("SharePhoto", ShareDelay, {this, &PaintWindow::SharePhoto});
    } else {
        // The delete button, and the finished page's "draw again": the page starts again from its first step.
        StartDrawing(m_CurID);
    }
}

std::string PaintWindow::ShareName(const DateTime& now) { return PhotoRules::PhotoName(now); }

std::shared_ptr<Texture> PaintWindow::ShareCameraPicture() const {
    // It sees what the interface's camera sees, from where that one stands.
    if (const Ref<Camera> shown = Camera::ForLayer(UILayer)) {
        ShareCamera->Object().SetPosition(shown->Object().Position());
        ShareCamera->Object().SetRotation(shown->Object().Rotation());
    }
    const Vec2 screen = Device::ScreenSize();
    RenderTexture target(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // The pixels are read inside the callback, while the target is the one being drawn into; the
    // target itself ends with this method.
    const std::shared_ptr<Texture> picture = ShareCamera->RenderInto(target, [&] {
        return RenderTexture::ReadPixels({0, 0, screen.x, screen.y});
    });
    if (!picture) return nullptr;
    // A photo has no alpha: what is see-through lies on black.
    std::vector<Rgba> pixels = picture->ReadColors();
    for (Rgba& pixel : pixels) {
        // The colours are scaled before alpha is set to 255, as they need the old alpha: 200 at
        // alpha 128 becomes 200 * 128 / 255 = 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
        pixel[3] = 255;
    }
    picture->WriteColors(pixels);
    return picture;
}

void PaintWindow::SharePhoto() {
    const auto picture = ShareCameraPicture();
    // Switched off before the check, so that a failed picture doesn't leave the camera on.
    ShareCamera->Object().SetActive(false);
    if (!picture) return;
    // Among the camera's photos, where the phone's gallery shows them.
    m_sharing = PhotoRules::KeepPhoto(*picture);
    StartRoutine("Share", ShareWhenKept());
}

Routine PaintWindow::ShareWhenKept() {
    // Waits until the outcome of the saving is known, good or bad, as the picture must not be
    // shared while it is still being written. Leaving the page stops this wait, and nothing is
    // shared then.
    co_await Until([this] { return Capture::Saved(m_sharing).has_value(); });
    if (PhotoRules::ShowKept(m_sharing)) {
        Main::Instance->SDKManager->ShareImage(m_sharing);
    } else {
        TipsWindow::Show(PhotoRules::NotKeptText);
    }
}

// The button's grey state is itself the record of whether it may be used. A button without the
// widget counts as off.
bool PaintWindow::NextEnabled() const {
    const Ref<engine::Widget> widget = DrawNextBtn->Get<engine::Widget>();
    return widget && !widget->Greyed;
}

bool PaintWindow::PreEnabled() const {
    const Ref<engine::Widget> widget = DrawPreBtn->Get<engine::Widget>();
    return widget && !widget->Greyed;
}

void PaintWindow::SetNextBtnActive(bool active) {
    if (const Ref<engine::Widget> widget = DrawNextBtn->Get<engine::Widget>()) widget->Greyed = !active;
}

void PaintWindow::CheckPreBtn() {
    if (const Ref<engine::Widget> widget = DrawPreBtn->Get<engine::Widget>()) {
        // Computed from the members as they stand, so this has to be called after whatever changes
        // the step or finishes the page.
        widget->Greyed = m_CurStep < 1 || m_PaintFinish;
    }
}

void PaintWindow::PenClick(Ref<SceneObject> obj) { PenSelected(obj, true); }

void PaintWindow::PenSelected(Ref<SceneObject> obj, bool hassound) {
    if (!obj) return;
    // The object's name is its number: "3" selects pen 3. A name without a number reads as 0, so
    // pens must be named by their index.
    const int index = std::atoi(obj->Name.c_str());
    // Choosing the current pen again does nothing, not even its sound.
    if (index == m_CurPenID || index < 0 || index >= static_cast<int>(PenColors.size())) return;
    if (m_CurPenID >= 0 && m_CurPenID < static_cast<int>(Pens.size())) {
        // The pen chosen before slides back to height 0, while the new one comes out to 24.
        Tween::LocalMove(*Pens[m_CurPenID], {Pens[m_CurPenID]->LocalPosition().x, 0, 0}, 0.15f);
    }
    m_CurPenID = index;
    m_Layer.SetPen(PenColors[index], index == static_cast<int>(enColorSound::Earser));
    Tween::LocalMove(*obj, {obj->LocalPosition().x, 24, 0}, 0.15f);
    // Has a source of its own, so naming a colour doesn't cut off what is being said on the main
    // one.
    if (hassound && PenAudioSrc()) {
        AudioManager::PlaySound(PaintAssetManager::GetColorAudio(index), PenAudioSrc(), 0, false, 1);
    }
}

void PaintWindow::RandomPen() {
    int pen = Random::Range(1, 9);
    // Moves on to the next pen, so that a step always changes colour: 3 becomes 4 and 8 wraps
    // round to 1. Pen 0 is never picked.
    if (pen == m_CurPenID) pen = pen % 8 + 1;
    if (pen < static_cast<int>(Pens.size())) PenSelected(Pens[pen], false);
}

void PaintWindow::ChangeBrush(BrushType type) {
    // The type comes unchecked from the page's table. A negative number turns huge in this
    // conversion, so the size test below catches it too, and the brush in use stays.
    const auto index = static_cast<std::size_t>(type);
    if (type == m_BrushType || index >= BrushTex.size() || !BrushTex[index]) return;
    m_BrushType = type;
    m_Layer.SetBrush(*BrushTex[index]);
}

}  // namespace tuvo
