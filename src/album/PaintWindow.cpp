#include "album/PaintWindow.h"

#include <algorithm>
#include <filesystem>

#include "album/PaintAniObj.h"
#include "core/GameStateManager.h"
#include "core/GlobalMacro.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "economy/PurchaseManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/touch/TouchBehaviour.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "framework/EventBus.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "pet/Avatar.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsManager.h"
#include "ui/WindowManager.h"

namespace tuvo {

namespace {

constexpr const char* ItemTemplate = "UI/Drawing/PaintItem";
constexpr float FirstStepDelay = 3, AutoNextDelay = 1, CheerDelay = 2, ShareDelay = 0.5f;
constexpr const char* NextStepCall = "DealNextStep";
constexpr const char* StepToNextCall = "StepToNext";
constexpr float RayLength = 5000;
// In front of the canvas's plate, toward the camera.
constexpr float PageDepth = -50;

AdsManager& Ads() { return *Main::Instance->AdsManager; }

// A brush: a round stamp, solid inside and soft at its rim.
std::vector<PaintCanvas::Rgba> RoundBrush(int size) {
    std::vector<PaintCanvas::Rgba> pixels;
    const float radius = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            const float alpha = std::clamp((radius - distance) / 3.0f, 0.0f, 1.0f);
            pixels.push_back({0, 0, 0, static_cast<std::uint8_t>(alpha * 255)});
        }
    }
    return pixels;
}

std::shared_ptr<engine::Texture> TextureOf(int width, int height, const std::vector<PaintCanvas::Rgba>& pixels) {
    auto texture = std::make_shared<engine::Texture>(width, height);
    texture->Filter = engine::Texture::Sampling::Sharp;
    texture->WriteColors(pixels);
    return texture;
}

// Passes a finger on the colouring page to the window, in pixels of the page.
class PaintTouch : public engine::TouchBehaviour {
public:
    Ref<PaintWindow> Window;

    void OnPress(bool pressed) override {
        if (pressed)
            Sample(true);
        else if (Window)
            Window->TouchEnded();
    }
    void OnDrag(Vec2 /*pixels*/) override { Sample(false); }
    void OnDragEnd() override {
        if (Window) Window->TouchEnded();
    }

private:
    // Where the ray through the finger meets the part being coloured, if it does.
    void Sample(bool began) {
        const engine::RoutedTouch* touch = engine::TouchRouter::Current();
        const Ref<Camera> camera = WindowManager::Instance ? WindowManager::Instance->CurUICamera : nullptr;
        if (!Window || !touch || !camera) return;
        const auto hit = Physics::Raycast(camera->ScreenRay(touch->Position), RayLength);
        const PaintCanvas* canvas = Window->CurrentCanvas();
        if (!hit || !canvas || !Window->IsCurrentPart(hit->Target->Object())) return Window->TouchMissed();
        Window->Touch(hit->TextureCoord * Vec2(canvas->Width(), canvas->Height()), began);
    }
};

}  // namespace

REGISTER_BEHAVIOUR(PaintWindow);

bool PaintWindow::Locked() { return UserPrefs::GetBool(LockGiftKey, true); }

void PaintWindow::BuyPaintSuc() {
    UserPrefs::SetBool(LockGiftKey, false);
    UserPrefs::Save();
}

bool PaintWindow::LockedFree() { return UserPrefs::GetBool(LockGiftFreeKey, true); }

void PaintWindow::SetLockedFree(bool locked) { UserPrefs::SetBool(LockGiftFreeKey, locked); }

std::string PaintWindow::KeyName(int id) { return std::string(LockGiftKey) + "." + std::to_string(id); }

std::int64_t PaintWindow::GetBookCoolTime(int id) { return UserPrefs::GetLong(KeyName(id), 0); }

void PaintWindow::SetBookUnlockDateByAds(int id, std::int64_t time) {
    UserPrefs::SetLong(KeyName(id), time + Interval);
    UserPrefs::SaveDelayed();
}

