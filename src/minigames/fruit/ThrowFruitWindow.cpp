#include "minigames/fruit/ThrowFruitWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/touch/TouchListener.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "minigames/fruit/ThrowFruitManager.h"
#include "pet/MainGameLogic.h"
#include "pet/OwnPet.h"
#include "platform/Analytics.h"
#include "platform/UmengEvents.h"
#include "ui/WindowManager.h"
#include "ui/helpers/ScreenAdapter.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FruitItem);
REGISTER_BEHAVIOUR(FruitEffect);
REGISTER_BEHAVIOUR(ThrowFruitWindow);

namespace {

ThrowFruitManager& Run() { return ThrowFruitManager::Instance(); }
// How far from the interface's camera a swipe reaches.
constexpr float SwipeReach = 1000;
// How far apart, in the interface's units, the rays of one drag are cast along the way the finger went.
constexpr float SwipeStride = 16;

}  // namespace

void FruitItem::OnCreate() {
    TouchListener::Of(&Object()).Pressed.Add({this, [this](Ref<SceneObject>, bool pressed) {
                                                  if (pressed) DealTouch();
                                              }});
    Init();
}

void FruitItem::Init() {
    fruitType = Random::Range(0, 5);
    Object().Get<engine::Sprite>()->SetSpriteName(Names.at(static_cast<std::size_t>(fruitType)));
    canTouch = false;
    Tween::KillAll(Object());
    CancelAllCalls();
    Object().SetLocalScale(0);
    Object().SetLocalEuler(Vec3(0));
    Object().SetLocalPosition(Vec3(0));
}

void FruitItem::Throw(Vec3 pos, Vec3 nextPos) {
    InUse = true;
    Object().SetLocalPosition({-100, 10, 0});
    Tween::ScaleTo(Object(), Vec3(1), FlyTime);
    Tween::LocalRotate(Object(), {0, 0, 1440}, FlyTime);
    Tween::LocalJump(Object(), pos, 200, 1, FlyTime);
    CallLater("Touchable", TouchDelay, [this] { canTouch = true; });
    CallLater("Fall", FlyTime, [this, nextPos] { Tween::LocalMove(Object(), nextPos, FallTime); });
    CallLater("Done", FlyTime + FallTime, [this] { ThrowDone(); });
}

void FruitItem::ThrowDone() {
    InUse = false;
    if (m_window) m_window->PlayScreenEffect(Object().LocalPosition());
    Init();
}

void FruitItem::DealTouch() {
    if (!InUse || !canTouch) return;
    // Fruit still in the air when the last heart went are not the game's any more.
    if (m_window && m_window->Finished()) return;
    InUse = false;
    // The points are the smashed fruit's: Init draws the next kind.
    const int kind = fruitType;
    const Vec3 at = Object().LocalPosition();
    Init();
    if (m_window) m_window->PlayEffect(kind, at);
}

void FruitEffect::Play(Vec3 pos) {
    Object().SetLocalPosition(pos);
    Object().SetActive(false);
    Object().SetActive(true);
    CallLater("Done", 1, [this] { Done(); });
}

void ThrowFruitWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("StartObj", StartObj)
        .Add("EndObj", EndObj)
        .Add("BgSprite", BgSprite)
        .Add("CloseObj", CloseObj)
        .Add("TopContainer", TopContainer)
        .Add("ContainerWidget", ContainerWidget)
        .Add("FruitItemPref", FruitItemPref)
        .Add("ScreenEffect", ScreenEffect)
        .Add("NumSprite", NumSprite)
        .Add("TimeLabel", TimeLabel)
        .Add("ScoreLabel", ScoreLabel)
        .Add("Hearts", Hearts)
        .Add("FruitEffects", FruitEffects);
    fields.Handler("CloseBtnClick", this, &ThrowFruitWindow::CloseBtnClick);
}

