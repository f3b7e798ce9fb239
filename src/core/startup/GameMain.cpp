/*
 * Applies the device settings at start-up and drives two lists of callbacks, one from Tick and one
 * from LateTick. The lists belong to the file and not to the object, so callbacks may be
 * registered before a GameMain exists. A second GameMain finds Instance taken and disables itself
 * before touching any setting.
 */
#include "core/startup/GameMain.h"

#include "core/GlobalMacro.h"
#include "engine/widgets/Localization.h"
#include "framework/UserPrefs.h"
#include "net/HttpLite.h"

namespace tuvo {
namespace {

using Callbacks = std::vector<GameMain::UpdatePerFrame>;

Callbacks updateList;
Callbacks lateList;

void RemoveLast(Callbacks& list, const GameMain::UpdatePerFrame& callback) {
    // The search runs from the back: with A, B, A registered, the third entry goes. A reverse
    // iterator's base lies one past its element, hence the std::prev.
    const auto last = std::find(list.rbegin(), list.rend(), callback);
    if (last != list.rend()) list.erase(std::prev(last.base()));
}

// Takes a copy, so that a callback may unregister itself.
void CallAll(Callbacks list) {
    // Because of the copy, a callback removed during this pass is still called in it, and one
    // added waits for the next pass.
    for (const GameMain::UpdatePerFrame& callback : list) callback(Clock::DeltaTime());
}

}  // namespace

REGISTER_BEHAVIOUR(GameMain);

void GameMain::RegisterUpdate(const UpdatePerFrame& callback) {
    // Empty delegates are turned away here, so CallAll can call without checking.
    if (callback) updateList.push_back(callback);
}

void GameMain::UnRegisterUpdate(const UpdatePerFrame& callback) { RemoveLast(updateList, callback); }

void GameMain::RegisterLateUpdate(const UpdatePerFrame& callback) {
    if (callback) lateList.push_back(callback);
}

void GameMain::UnRegisterLateUpdate(const UpdatePerFrame& callback) { RemoveLast(lateList, callback); }

void GameMain::SetStaResourceVer(int version) {
    s_resourceVersion = version;
    UserPrefs::SetInt("ResourceVer", version);
}

void GameMain::OnCreate() {
    if (Instance) return SetEnabled(false);
    Instance = this;
    HasGyro = Device::HasGyroscope;
    Device::CompensateSensors = true;
    // At 160 or below, screenDpi keeps the value it had.
    if (Device::Dpi > 160) GlobalMacro::screenDpi = Device::Dpi;
    // The game's view, not the monitor: a view this wide is drawn at a size the device can keep up with.
    if (Device::ScreenWidth > 1920) Device::RequestedResolution = Vec2(1920, 1080);
    HttpLite::Init();
    Device::TargetFrameRate = 30;
    GlobalMacro::screenRatio = Device::ScreenSize().x / Device::ScreenSize().y;
    Localization::SetLanguage("Chinese");
}

void GameMain::OnBegin() {
    Object().KeepAcrossScenes();
    // Joysticks come and go during play, so they are polled, while the gyroscope is asked for
    // once.
    CallRepeatedly("CheckJoystick", 1, 1.2f, {this, &GameMain::CheckJoystick});
}

void GameMain::CheckJoystick() { IsHaveJoystick = !Device::JoystickNames.empty(); }

void GameMain::Tick() { CallAll(updateList); }

void GameMain::LateTick() { CallAll(lateList); }

}  // namespace tuvo