bool PaintWindow::IsLockable(int index, int id) {
    return index >= 4 && GetBookCoolTime(id) < ServiceTime::CurUnixTime();
}

void PaintWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("MainPage", MainPage)
        .Add("PaintPage", PaintPage)
        .Add("ScrollViewObj", ScrollViewObj)
        .Add("DrawBtns", DrawBtns)
        .Add("FinishBtns", FinishBtns)
        .Add("GiftBtn", GiftBtn)
        .Add("GiftGameobj", GiftGameobj)
        .Add("UnlockAllObj", UnlockAllObj)
        .Add("AdsTagObj", AdsTagObj)
        .Add("DrawNextBtn", DrawNextBtn)
        .Add("DrawPreBtn", DrawPreBtn)
        .Add("Canvas", Canvas)
        .Add("TitleLabel", TitleLabel)
        .Add("BtnLabel", BtnLabel)
        .Add("TagLabel", TagLabel)
        .Add("Pens", Pens)
        .Add("ShareBtn", ShareBtn);
    fields.Optional("GuideHand", GuideHand).Optional("BrushSizes", BrushSizes);
    fields.Handler("GiftButtonClick", this, &PaintWindow::GiftButtonClick)
        .Handler("BuyGiftClick", this, &PaintWindow::BuyGiftClick)
        .Handler("CloseGiftClick", this, &PaintWindow::CloseGiftClick)
        .Handler("PaintCloseClick", this, &PaintWindow::PaintCloseClick)
        .Handler("MainCloseClick", this, &PaintWindow::MainCloseClick)
        .Handler("PenClick", this, &PaintWindow::PenClick)
        .Handler("NextClick", this, &PaintWindow::NextClick)
        .Handler("PreClick", this, &PaintWindow::PreClick)
        .Handler("DeleteClick", this, &PaintWindow::DeleteClick)
        .Handler("ShareClick", this, &PaintWindow::ShareClick);
}

void PaintWindow::OnCreate() {
    WindowBase::OnCreate();
    // Sharing is for the builds that have it.
    ShareBtn->SetActive(Main::Instance->SDKManager->GetMetaValue("VORNAPIX_SHARE_TOGGLE") == "true");
    Canvas->GetOrAdd<PaintTouch>()->Window = this;
    m_viewHolder = SceneObject::Create("PageView", Canvas);
    m_view = std::make_unique<PaintView>(*m_viewHolder, PaintBook::PageSize);
}

void PaintWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    if (m_AniObjs.empty()) {
        BuildList();
    } else {
        RefreshItems();
    }
    if (!m_TuvoObj) {
        CreateTuvo();
    } else {
        GreetFromList();
    }
    if (!m_EraseClip) m_EraseClip = PaintBook::GetEarserAudio();
    CheckLockGift();
    MainPage->SetActive(true);
    PaintPage->SetActive(false);
    GiftGameobj->SetActive(false);
    if (!m_listening) {
        Main::Instance->EventBus->AddListener(EventId::Exit_Game_Click, {this, &PaintWindow::ExitButtonClick});
        m_listening = true;
    }
}

void PaintWindow::OnClose() {
    WindowBase::OnClose();
    CancelPending();
    StopEraser();
    if (m_listening) {
        Main::Instance->EventBus->RemoveListener(EventId::Exit_Game_Click, {this, &PaintWindow::ExitButtonClick});
        m_listening = false;
    }
}

void PaintWindow::CreateTuvo() {
    m_TuvoObj =
        Avatar::Create(static_cast<int>(UserManager::Role::Big), static_cast<int>(UserManager::Role::Two), false, "UI");
    if (!m_TuvoObj) return;
    m_TuvoObj->SetParent(MainPage, Keep::LocalPose);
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
    Say(PaintBook::GetListAudio());
}

Ref<AudioSource> PaintWindow::AudioSrc() {
    if (!m_AudioSrc) {
        const Ref<SceneObject> found = Scenes::Find("Audio Source");
        m_AudioSrc = found ? found->Get<AudioSource>() : nullptr;
    }
    return m_AudioSrc;
}