void ThrowFruitWindow::OnCreate() {
    WindowBase::OnCreate();
    if (ScreenAdapter::Instance) ScreenAdapter::Instance->ChangeTopAchor(TopContainer, 0);
    if (const Ref<Widget> area = ContainerWidget->Get<Widget>()) {
        Width = area->Size().x;
        Height = area->Size().y;
    }
    for (int i = 0; i < 10; ++i) {
        const Ref<SceneObject> made = FruitItemPref->Clone(ContainerWidget);
        made->SetActive(true);
        const Ref<FruitItem> fruit = made->Get<FruitItem>();
        fruit->SetWindow(this);
        FruitItems.push_back(fruit);
    }
    for (std::size_t kind = 0; kind < effectDict.size(); ++kind) {
        const Ref<SceneObject> made = FruitEffects.at(kind)->Clone(ContainerWidget);
        made->SetActive(false);
        effectDict[kind].push_back(made->Get<FruitEffect>());
    }
    for (int i = 0; i < 3; ++i) {
        const Ref<SceneObject> made = ScreenEffect->Clone(ContainerWidget);
        made->SetActive(false);
        screenEffects.push_back(made->Get<FruitEffect>());
    }
    TouchListener::Of(BgSprite).Dragged.Add({this, [this](Ref<SceneObject>, Vec2) { OnBgDrag(); }});
}

void ThrowFruitWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    m_Pause = true;
    m_GameDone = false;
    m_finished = false;
    EndObj->SetActive(false);
    StartObj->SetActive(true);
    numIndex = 0;
    m_time = 0;
    throwTime = -1;
    downTime = static_cast<int>(gameAllTime);
    RefreshLabels();
    CloseObj->SetActive(false);
    AudioManager::PlayMusic(AudioEnum::BG_MINI_GAME);
    AudioManager::PlaySound(AudioEnum::RACE_COUNT);
    ChangeNum();
    CallRepeatedly("Count", 1, 1, [this] { ChangeNum(); });
    // Fruit in the air would land, and the minute run out, while the player reads the question.
    m_exitQuestion.Listen();
}

void ThrowFruitWindow::ChangeNum() {
    if (numIndex < static_cast<int>(numNames.size())) {
        NumSprite->SetSpriteName(numNames.at(static_cast<std::size_t>(numIndex++)));
        return;
    }
    CancelCall("Count");
    StartObj->SetActive(false);
    m_Pause = false;
    SetThrowing(true);
    CloseObj->SetActive(true);
}

void ThrowFruitWindow::SetThrowing(bool throwing) {
    if (const Ref<Animator> animator = Pet().Animator) animator->SetBool("ThrowTrigger", throwing);
}

void ThrowFruitWindow::Tick() {
    if (m_exitQuestion.Holding()) return;
    ThrowFruitManager& run = Run();
    if (m_GameDone) {
        const bool flying = std::ranges::any_of(FruitItems, [](const Ref<FruitItem>& fruit) { return fruit->InUse; });
        if (run.Heart < 1 || !flying) GameDone();
    }
    if (m_Pause) return;
    m_time += Clock::DeltaTime();
    if (m_time > gameAllTime || run.Heart < 1) {
        downTime = 0;
        m_Pause = true;
        m_GameDone = true;
        // An ended game goes on to its result: leaving it now would drop the score, and the challenge it answers.
        CloseObj->SetActive(false);
        RefreshLabels();
        return;
    }
    if ((m_time - 0.6f) / span > static_cast<float>(throwTime + 1)) {
        ++throwTime;
        ThrowFruit();
    }
    const int left = static_cast<int>(std::ceil(gameAllTime - m_time));
    if (left != downTime) {
        downTime = left;
        RefreshLabels();
    }
}

void ThrowFruitWindow::ThrowFruit() {
    const int count = Random::Range(1, throwTime < 21 ? 3 : 4);
    for (int i = 0; i < count; ++i) {
        const auto free = std::ranges::find_if(FruitItems, [](const Ref<FruitItem>& fruit) { return !fruit->InUse; });
        if (free == FruitItems.end()) continue;
        const int w = static_cast<int>(Width * 2 / 5);
        const auto x = static_cast<float>(Random::Range(-w, w));
        const float y = Random::Range(-200.f, Height * 2 / 5);
        (*free)->Throw({x, y, 0}, {1.1f * x, y - 90, 0});
    }
}

