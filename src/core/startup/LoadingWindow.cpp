/*
 * Runs the loading screen with two parts side by side: LoadSequence starts the loads one after the
 * other, and Tick reads their shared handles to draw the progress. Once the entry state's scene is
 * there, Tick waits for the server or for its patience to run out. LoadingDone then either shows
 * the notice, whose button leads on, or goes straight to DoneNumber, which removes the screen.
 */
#include "core/startup/LoadingWindow.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/startup/AppStar.h"
#include "core/startup/GameMain.h"
#include "core/startup/SceneSwitcher.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Slider.h"
#include "net/GameNetwork.h"
#include "pet/CharacterController.h"
#include "pet/MainGameLogic.h"
#include "platform/SDKManager.h"
#include "platform/UmengController.h"

namespace tuvo {
namespace {

constexpr float ServerPatienceSeconds = 3;

constexpr std::array TipsArray = {
    "可以叫上你的朋友跟你一起玩",
    "据说吃东西升级最快，但小Tuvo吃吃就饱咋办？试试饥饿果汁吧",
    "要想富，多种田。",
    "访问朋友，会有意外收获哦~",
    "别人田里的瓜果蔬菜为啥就比我种的好吃？",
    "等级越高，解锁的时装越多哦~",
    "等级越高，解锁的装饰越多哦~",
    "第一次分享可以获得炫装大礼包哦！",
    "跟朋友一起玩才是最快乐的。",
    "记得多注意休息，多陪陪家人。",
    "访问到自己欣赏的玩家就献给他一束花吧~",
    "访问到不喜欢的人可以丢个鸡蛋给他，嘻嘻~",
};

// A load that has not begun counts as 0, so the bar can be drawn from the first frame.
float ProgressOf(const std::shared_ptr<SceneLoad>& load) { return load ? load->Progress : 0; }

}  // namespace

REGISTER_BEHAVIOUR(LoadingWindow);

void LoadingWindow::Describe(Fields& fields) {
    fields.Add("Slider", Slider).Add("ProgressLabel", ProgressLabel).Add("TipsLabel", TipsLabel);
    fields.Add("NumberWindow", NumberWindow).Handler("NumberOkClick", this, &LoadingWindow::NumberOkClick);
}

void LoadingWindow::OnBegin() {
    Object().KeepAcrossScenes();
    NumberWindow->SetActive(false);
    TipsLabel->SetText(std::string("温馨提示：") + Random::Pick(TipsArray));
    StartRoutine(LoadSequence());
}

void LoadingWindow::LoadCharacter() {
    const std::string model = Format("Characters/{}", CharacterController::ModelId);
    Main::Instance->TuvoCharacter->CharacterObject = Resources::LoadTemplate(model);
}

Routine LoadingWindow::LoadSequence() {
    // SwitchToSceneAsync sets this name before it clones the loading screen, so the sequence knows
    // its scene from the start.
    m_async = Scenes::LoadInSteps(SceneSwitcher::CurrentSceneName);
    co_await SceneSwitcher::AwaitLoad(m_async);
    // Main is used only after this check. On a failure asyncRoom stays null, so Tick never takes
    // the loading for finished.
    if (GameMain::StartFailure) co_return;
    Main& main = *Main::Instance;
    main.SDKManager->LoadResStart();
    main.GameNetwork->UploadUserInfo();
    asyncUI = Scenes::LoadInSteps("MainGui");
    co_await SceneSwitcher::AwaitLoad(asyncUI);

    LoadCharacter();
    isLoadedCharacter = true;
    // Gives the bar a frame to show the pet's share before the next load begins.
    co_await NextFrame();

    asyncRoom = Scenes::LoadInSteps(main.GameStateManager->EntryState->LevelEnum()->Name);
    co_await SceneSwitcher::AwaitLoad(asyncRoom);
    main.SDKManager->initSDK();
}

float LoadingWindow::Progress() const {
    // The weights add up to 1. With the first two loads done the bar stands at 0.3, and the pet,
    // which reports no steps of its own, lifts it to 0.8 at once.
    return 0.2f * ProgressOf(m_async) + 0.1f * ProgressOf(asyncUI) + (isLoadedCharacter ? 0.5f : 0) +
           0.2f * ProgressOf(asyncRoom);
}

void LoadingWindow::Tick() {
    const bool isLoaded = asyncRoom && asyncRoom->Done;
    // Set to 1 outright, since the cast below cuts off decimals and a sum just short of 1 would
    // read 99%.
    const float progress = isLoaded ? 1 : Progress();
    Slider->SetAmount(progress);
    ProgressLabel->SetText(Format("{}%", static_cast<int>(progress * 100)));
    if (!isLoaded) return;

    // The patience is counted from the end of the loading, so slow loads do not use it up.
    m_timeLapsed += Clock::DeltaTime();
    if (SceneSwitcher::IsNetLoaded || m_timeLapsed > ServerPatienceSeconds) LoadingDone();
}

void LoadingWindow::LoadingDone() {
    // Tick keeps coming here each frame while the notice is open; without the flag it would show
    // the notice again after OK had hidden it.
    if (std::exchange(m_isDone, true)) return;
    if (ToLower(UmengController::Channel) == "woshop") {
        NumberWindow->SetActive(true);
    } else {
        DoneNumber();
    }
}

void LoadingWindow::NumberOkClick() {
    NumberWindow->SetActive(false);
    DoneNumber();
}

void LoadingWindow::DoneNumber() {
    Main& main = *Main::Instance;
    main.SDKManager->LoadResFinish();
    main.SDKManager->restoreProduct();
    Object().Destroy();
    Resources::UnloadUnused();
    // The logo's object is kept across scenes, so it has to be removed explicitly.
    if (AppStar::Instance) AppStar::Instance->Object().DestroyNow();

    const CharacterController& pet = *main.TuvoCharacter;
    if (pet.Animator && pet.NotInBedroom() && !main.MainGameLogic->IsPeeing()) pet.Animator->Play("say_hello");
}

}  // namespace tuvo