Ref<AudioSource> PaintWindow::PenAudioSrc() {
    if (!m_PenAudioSrc) {
        const Ref<SceneObject> found = Scenes::Find("PenAudio");
        m_PenAudioSrc = found ? found->Get<AudioSource>() : nullptr;
    }
    return m_PenAudioSrc;
}

void PaintWindow::Say(std::shared_ptr<AudioClip> clip) {
    if (clip && AudioSrc()) AudioManager::PlaySound(std::move(clip), AudioSrc(), 0, false, 1);
}

void PaintWindow::StopEraser() {
    const Ref<AudioSource> source = AudioSrc();
    if (source && m_EraseClip && source->Clip == m_EraseClip) {
        source->Stop();
        source->Clip = nullptr;
    }
}

void PaintWindow::BuildList() {
    const auto& pages = PaintBook::Instance().Pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int index = static_cast<int>(i);
        const Ref<SceneObject> item = Resources::Instantiate(ItemTemplate, ScrollViewObj);
        if (!item) return;
        item->Name = std::to_string(pages[i]->Id);
        item->SetLocalPosition({(index % 2) * 242.0f - 121, (index / 2) * -230.0f - 38, 0});
        const Ref<PaintAniObj> view = item->Get<PaintAniObj>();
        view->Init(this, pages[i]->Id, IsLockable(index, pages[i]->Id), index);
        m_AniObjs.push_back(view);
    }
}

void PaintWindow::RefreshItems() {
    for (const Ref<PaintAniObj>& item : m_AniObjs) {
        if (item) item->Refresh();
    }
}

void PaintWindow::CheckLockGift() {
    if (Locked()) return;
    if (m_TuvoObj) m_TuvoObj->SetLocalPosition({0, -550, -500});
    GiftBtn->SetActive(false);
}

void PaintWindow::ShowGift(bool allowAds) {
    GiftGameobj->SetActive(true);
    if (allowAds && Ads().CanShowNewAds(AdsManager::AndroidAdsType::JieSuoHuaBen)) {
        Analytics::Report("1306");
        m_showstate = ShowState::Ads;
        BtnLabel->SetText("免费解锁");
        TagLabel->Object().SetActive(true);
        UnlockAllObj->SetActive(false);
        AdsTagObj->SetActive(false);
    } else {
        m_showstate = ShowState::Purchase;
        UnlockAllObj->SetActive(true);
        BtnLabel->SetText("购买解锁");
        TagLabel->Object().SetActive(false);
        AdsTagObj->SetActive(true);
    }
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
    if (m_showstate == ShowState::Purchase) {
        PurchaseManager& purchases = *Main::Instance->PurchaseManager;
        if (!purchases.HasEnoughDiamondToSpend(UnlockPrice)) {
            WindowManager::OpenWindow(WindowType::GoldShop, {2});
            return;
        }
        purchases.ConsumeDiamond(UnlockPrice);
        Main::Instance->EventBus->FireEvent(EventId::DIAMOND_CHANGE);
        BuyPaintSuc();
        CheckLockGift();
        GiftGameobj->SetActive(false);
        RefreshItems();
        return;
    }
    Analytics::Report("1307");
    if (!Ads().CanShowNewAds(AdsManager::AndroidAdsType::JieSuoHuaBen)) {
        GameLog::Error("Ads 解锁画本 未准备好");
        return;
    }
    Ads().ShowAndroidNewAds(AdsManager::AndroidAdsType::JieSuoHuaBen, {this, &PaintWindow::BuyCallBack});
}

void PaintWindow::BuyCallBack(const Value& /*data*/) {
    Analytics::Report("1308");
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
}

void PaintWindow::PaintCloseClick() {
    AudioManager::PlayClick();
    ClearPage();
    PaintPage->SetActive(false);
    MainPage->SetActive(true);
    RefreshItems();
    CancelPending();
}

