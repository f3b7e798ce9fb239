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
    const auto last = std::find(list.rbegin(), list.rend(), callback);
    if (last != list.rend()) list.erase(std::prev(last.base()));
}

// Takes a copy, so that a callback may unregister itself.
void CallAll(Callbacks list) {
    for (const GameMain::UpdatePerFrame& callback : list) callback(Clock::DeltaTime());
}

}  // namespace

REGISTER_BEHAVIOUR(GameMain);

void GameMain::RegisterUpdate(const UpdatePerFrame& callback) {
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
    if (Device::Dpi > 160) GlobalMacro::screenDpi = Device::Dpi;
    HttpLite::Init();
    Device::TargetFrameRate = 30;
    GlobalMacro::screenRatio = Device::ScreenSize().x / Device::ScreenSize().y;
    Localization::SetLanguage("Chinese");
}

void GameMain::OnBegin() { Object().KeepAcrossScenes(); }

void GameMain::Tick() { CallAll(updateList); }

void GameMain::LateTick() { CallAll(lateList); }

}  // namespace tuvo
