#include "world/manager/PetManager.h"

#include "core/GameConfig.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "economy/GiftManager.h"
#include "farm/fields/FarmManager.h"
#include "farm/park/ParkControl.h"
#include "farm/pasture/PastureController.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/PetService.h"
#include "social/VisitController.h"
#include "ui/WindowManager.h"
#include "ui/gain/PetAlwaysTopWindow.h"
#include "world/manager/PetSceneManager.h"
#include "world/roles/PetRoleManager.h"
#include "world/roles/tasks/PetTaskWindow.h"

namespace tuvo {
namespace {

bool IsOnGuard(std::int64_t since) {
    return since > 0 && ServiceTime::MatureRemain(since, Main::Instance->GameConfig->GetDogKeepTime() * 60).Ticks != 0;
}

std::vector<int> ParseRoleIds(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& piece : Split(text, ',')) {
        if (const std::optional<int> id = ParseInt(piece)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace

void PetManager::InPetScene() {
    if (!PetSceneManager) return;
    ShowVip();
    SetBoxAward();
    Main::Instance->FarmManager->EnterLocalMode();
    OpenOverlay();
    if (WorldGuide::IsRunning()) {
        m_guide.CheckGuide(Main::Instance->UserManager->GetUserRole());
    } else {
        CanShowLevelUp = true;
    }
}

void PetManager::ExitPetScene() {
    CallOffGains();
    Main::Instance->GameNetwork->PetService->UploadPetInfoExit();
    Main::Instance->PetRoleManager->ClearData();
    m_guide.RegistGuideMsg(false);
}

void PetManager::InVisitState() {
    const VisitController& visit = *Main::Instance->VisitController;
    const Cmd::PetInfo& world = visit.VisitPetInfo;
    // What is still unanswered goes before the first steal here puts it out of the store: a report held back by one
    // under way, or one that failed while the server was out of reach.
    Main::Instance->GameNetwork->PetService->UploadUnansweredSteals();
    stealList.clear();
    PetSceneManager->VisitShowVip(visit.UserInfo && visit.UserInfo->vip);
    SetBoxAward();
    Main::Instance->FarmManager->EnterVisitMode(world.farmInfo);
    PastureController::Instance->VisiterUpdatePasture(world.pastureInfo);
    ParkControl::Instance().GetParkVisitInfo(world.parkInfo);
    m_visitDogTime = ParseLong(world.dogTime).value_or(0);
    Main::Instance->PetRoleManager->CreatVisitRoles(ParseRoleIds(world.roles.value_or("")));
    OpenOverlay();
}

void PetManager::ExitVisitState() {
    CallOffGains();
    ParkControl::Instance().ExitVisitStatus();
}

// Gains on their way to the world's barn, park or counters would land over the next place, at buttons of its own.
void PetManager::CallOffGains() {
    if (AlwaysTopWindow) AlwaysTopWindow->CallOffFlights();
}

bool PetManager::InOwnWorld() {
    const GameStateManager& states = GameStateManager::Instance();
    return states.CurrentState && states.CurrentState == states.PetState;
}

void PetManager::OpenOverlay() {
    AlwaysTopWindow = WindowManager::OpenWindow(WindowType::PetAlwaysTopWindow).As<PetAlwaysTopWindow>();
}

void PetManager::ShowVip() {
    if (PetSceneManager) PetSceneManager->ShowVip(Main::Instance->GiftManager->IsVip());
}

void PetManager::SetBoxAward() {
    if (PetSceneManager) PetSceneManager->ShowAdsBox(false);
}

void PetManager::ShowHungryTip() { WindowManager::OpenWindow(WindowType::HungryTipWindow); }

Ref<SceneObject> PetManager::LoadResource(int id, ResourceType type) { return LoadResource(std::to_string(id), type); }

Ref<SceneObject> PetManager::LoadResource(std::string_view name, ResourceType type) {
    return Resources::LoadTemplate(Format("Pet/{}/{}", ToText(type), name));
}

void PetManager::SetStealOp(Cmd::PetOpType type, int landId, int buildId, std::int64_t plantTime) {
    const Cmd::PetLandInfo land{
        .id = landId, .isHasBuild = true, .build = Cmd::PetBuildInfo{.id = buildId, .plantTime = ToText(plantTime)}};
    Cmd::PetOpInfo steal{.opType = type};
    if (type == Cmd::PetOpType::P_FARM) steal.farmInfo = land;
    if (type == Cmd::PetOpType::P_PASTURE) steal.pastureInfo = land;
    // Stored with the loot, so that the owner hears of it even if this game ends before it leaves the world.
    VisitController& visit = *Main::Instance->VisitController;
    if (visit.UserInfo) Main::Instance->GameNetwork->PetService->UnansweredSteals.Add(visit.UserInfo->id, steal);
    // The world comes back from the same record after a look at its owner's terrace: what was taken stays taken.
    PetService::ShowStolen(steal, visit.VisitPetInfo);
    stealList.push_back(std::move(steal));
}

bool PetManager::StealHaveDog() const { return Random::Range(0, 100) >= 30; }

int PetManager::GetDiamondSpeedUp(int seconds) const {
    return seconds < 1 ? 0 : seconds / 60 / Main::Instance->GameConfig->GetPetSpeed() + 1;
}

int PetManager::GetDiamondSpeedUp(TimeSpan span) const {
    return GetDiamondSpeedUp(static_cast<int>(std::clamp<double>(span.TotalSeconds(), 0, INT_MAX)));
}

TimeSpan PetManager::GetSoonRipe() const {
    const TimeSpan pasture = PastureController::GetRipenPlantTime();
    const TimeSpan farm = Main::Instance->FarmManager->GetMatureRemain(ServiceTime::CurTime());
    if (pasture.Ticks < 0) return farm.Ticks < 0 ? TimeSpan::Min() : farm;
    return farm.Ticks < 0 ? pasture : std::min(pasture, farm);
}

bool PetManager::IsHasDog() const { return IsOnGuard(GetDogTime()); }
bool PetManager::IsHasVisitDog() const { return IsOnGuard(m_visitDogTime); }
// A dog put on guard after now, since the clock went back, was put on guard now: it guards no longer than ever, as
// long as the rest of its offer, which counts from the same moment.
std::int64_t PetManager::GetDogTime() const {
    std::int64_t since = UserPrefs::GetLong(PetDogKey);
    if (ServiceTime::KeepNotAfterNow(since)) UserPrefs::SetLong(PetDogKey, since);
    return since;
}

void PetManager::PutDogDone() {
    GameLog::Info("PutDogDone");
    const std::int64_t now = ServiceTime::CurUnixTime();
    UserPrefs::SetLong(PetDogKey, now);
    UserPrefs::Save();
    if (InOwnWorld()) {
        Main::Instance->PetRoleManager->CreatDogRole(Dogid, now);
        PetTaskWindow::OpenDog(TaskWinType::AnotherDog);
    }
    Main::Instance->EventBus->FireEvent(EventId::PUT_DOG_SUC);
}

}  // namespace tuvo