void PaintWindow::MainCloseClick() {
    AudioManager::PlayClick();
    CancelPending();
    GameStateManager::Instance().FireAction(GameAction::BackButton);
}

void PaintWindow::ExitButtonClick(const Value& /*data*/) {
    // The back key belongs to the shop or the tip that lies over the book.
    if (WindowManager::GetCurrentWindow() != WindowType::DrawingWindow) return;
    if (PaintPage->ActiveSelf()) {
        PaintCloseClick();
    } else {
        MainCloseClick();
    }
}

// The colouring page.

void PaintWindow::ClearPage() {
    if (m_CurPaintAnim) m_CurPaintAnim->Destroy();
    m_CurPaintAnim = nullptr;
    m_parts.clear();
    m_canvas.reset();
    m_CurPaintAttr.reset();
}

void PaintWindow::BuildPage() {
    m_CurPaintAnim = PaintBook::Instance().GetPaintObject(m_CurID);
    if (!m_CurPaintAnim) return;
    m_CurPaintAnim->SetParent(m_viewHolder, Keep::LocalPose);
    m_CurPaintAnim->SetLocalPosition({0, 0, PageDepth});
    const PageArt& art = m_CurPaintAttr->Art;
    for (std::size_t i = 0; i < m_CurPaintAttr->Parts.size(); ++i) {
        PartView view;
        view.Root = m_CurPaintAnim->FindDescendant(m_CurPaintAttr->Parts[i].Name);
        view.Art = TextureOf(art.Width, art.Height, art.Parts[i].Pixels);
        view.Material = view.Root->Get<ModelRenderer>()->OwnMaterial();
        view.Material->Shader = Material::Shading::Colouring;
        view.Material->SetTexture("_MainTex", view.Art);
        view.Root->SetActive(false);
        m_parts.push_back(std::move(view));
    }
}

bool PaintWindow::IsCurrentPart(const SceneObject& object) const {
    return m_CurStep >= 0 && m_CurStep < static_cast<int>(m_parts.size()) && m_parts[m_CurStep].Root.Get() == &object;
}

Ref<Animator> PaintWindow::PageAnimator() const { return m_CurPaintAnim ? m_CurPaintAnim->Get<Animator>() : nullptr; }

bool PaintWindow::PageAt(std::string_view state) const {
    const Ref<Animator> animator = PageAnimator();
    return animator && animator->IsIn(state);
}

void PaintWindow::PlayPage(std::string_view state) {
    if (const Ref<Animator> animator = PageAnimator()) animator->Play(state);
}

// A collider that follows the sheet, on the part being coloured only.
void PaintWindow::SetPartTouchable(int step, bool touchable) {
    if (step < 0 || step >= static_cast<int>(m_parts.size())) return;
    m_parts[step].Root->GetOrAdd<MeshCollider>()->SetEnabled(touchable);
}

void PaintWindow::StartDrawing(int id) {
    AudioManager::PlayClick();
    CancelPending();
    ClearPage();
    MainPage->SetActive(false);
    PaintPage->SetActive(true);
    DrawBtns->SetActive(true);
    FinishBtns->SetActive(false);
    SetNextBtnActive(false);
    if (GuideHand) GuideHand->SetActive(false);
    m_CurID = id;
    m_PaintFinish = false;
    m_CurPaintAttr = PaintBook::Instance().Page(id);
    if (!m_CurPaintAttr) {
        GameLog::Error("no data find!!");
        return;
    }
    TitleLabel->SetText(m_CurPaintAttr->Name);
    BuildPage();
    PlayPage("noclip");
    m_StartDrawing = false;
    m_CurStep = -1;
    CheckPreBtn();
    if (m_CurPaintAttr->Parts.empty()) {
        m_view->Move(m_CurPaintAttr->LastCameraSize, m_CurPaintAttr->LastCameraX, m_CurPaintAttr->LastCameraY, true);
    } else {
        MoveView(m_CurPaintAttr->Parts[0], true);
    }
    Say(PaintBook::GetStartAudio(id));
    CallLater(NextStepCall, FirstStepDelay, {this, &PaintWindow::DealNextStep});
}

