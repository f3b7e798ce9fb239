#include "core/GameDeviceInfo.h"
#include "core/GameStateManager.h"
#include "core/startup/AppStar.h"
#include "core/startup/GameMain.h"
#include "core/startup/SceneSwitcher.h"
#include "core/startup/StartUpController.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using StartUpTest = GameFixture;

TEST_F(StartUpTest, WithoutAnAnswerFromTheServerLoadingEndsAfterThreeSeconds) {
    Play("set option native.login \"\"; start; until text \"100%\"; wait 2.8; expect text \"100%\"");
    ASSERT_FALSE(SceneSwitcher::IsNetLoaded);
    Play("wait 0.4; expect not text \"100%\"");
}

TEST_F(StartUpTest, QuittingWhileLoadingKeepsTheLastRoom) {
    Play("include steps/first-pet.play; set pref GameStateManager.LastState 2; start; until text \"20%\"");
    GameStateManager::Instance().OnAppPause();
    Play("expect pref GameStateManager.LastState = 2");
}

TEST_F(StartUpTest, BareStartReachesTheEntryRoom) {
    Play("include steps/first-pet.play; start; wait 0.2");
    AppStar::Instance->Object().DestroyNow();
    SceneObject::Create("Start")->Add<StartUpController>();
    Play("until state Terrace within 2; until visible PetHead");
    Wait(0.2);
    EXPECT_FALSE(GameStateManager::BlockUpdatesOnStart);
    EXPECT_FALSE(Scenes::Find("Start"));
}

TEST_F(StartUpTest, OnlyANewerVersionShowsTheUpdatePanel) {
    static std::string version;
    Play("start; wait 0.2");
    HttpLite::SetClient([](const std::string& url, const std::string&) {
        return url.ends_with("/dorvaki/Version.txt") ? version : "<resource/>";
    });
    for (const char* offered : {"100", "oops", "101"}) {
        version = offered;
        AppStar::Instance->CheckIfUpdate();
        Play(Format("wait 0.3; expect {} visible UpdateResourceWindow", version == "101" ? "" : "not"));
    }
}

TEST_F(StartUpTest, UpdateCallbacksRunAsOftenAsTheyAreRegistered) {
    Play("start; wait 0.2");
    std::string calls;
    const GameMain::UpdatePerFrame a = [&](float) { calls += 'a'; };
    const GameMain::UpdatePerFrame b = [&](float) { calls += 'b'; };
    GameMain::RegisterLateUpdate(b);
    for (const auto& callback : {a, b, a, a}) GameMain::RegisterUpdate(callback);
    GameMain::UnRegisterUpdate(a);
    Resources::Instantiate("GameMain");
    Wait(1.0 / 30);
    EXPECT_EQ(calls, "abab");
}

TEST(GameDeviceInfoTest, EitherCoresOrGraphicsMemoryMakeADeviceStrong) {
    for (const auto& [cores, memory, strong] : {std::tuple{4, 512, false}, {5, 512, true}, {4, 513, true}}) {
        Device::ProcessorCount = cores;
        Device::GraphicsMemoryMegabytes = memory;
        GameDeviceInfo::Init();
        EXPECT_EQ(GameDeviceInfo::DeviceState == GameDeviceInfo::State::High, strong);
    }
}

}  // namespace
}  // namespace tuvo
