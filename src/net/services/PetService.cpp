#include "net/services/PetService.h"

#include "core/GameAction.h"
#include "core/Main.h"
#include "core/TimerManager.h"
#include "farm/fields/FarmManager.h"
#include "farm/park/ParkControl.h"
#include "farm/pasture/PastureController.h"
#include "net/GameNetwork.h"
#include "world/manager/PetManager.h"
#include "world/roles/PetRoleManager.h"

namespace tuvo {
namespace {

constexpr const char* BackupPath = "pet_bak";
constexpr const char* StealsPath = "pet_op";
constexpr float TimeOutSeconds = 8;

}  // namespace

void PetService::UploadPetInfo() {
    SendDataNew(BackupPath, GetUploadPetInfo(), {this, &PetService::GetIn_CallBack});
    TimerManager::StartTimer({this, &PetService::TimeOut}, TimeOutSeconds);
}

// The world as it is left again while the backup of an earlier visit is on its way follows that one.
void PetService::UploadPetInfoExit() {
    SendCopyNewInTurn(BackupPath, GetUploadPetInfo(), {this, &PetService::LogFailure});
}

void PetService::UploadPetOp(int visitedId) {
    const std::vector<Cmd::PetOpInfo>& steals = Main::Instance->PetManager->GetStealList();
    if (visitedId < 1 || steals.empty()) return;
    SendSteals({UserId(), visitedId, steals});
}

void PetService::UploadUnansweredSteals() {
    std::optional<Cmd::PetOpList> steals = UnansweredSteals.Kept();
    if (!steals || steals->visitId < 1) return;
    steals->mac = UserId();
    SendSteals(*steals);
}

void PetService::ShowUnansweredSteals(int visitedId, Cmd::PetInfo& world) const {
    for (const Cmd::PetOpInfo& steal : UnansweredSteals.KeptAt(visitedId)) ShowStolen(steal, world);
}

void PetService::ShowStolen(const Cmd::PetOpInfo& steal, Cmd::PetInfo& world) {
    const bool onFarm = steal.opType == Cmd::PetOpType::P_FARM;
    const std::optional<Cmd::PetLandInfo>& taken = onFarm ? steal.farmInfo : steal.pastureInfo;
    if (!taken || !taken->build) return;
    const std::optional<std::int64_t> since = ParseLong(taken->build->plantTime.value_or(""));
    // The same land with the same crop or production: one sown or started since is another, and stands untouched.
    for (Cmd::PetLandInfo& land : onFarm ? world.farmInfo : world.pastureInfo) {
        if (land.id != taken->id || !land.build || land.build->id != taken->build->id) continue;
        if (!since || ParseLong(land.build->plantTime.value_or("")) != since) continue;
        land.build->stolenTimes = std::max(land.build->stolenTimes, 1);
    }
}

void PetService::SendSteals(const Cmd::PetOpList& steals) {
    const HttpDoneCallback answer{this, &PetService::OnStealsAnswered};
    // The transport would drop this one; what it holds is kept for the next start.
    if (HttpLite::IsPending(answer)) return;
    m_stealsSent = steals;
    SendDataNew(StealsPath, steals, answer);
}

void PetService::OnStealsAnswered(const std::string& data, HttpState state) {
    const std::optional<Cmd::PetOpList> sent = std::exchange(m_stealsSent, std::nullopt);
    if (!ReadReply<Cmd::Default_out>(data, state) || !sent) return;
    UnansweredSteals.Answered(*sent);
    // What was held back while this report was under way goes now, not at the next start, which a later visit would
    // leave it no part of. The answered request is forgotten only after this call, so it leaves in a later frame.
    if (UnansweredSteals.Kept()) TimerManager::StartTimer({this, &PetService::UploadUnansweredSteals}, 0);
}

Cmd::UploadPetInfo PetService::GetUploadPetInfo() const {
    std::vector<std::string> roles;
    for (const int id : Main::Instance->PetRoleManager->GetAllRoleID()) roles.push_back(ToText(id));
    const PetManager& world = *Main::Instance->PetManager;

    Cmd::PetInfo info;
    info.farmInfo = Main::Instance->FarmManager->GetFarmLocalInfo();
    info.pastureInfo = PastureController::GetPetLandInfo();
    info.parkInfo = ParkControl::Instance().GetParkLocalInfo();
    info.roles = Join(roles, ",");
    if (world.IsHasDog()) info.dogTime = ToText(world.GetDogTime());
    return {UserId(), info};
}

void PetService::GetIn_CallBack(const std::string& data, HttpState state) {
    TimerManager::StopTimer(TimerCallBack{this, &PetService::TimeOut});
    const auto reply = ReadReply<Cmd::ReturnPetInfo>(data, state);
    if (!IsAccepted(reply)) return NetWorkError();
    CloseWaitWindow();
    Main::Instance->GameNetwork->SetServiceTime(reply->time.value_or(""));
    FireWhenAccepted(GameAction::MainOpenPet);
}

void PetService::TimeOut() {
    HttpLite::CancelHttpRequest({this, &PetService::GetIn_CallBack});
    NetWorkError();
}

}  // namespace tuvo
