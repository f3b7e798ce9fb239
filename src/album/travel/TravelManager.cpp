/*
 * Keeps the travel album's energy, photos and rewards, and the two figures that run through its
 * scene. Energy gained is stored locally as waiting until the server acknowledges it, and the
 * server's answers reach TravelData through the callbacks. Rewards are thresholds of owned photos:
 * currentReward is the last one taken, and NextReward finds the one after it and keeps it for the
 * lookups of row, icon and progress. LoadTableData has to run before any reward can be found.
 */
#include "album/travel/TravelManager.h"

#include <charconv>

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/resources/ResourceMgr.h"
#include "data/tables/TableManager.h"
#include "economy/PurchaseManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tween.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/util/StringUtils.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/pastimes/TravelService.h"
#include "progression/rewards/ExRewardWindow.h"

namespace tuvo {
namespace {

void FireEnergyChange() { Main::Instance->EventBus->FireEvent(EventId::Travel_Energy_Change); }

}  // namespace

TravelData::TravelData() : needAddEnergy(KeyValueStore::Instance().GetInt(AddEnergyKey, 0)) {}

void TravelData::SetEnergy(int value) {
    energy = value;
    FireEnergyChange();
}

void TravelData::AddNeedAddEnergy(int add) {
    needAddEnergy += add;
    StoreWaiting();
    FireEnergyChange();
}

// Takes off only what was acknowledged, as more may have been gained meanwhile: with 3 sent and 2
// added since, 2 stay waiting.
void TravelData::ClearNeedAddEnergy(int acknowledged) {
    energy += acknowledged;
    needAddEnergy -= acknowledged;
    StoreWaiting();
}

void TravelData::StoreWaiting() const {
    KeyValueStore::Instance().SetInt(AddEnergyKey, needAddEnergy);
    KeyValueStore::Instance().Save();
}

void TravelData::SetCurrentReward(int reward) {
    currentReward = reward;
    Main::Instance->EventBus->FireEvent(EventId::Travel_Reward_Change);
}

// Keeps its answer while that lies above currentReward or equals allPhotoNum. Otherwise the first
// row above currentReward wins, which needs the table in rising order of ID: with rows 5, 10 and
// 20 and 5 taken, the next is 10.
int TravelData::NextReward() {
    if (nextReward == allPhotoNum || nextReward > currentReward) return nextReward;
    for (const TravelRewardTable* row : rewardTable) {
        if (row->ID > currentReward) return nextReward = row->ID;
    }
    // Every reward is taken: the last one claimed stays the answer, also in a run that began after it.
    if (AllRewardsClaimed()) nextReward = currentReward;
    return nextReward;
}

bool TravelData::AllRewardsClaimed() const { return !rewardTable.empty() && rewardTable.back()->ID <= currentReward; }

const TravelRewardTable* TravelData::GetCurrentRewardTable() const { return RewardRow(nextReward); }

const TravelRewardTable* TravelData::RewardRow(int threshold) const {
    for (const TravelRewardTable* row : rewardTable) {
        if (row->ID == threshold) return row;
    }
    return nullptr;
}

bool TravelData::CanGetReward() { return !AllRewardsClaimed() && OwnedCount() >= NextReward(); }

void TravelData::LoadTableData() {
    // If either table is empty both are read afresh, cleared first so that no row appears twice.
    // The lists hold pointers to the tables' rows, which must therefore outlive them.
    if (photoTable.empty() || rewardTable.empty()) {
        const TableManager& tables = *Main::Instance->TableManager;
        photoTable.clear();
        rewardTable.clear();
        allphotoDict.clear();
        for (const TravelPhotoTable& row : tables.GetTable<TravelPhotoTable>()) {
            photoTable.push_back(&row);
            auto kind = std::ranges::find(allphotoDict, row.RoleType, &std::pair<int, PhotoRows>::first);
            if (kind == allphotoDict.end()) kind = allphotoDict.insert(kind, {row.RoleType, {}});
            kind->second.push_back(&row);
        }
        for (const TravelRewardTable& row : tables.GetTable<TravelRewardTable>()) rewardTable.push_back(&row);
    }
    needAddEnergy = KeyValueStore::Instance().GetInt(AddEnergyKey, 0);
}

const TravelPhotoTable* TravelData::PhotoRow(int id) const {
    for (const TravelPhotoTable* row : photoTable) {
        if (row->ID == id) return row;
    }
    return nullptr;
}

// The whole text must be a number: an empty one, 12x or one too large gives 0, which LevelTime
// takes as no countdown begun.
void TravelData::SetAddEnergyTime(const std::string& val) {
    std::int64_t time = 0;
    const auto [end, error] = std::from_chars(val.data(), val.data() + val.size(), time);
    addEnergyTime = error == std::errc() && end == val.data() + val.size() ? time : 0;
}

// Counts down from FullCountdown at 1 second elapsed to 9 less at 10 seconds. A start less than a
// second ago, or a whole countdown or more ago, reads as full.
int TravelData::LevelTime() const {
    if (addEnergyTime == 0) return FullCountdown;
    const auto elapsed = static_cast<std::int32_t>(ServiceTime::CurUnixTime() - addEnergyTime);
    if (elapsed < 1 || elapsed >= FullCountdown) return FullCountdown;
    return FullCountdown + 1 - elapsed;
}

// A failed load is replaced by an empty set of layouts, so the reference is valid and the load is
// not tried again.
const PhotoCompose& TravelData::GetPhotoCompose() {
    if (!photoCompose) photoCompose = Resources::Load<PhotoCompose>(PhotoComposePath);
    if (!photoCompose) photoCompose = std::make_shared<PhotoCompose>();
    return *photoCompose;
}

void TravelManager::GetTravelData(bool stateChange) {
    Main::Instance->GameNetwork->TravelService->GetTravelData(stateChange);
}

void TravelManager::InTravelScene() {
    AddEnergyToService();
    data.LoadTableData();
    TenviObj = CreateRole(TenviId, TenviInitPos, Vec3(0));
    const bool two = Main::Instance->UserManager->GetUserRole() == UserManager::Role::Two;
    TuvoObj = CreateRole(two ? 905001 : 905101, TuvoInitPos, Vec3(0));
}

void TravelManager::ExitTravelScene() {
    for (Ref<SceneObject>* role : {&TuvoObj, &TenviObj}) {
        if (*role) (*role)->Destroy();
        *role = nullptr;
    }
}

Ref<SceneObject> TravelManager::CreateRole(int id, Vec3 pos, Vec3 rot) {
    const Ref<SceneObject> role = ResourceMgr::Instantiate(id, RegularResType::CharacterBase);
    if (!role) return nullptr;
    role->SetPosition(pos);
    role->SetLocalScale(Vec3(0.77f));
    role->SetEuler(rot);
    if (const auto animator = role->GetInChildren<Animator>()) animator->Play("run_right");
    if (const Ref<SceneObject> shadow = ShadowObj()) shadow->Clone(role)->SetLocalPosition({0, 0.05f, 0});
    return role;
}

Ref<SceneObject> TravelManager::ShadowObj() {
    if (!m_ShadowObj) m_ShadowObj = Resources::LoadTemplate(ShadowPath);
    return m_ShadowObj;
}

void TravelManager::StartRun() {
    Run(TuvoObj, TuvoEndPos, TuvoInitPos);
    Run(TenviObj, TenviEndPos, TenviInitPos);
}

void TravelManager::Run(Ref<SceneObject> role, float endPos, Vec3 backPos) {
    if (!role) return;
    const Vec3 from = role->Position();
    // ExitTravelScene may destroy the figure while it runs, so the reference is tested again
    // before the figure is put back at its start.
    Tween::Move(*role, {endPos, from.y, from.z}, RunTime).OnComplete([role, backPos] {
        if (role) role->SetPosition(backPos);
    });
}

void TravelManager::AddEnergyToService() {
    if (data.needAddEnergy > 0) Main::Instance->GameNetwork->TravelService->AddEnergy(data.needAddEnergy);
}

void TravelManager::SetDataList(const std::vector<Cmd::PhotoInfo>& list, int all_num) {
    data.photoList = list;
    data.allPhotoNum = all_num;
}

void TravelManager::AddEnergyCallback(bool suc) {
    if (suc) data.ClearNeedAddEnergy(Main::Instance->GameNetwork->TravelService->EnergyInFlight());
}

// Energy is spent before CheckTravel looks at it, so the flag is set by the outing that used the
// last of it, and the photo is stored before its id is announced. A failure announces 0 in place
// of an id.
void TravelManager::TravelCallback(bool success, const std::optional<Cmd::PhotoInfo>& photo) {
    if (!success || !photo) {
        BaseService::FireWhenAccepted(GameAction::OpenPhotoByID, 0);
        return;
    }
    ChangeEnergy(-1);
    CheckTravel = Energy() == 0;
    data.AddPhoto(*photo);
    BaseService::FireWhenAccepted(GameAction::OpenPhotoByID, photo->photo_id.value_or(""));
}

// With every reward taken nothing happens; with enough photos the server is asked for the reward,
// whose window comes with GetRewardSuc; otherwise the window only shows what is to come.
void TravelManager::GetReward() {
    if (data.AllRewardsClaimed()) return;
    if (data.CanGetReward()) return Main::Instance->GameNetwork->TravelService->GetReward(data.NextReward());
    data.NextReward();
    if (const TravelRewardTable* row = data.GetCurrentRewardTable())
        ShowRewardWindow(row->Reward_ID, row->Reward_Num, false);
}

// The reward claimed, also when the server's word on the rewards taken came before this answer and moved the next
// one on already.
void TravelManager::GetRewardSuc(int claimed) {
    if (const TravelRewardTable* row = data.RewardRow(claimed)) ShowRewardWindow(row->Reward_ID, row->Reward_Num, true);
    // The larger value stays, so a late answer cannot set the taken rewards back.
    data.SetCurrentReward(std::max(data.currentReward, claimed));
}

void TravelManager::ShowRewardWindow(int id, int num, bool isGet) {
    if (isGet) Main::Instance->PurchaseManager->GetRewardItem(id, num);
    ExRewardWindow::Show(
        {std::vector{Cmd::ExchangeItem{id, num}}, Value(), Value(), std::string(isGet ? "恭喜获得" : "可以获得")});
}

std::string TravelManager::GetRewardIcon() {
    // Called for its effect: it brings nextReward up to date, which GetCurrentRewardTable reads.
    data.NextReward();
    const TravelRewardTable* row = data.GetCurrentRewardTable();
    return row ? PurchaseManager::GetRewardIcon(row->Reward_ID) : std::string();
}

int TravelManager::NeedNumReward() { return std::max(0, data.NextReward() - data.OwnedCount()); }

std::string TravelManager::RewardCaption() {
    if (data.AllRewardsClaimed()) return "奖励已全部领取";
    return CurRewardProgress() != 1 ? Format("再搜集{0}张照片可获得", NeedNumReward()) : "点击领取";
}

bool TravelManager::RewardDue() { return !data.AllRewardsClaimed() && CurRewardProgress() == 1; }

// The share of the way from the last threshold to the next: 12 photos between 10 and 20 give 0.2.
// It is capped at exactly 1, on which RewardCaption and RewardDue rely when they compare with 1.
float TravelManager::CurRewardProgress() {
    const float done = static_cast<float>(data.OwnedCount() - data.currentReward);
    const float span = static_cast<float>(data.NextReward() - data.currentReward);
    // With no further reward the bar stays full.
    if (span == 0) return done < 0 ? 0 : 1;
    const float progress = done / span;
    return progress < 1 ? progress : 1;
}

}  // namespace tuvo