void ThrowFruitWindow::OnBgDrag() {
    const RoutedTouch* touch = TouchRouter::Current();
    const Ref<Camera> camera = TouchRouter::CameraOf(Object());
    if (!touch || !camera) return;
    // The finger smashes each fruit that a ray along its way since the last drag meets first, by the fruit's own
    // collider: on a slow device a quick stroke goes further in a frame than a fruit is wide.
    const Vec2 from = touch->Position - touch->Delta;
    const float units = glm::length(touch->Delta) * WidgetRoot::UnitsPerPixel();
    const int rays = std::clamp(static_cast<int>(std::ceil(units / SwipeStride)), 1, 200);
    for (int ray = 1; ray <= rays; ++ray) {
        const Vec2 at = Lerp(from, touch->Position, static_cast<float>(ray) / static_cast<float>(rays));
        const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenRay(at), SwipeReach, camera->Layers);
        if (!hit || !hit->Target) continue;
        if (const Ref<FruitItem> fruit = hit->Target->Object().Get<FruitItem>()) fruit->DealTouch();
    }
}

void ThrowFruitWindow::PlayEffect(int kind, Vec3 pos) {
    AudioManager::PlaySound(AudioEnum::FRUIT_CRUSH);
    Run().AddScore(kind);
    RefreshLabels();
    std::vector<Ref<FruitEffect>>& effects = effectDict.at(static_cast<std::size_t>(kind));
    auto free = std::ranges::find_if(effects, [](const Ref<FruitEffect>& e) { return !e->Object().ActiveSelf(); });
    if (free == effects.end()) {
        effects.push_back(effects.front()->Object().Clone(ContainerWidget)->Get<FruitEffect>());
        free = effects.end() - 1;
    }
    (*free)->Play(pos);
}

void ThrowFruitWindow::PlayScreenEffect(Vec3 pos) {
    --Run().Heart;
    AudioManager::PlaySound(AudioEnum::FRUIT_SCREEN);
    RefreshLabels();
    const auto free =
        std::ranges::find_if(screenEffects, [](const Ref<FruitEffect>& e) { return !e->Object().ActiveSelf(); });
    if (free != screenEffects.end()) (*free)->Play(pos);
}

void ThrowFruitWindow::RefreshLabels() {
    TimeLabel->SetText(Format("{:02}:{:02}", downTime / 60, downTime % 60));
    ScoreLabel->SetNumber(Run().Score);
    for (int i = 0; i < static_cast<int>(Hearts.size()); ++i)
        Hearts[static_cast<std::size_t>(i)]->SetActive(i < Run().Heart);
}

void ThrowFruitWindow::GameDone() {
    m_GameDone = false;
    m_finished = true;
    SetThrowing(false);
    CallLater("End", 1, [this] { EndObj->SetActive(true); });
    CallLater("Finish", 2, [] {
        WindowManager::CloseWindow(WindowManager::GetWindow(WindowType::ThrowFruitWindow));
        Analytics::Report(UmengEvents::ev_mini_game_fruit_1099);
        WindowManager::OpenWindow(WindowType::GameDoneWindow);
    });
}

void ThrowFruitWindow::CloseBtnClick() {
    // Pressed in the frame the game ended, before the button went.
    if (m_GameDone || m_finished) return;
    AudioManager::PlayClick();
    Close();
    m_GameDone = false;
    SetThrowing(false);
    Run().Leave();
}

void ThrowFruitWindow::ResetFruit() {
    for (const Ref<FruitItem>& fruit : FruitItems) {
        fruit->InUse = false;
        fruit->Init();
    }
}

void ThrowFruitWindow::OnClose() {
    CancelCall("Count");
    CancelCall("End");
    CancelCall("Finish");
    // Fruit still in the air would take hearts from the next game.
    ResetFruit();
    m_exitQuestion.Stop();
    m_Pause = true;
    // A pet that has slept through the game is still asleep on the terrace.
    AudioManager::PlayMusic(Main::Instance->MainGameLogic->IsSleeping() ? AudioEnum::BG_MUSIC_SLEEP
                                                                        : AudioEnum::BG_MUSIC);
    WindowBase::OnClose();
}

// A window that comes over the game by itself, such as the rewards of a gift code answered late, holds it as the
// question does: the minute would run out and the fruit fall under it, where no finger reaches.
void ThrowFruitWindow::OnActive() {
    WindowBase::OnActive();
    m_exitQuestion.Cover(false);
}

void ThrowFruitWindow::OnDeactive() {
    WindowBase::OnDeactive();
    m_exitQuestion.Cover(true);
}

void ThrowFruitWindow::OnRelease() {
    m_exitQuestion.Stop();
    CancelAllCalls();
    WindowBase::OnRelease();
}

}  // namespace tuvo