void PaintWindow::OpenCanvas() {
    const PageArt& art = m_CurPaintAttr->Art;
    PartView& part = m_parts[m_CurStep];
    m_canvas = std::make_unique<PaintCanvas>(art.Width, art.Height, art.Parts[m_CurStep].Pixels);
    if (m_CurPenID >= 0) m_canvas->SetPen(m_CurPenID);
    const BrushType brush = m_BrushType;
    m_BrushType = BrushType::None;
    ChangeBrush(brush);
    part.Layer = TextureOf(art.Width, art.Height, m_canvas->Layer());
    part.Material->SetTexture("_MaskTex", part.Layer);
    SetPartTouchable(m_CurStep, true);
}

void PaintWindow::DealNextStep() {
    if (!m_CurPaintAttr) return;
    const int steps = static_cast<int>(m_CurPaintAttr->Parts.size());
    if (m_CurStep >= steps - 1) {
        FinishPage();
        return;
    }
    ++m_CurStep;
    const PaintAnimPartAttr& step = m_CurPaintAttr->Parts[m_CurStep];
    m_parts[m_CurStep].Root->SetActive(true);
    OpenCanvas();
    FadeIn(m_parts[m_CurStep].Material);
    RandomPen();
    ChangeBrush(step.Brush);
    if (GuideHand) {
        GuideHand->SetActive(m_CurStep == 0);
        PlaceGuide(step);
    }
    // The first step's view was set as the page opened.
    if (m_CurStep > 0) MoveView(step, false);
    Say(PaintBook::GetPartAudioById(m_CurID, step.Id));
    CheckPreBtn();
}

void PaintWindow::PlaceGuide(const PaintAnimPartAttr& step) {
    if (step.Rects.empty()) return;
    Vec2 middle(0);
    for (const PaintCanvas::Cell& cell : step.Rects) middle += Vec2(cell.X + cell.Width / 2, cell.Y + cell.Height / 2);
    middle /= static_cast<float>(step.Rects.size());
    const PageArt& art = m_CurPaintAttr->Art;
    const Vec2 size = Canvas->Get<engine::Widget>()->Size();
    const Vec2 local = m_view->Show((middle / Vec2(art.Width, art.Height) - 0.5f) * size);
    // The finger's tip, at the sprite's upper left, points at the middle of the part.
    GuideHand->SetLocalPosition(Canvas->LocalPosition() + Vec3(local + Vec2(30, -40), 0));
}

void PaintWindow::FadeIn(std::shared_ptr<Material> material) {
    material->SetFloat("_Alpha", 0);
    Tween::Number(*Canvas, 0, 1, FadeInTime, [material](float alpha) { material->SetFloat("_Alpha", alpha); });
}

void PaintWindow::DealCurStep() {
    SetNextBtnActive(false);
    SetPartTouchable(m_CurStep, false);
    if (!m_canvas || m_CurStep < 0) return;
    m_canvas->FillIn();
    ApplyLayer();
    m_parts[m_CurStep].Saved = m_canvas->Layer();
    m_canvas.reset();
}

void PaintWindow::StepToNext() {
    DealCurStep();
    DealNextStep();
}

void PaintWindow::StepToPrevious() {
    if (m_CurStep < 1 || m_PaintFinish) return;
    SetPartTouchable(m_CurStep, false);
    m_parts[m_CurStep].Root->SetActive(false);
    m_parts[m_CurStep].Saved.clear();
    --m_CurStep;
    // The step's earlier colouring is dropped: it starts again blank.
    OpenCanvas();
    CheckPreBtn();
    ChangeBrush(m_CurPaintAttr->Parts[m_CurStep].Brush);
    SetNextBtnActive(false);
    MoveView(m_CurPaintAttr->Parts[m_CurStep], false);
}

void PaintWindow::MoveView(const PaintAnimPartAttr& step, bool immediate) {
    m_view->Move(step.CameraSize, step.CameraX, step.CameraY, immediate);
}

void PaintWindow::FinishPage() {
    SaveAllImage();
    m_PaintFinish = true;
    Cheer();
    Say(PaintBook::GetEndAudio(m_CurID));
    m_view->Move(m_CurPaintAttr->LastCameraSize, m_CurPaintAttr->LastCameraX, m_CurPaintAttr->LastCameraY, false);
    FinishBtns->SetActive(true);
    DrawBtns->SetActive(false);
    if (GuideHand) GuideHand->SetActive(false);
    CheckPreBtn();
}

void PaintWindow::Cheer() { PlayPage("finish"); }

void PaintWindow::SaveAllImage() {
    if (!m_CurPaintAttr) return;
    const PageArt& art = m_CurPaintAttr->Art;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (m_parts[i].Saved.empty()) continue;
        const std::string path = PaintBook::GetImagePath(m_CurID, m_parts[i].Root->Name);
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        if (!TextureOf(art.Width, art.Height, m_parts[i].Saved)->SavePng(path)) {
            GameLog::Error("the picture book could not keep {0}", path);
        }
    }
}

void PaintWindow::ApplyLayer() {
    if (!m_canvas || m_CurStep < 0) return;
    m_parts[m_CurStep].Layer->WriteColors(m_canvas->Layer());
}

void PaintWindow::Touch(Vec2 pixel, bool began) {
    if (!m_canvas || m_PaintFinish) return;
    const int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
    // Only the part's own drawing takes colour; elsewhere the finger is off the part.
    if (m_CurPaintAttr->Art.Parts[m_CurStep].Pixels[std::size_t(y) * m_canvas->Width() + x][3] <= 25) {
        TouchMissed();
        return;
    }
    m_StartDrawing = true;
    if (GuideHand) GuideHand->SetActive(false);
    if (m_CurPenID == PaintCanvas::EraserPen && m_EraseClip && AudioSrc() && AudioSrc()->Clip != m_EraseClip) {
        AudioManager::PlaySound(m_EraseClip, AudioSrc(), 0, true, 1);
    }
    if (began) {
        m_CurUV = m_OldUV = pixel;
        m_canvas->DrawBrush(x, y);
        ApplyLayer();
        return;
    }
    m_OldUV = m_CurUV;
    // After a miss the stroke starts again where the finger came back, with no line from where it left.
    if (m_OldUV == Vec2(0)) m_OldUV = pixel;
    m_CurUV = pixel;
    m_canvas->DrawBrush(x, y);
    if (m_canvas->NeedsLine(m_OldUV.x, m_OldUV.y, pixel.x, pixel.y)) {
        m_canvas->DrawLine(static_cast<int>(m_OldUV.x), static_cast<int>(m_OldUV.y), x, y);
    }
    ApplyLayer();
}

void PaintWindow::TouchMissed() { m_CurUV = Vec2(0); }

void PaintWindow::TouchEnded() {
    StopEraser();
    if (m_StartDrawing) {
        m_StartDrawing = false;
        CheckAutoNext();
        return;
    }
    // A finished page that is tapped cheers again, once it has stopped.
    if (m_PaintFinish && PageAt("noclip")) {
        Cheer();
        Say(PaintBook::GetDoneAudio());
    }
}

void PaintWindow::CheckAutoNext() {
    if (!m_canvas || !m_CurPaintAttr) return;
    // A step that is about to end is not ended twice.
    if (IsCallPending(StepToNextCall) || IsCallPending(NextStepCall)) return;
    const PaintAnimPartAttr& step = m_CurPaintAttr->Parts[m_CurStep];
    const float ratio = m_canvas->Coverage(step.Rects);
    if (ratio > PaintCanvas::AutoNextPer) {
        if (step.Anim) {
            DealCurStep();
            Jump();
            CallLater(NextStepCall, CheerDelay, {this, &PaintWindow::DealNextStep});
        } else {
            SetNextBtnActive(true);
            CallLater(StepToNextCall, AutoNextDelay, {this, &PaintWindow::StepToNext});
        }
    } else if (ratio > PaintCanvas::CanDoNextPer) {
        SetNextBtnActive(true);
    }
}

void PaintWindow::Jump() {
    PlayPage("idle");
    Say(PaintBook::GetYellAudio(m_CurID));
}

void PaintWindow::NextClick() {
    if (!NextEnabled()) return;
    AudioManager::PlayClick();
    CancelCall(StepToNextCall);
    const bool cheer = m_CurPaintAttr && m_CurPaintAttr->Parts[m_CurStep].Anim;
    DealCurStep();
    if (cheer) {
        Jump();
        CallLater(NextStepCall, CheerDelay, {this, &PaintWindow::DealNextStep});
    } else {
        DealNextStep();
    }
}

void PaintWindow::PreClick() {
    CancelCall(StepToNextCall);
    // Not while the page cheers between two steps.
    if (IsCallPending(NextStepCall) || !PageAt("noclip")) return;
    AudioManager::PlayClick();
    StepToPrevious();
}

void PaintWindow::DeleteClick() { StartDrawing(m_CurID); }

void PaintWindow::ShareClick() {
    AudioManager::PlayClick();
    CallLater("SharePhoto", ShareDelay, {this, &PaintWindow::SharePhoto});
}

std::string PaintWindow::ShareName(const DateTime& now) {
    return Format("image{}{}{}{}{}{}.png", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
}

void PaintWindow::SharePhoto() {
    const auto picture = Capture::Screen();
    if (!picture) return;
    // A name that is taken gets a number of its own, so an older photo is never replaced.
    const std::string path = Capture::SavePng(*picture, GlobalMacro::dataPath, ShareName(Clock::Now()));
    if (path.empty()) return;
    Main::Instance->SDKManager->ReflashPhoto(path);
    Main::Instance->SDKManager->ShareImage(path);
}

bool PaintWindow::NextEnabled() const {
    const Ref<engine::Widget> widget = DrawNextBtn->Get<engine::Widget>();
    return widget && !widget->Greyed;
}

void PaintWindow::SetNextBtnActive(bool active) {
    if (const Ref<engine::Widget> widget = DrawNextBtn->Get<engine::Widget>()) widget->Greyed = !active;
}

void PaintWindow::CheckPreBtn() {
    if (const Ref<engine::Widget> widget = DrawPreBtn->Get<engine::Widget>()) {
        widget->Greyed = m_CurStep < 1 || m_PaintFinish;
    }
}

void PaintWindow::PenClick(Ref<SceneObject> pen) { PenSelected(pen, true); }

void PaintWindow::PenSelected(Ref<SceneObject> pen, bool hassound) {
    const int index = std::atoi(pen->Name.c_str());
    if (index == m_CurPenID) return;
    if (m_CurPenID >= 0 && m_CurPenID < static_cast<int>(Pens.size())) {
        Tween::LocalMove(*Pens[m_CurPenID], {Pens[m_CurPenID]->LocalPosition().x, 0, 0}, 0.15f);
    }
    m_CurPenID = index;
    Tween::LocalMove(*pen, {pen->LocalPosition().x, 24, 0}, 0.15f);
    if (hassound && PenAudioSrc()) AudioManager::PlaySound(PaintBook::GetColorAudio(index), PenAudioSrc(), 0, false, 1);
    if (m_canvas) m_canvas->SetPen(index);
}

void PaintWindow::RandomPen() {
    int pen = Random::Range(1, 9);
    if (pen == m_CurPenID) pen = pen % 8 + 1;
    if (pen < static_cast<int>(Pens.size())) PenSelected(Pens[pen], false);
}

void PaintWindow::ChangeBrush(BrushType type) {
    if (type == m_BrushType || type == BrushType::None) return;
    m_BrushType = type;
    const int size = BrushSizes.at(static_cast<std::size_t>(type));
    if (m_canvas) m_canvas->SetBrush(size, size, RoundBrush(size));
}

}  // namespace tuvo
