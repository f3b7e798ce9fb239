/*
 * Keeps the roles of the outdoor world in two forms: m_RoleData, the entries that are saved, and
 * m_RolesDict, the living objects by id. AllRoleInit loads and corrects the entries and brings
 * them to life; later SaveRoleData copies a living role's state back into its entry. Roles on a
 * ride also wait in m_PlayRolelist, which RoleStartPlay fills and RoleStartWalk empties from the
 * front. Visiting roles and the dog stay out of both the entries and the dictionary.
 */
#include "world/roles/PetRoleManager.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/FarmTables.h"
#include "data/tables/TableManager.h"
#include "farm/park/ParkControl.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "platform/Analytics.h"
#include "progression/tasks/TaskManager.h"
#include "ui/WindowManager.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetSceneManager.h"
#include "world/manager/PetTouchController.h"
#include "world/roles/RoleActionControl.h"
#include "world/roles/RoleModels.h"
#include "world/roles/tasks/RoleTaskControl.h"

namespace tuvo {
namespace {

const Vec3 WalkPoints[] = {{10.34f, 0, 55.66f}, {6.08f, 0, 46.5f},    {2.98f, 0, 48.04f},  {-0.78f, 0, 43.21f},
                           {-4.99f, 0, 38.97f}, {-12.42f, 0, 46.84f}, {-8.19f, 0, 50.79f}, {-3.85f, 0, 56.61f},
                           {4.36f, 0, 64.07f},  {0.319f, 0, 50.388f}};
const Vec3 TutorialPoints[] = {{-2.68f, 0.05f, 58.1f}, {-2, 0.05f, 60.28f}};

struct Voice {
    int role;
    int greeting;
    int thanks;
};
constexpr Voice Voices[] = {{905001, 3000, 6001}, {905101, 6002, 6003}, {905201, 6004, 3041}, {905301, 6005, 6006},
                            {905401, 6007, 6008}, {905501, 6009, 6010}, {905601, 6011, 6012}, {905701, 6013, 6014},
                            {905801, 6015, 6016}, {905901, 3044, 3045}, {906001, 6017, 6018}, {906101, 6019, 6019}};

// Everybody who can be summoned, bar the two who never leave.
std::vector<int> Guests() {
    std::vector<int> ids;
    for (const SummonTable& row : Main::Instance->TableManager->GetTable<SummonTable>()) {
        if (row.ID != RoleId::OwnPet() && row.ID != RoleId::Companion) ids.push_back(row.ID);
    }
    return ids;
}

}  // namespace

void PetRoleManager::Init() {
    Main::Instance->EventBus->AddListener(EventId::PET_ROLE_STARTMOVE, {this, &PetRoleManager::RoleStartWalk});
}

bool PetRoleManager::LoadRoleData() {
    // With nothing saved the data starts empty, and the result lets the caller tell this from a
    // saved state.
    const std::optional<PetRoleEntity> saved = UserPrefs::GetXml<PetRoleEntity>(PrefPath);
    m_RoleData = saved.value_or(PetRoleEntity());
    return saved.has_value();
}

void PetRoleManager::StoreRoleData() {
    UserPrefs::SetXml(PrefPath, m_RoleData);
    UserPrefs::SaveDelayed();
}

void PetRoleManager::AllRoleInit() {
    LoadRoleData();
    CheckRoleChange();
    KeepTimesNotAfterNow();
    // The loop walks a copy, so an entry written through m_RoleData meanwhile cannot invalidate
    // it. The order above matters too: entries are put right before any object is made from them.
    for (const RoleEntity& entry : std::vector(m_RoleData.Data)) CreatePetRole(entry);
    // Does nothing for one that the loop has already brought to life, so a resident is made new
    // only where no present entry gave one.
    for (const int id : {RoleId::OwnPet(), RoleId::Companion}) CreatePetRole(id, RoleTimeType::UnLimited, false);
    if (Main::Instance->PetManager->IsHasDog()) CreatVisitRole(PetManager::Dogid, true);
}

// A guest that came, or a task rolled, after now, since the clock went back, came or was rolled now, and is stored so:
// the guest stays no longer than ever, as long as the rest of the offer that called it, and the next task is not a
// day away.
void PetRoleManager::KeepTimesNotAfterNow() {
    bool moved = false;
    for (RoleEntity& entry : m_RoleData.Data) {
        // With |= both calls are made for each entry; a short-circuiting || would leave later
        // times uncorrected once one had moved.
        moved |= ServiceTime::KeepNotAfterNow(entry.RoleCreatTime);
        moved |= ServiceTime::KeepNotAfterNow(entry.TaskRefreshTime);
    }
    if (moved) StoreRoleData();
}

// After the player has changed pets, the two exchange their places as resident and guest.
void PetRoleManager::CheckRoleChange() {
    const auto resident = std::ranges::find_if(m_RoleData.Data, [](const RoleEntity& entry) {
        return entry.RoleTimeType == RoleTimeType::UnLimited && entry.RoleID != RoleId::Companion;
    });
    const int own = RoleId::OwnPet();
    // No resident entry, one without an id, or one that already is the player's pet: there is
    // nothing to exchange.
    if (resident == m_RoleData.Data.end() || resident->RoleID == 0 || resident->RoleID == own) return;
    // Looked up before the resident gets the new id, or the search could find the resident itself.
    // Only the ids change hands; times and tasks stay with their entries. Without such a guest the
    // resident alone is renamed.
    const auto guest = std::ranges::find(m_RoleData.Data, own, &RoleEntity::RoleID);
    if (guest != m_RoleData.Data.end()) guest->RoleID = own == RoleId::FirstPet ? RoleId::SecondPet : RoleId::FirstPet;
    resident->RoleID = own;
}

void PetRoleManager::ClearData() {
    // Drops the references without destroying the objects, and leaves m_RoleData as it is.
    m_RolesDict.clear();
    m_PlayRolelist.clear();
    m_DogObj = nullptr;
}

bool PetRoleManager::CreatePetRole(int id, RoleTimeType type, bool haspos) {
    // A living role keeps its entry, with its times and task; only an absent one gets a fresh
    // entry.
    if (m_RolesDict.contains(id)) return false;
    const RoleEntity entry = m_RoleData.Entry(id) = RoleEntity::New(id, type);
    BringToLife(entry, haspos);
    return true;
}

void PetRoleManager::CreatePetRole(const RoleEntity& data) {
    if (data.IsPresent()) BringToLife(data, false);
}

void PetRoleManager::BringToLife(const RoleEntity& data, bool haspos) {
    Ref<SceneObject> role = Role(data.RoleID);
    // An object that is already there is set up again instead of being doubled, which is why the
    // controls below are fetched with GetOrAdd.
    if (!role) role = RoleModels::CreateForWorld(data.RoleID);
    if (!role) return GameLog::Error("There is no role {0}", data.RoleID);
    GameLog::Info("CreatePetRole ID:{0}", data.RoleID);
    // Entered before the controls are set up, so that Role(id) already finds the object while they
    // are.
    m_RolesDict[data.RoleID] = role;
    role->GetOrAdd<RoleActionControl>()->Init(data.RoleID, data.RoleTimeType, data.RoleCreatTime, haspos);
    role->GetOrAdd<RoleTaskControl>()->init(data);
    // One who comes during a race keeps out of sight with the others until the runners are in.
    if (PetTouchController::RaceUnderWay() && std::ranges::count(m_PlayRolelist, role) == 0) role->SetActive(false);
}

void PetRoleManager::RemoveRole(int id) {
    // Takes the role out of the dictionary only; its object and its saved entry are not touched
    // here.
    if (m_RolesDict.erase(id)) GameLog::Info("RemoveRole ID:{0}", id);
}

Ref<SceneObject> PetRoleManager::Role(int id) const { return m_RolesDict.contains(id) ? m_RolesDict.at(id) : nullptr; }

void PetRoleManager::SaveRoleData(int id, const SceneObject& obj) {
    const RoleActionControl& action = *obj.Get<RoleActionControl>();
    const RoleTaskControl& task = *obj.Get<RoleTaskControl>();
    // Replaces the whole entry by what the two controls hold now, so the object must have both. A
    // role without a task is saved with TaskID 0.
    m_RoleData.Entry(id) = {.RoleID = id,
                            .RoleCreatTime = action.RoleCreattime,
                            .TaskRefreshTime = task.LastFreshTime,
                            .TaskType = task.TaskType,
                            .RoleTimeType = action.RoleTimeType,
                            .TaskID = task.CurTable ? task.CurTable->ID : 0,
                            .RaceTaskReward = task.RaceReward};
    StoreRoleData();
}

std::vector<int> PetRoleManager::GetAllRoleID() {
    std::vector<int> ids;
    if (PetManager::InOwnWorld()) {
        for (const auto& [id, role] : m_RolesDict) ids.push_back(id);
        return ids;
    }
    // Away from the own world the living roles do not count, so the entries are read again from
    // the saved data, which replaces m_RoleData.
    LoadRoleData();
    for (const RoleEntity& entry : m_RoleData.Data) {
        if (entry.IsPresent()) ids.push_back(entry.RoleID);
    }
    return ids;
}

void PetRoleManager::SaveTaskDone(int id, std::int64_t rolled) {
    // `rolled` names the task that was done by the time it was rolled. If the living role has
    // another time by now, it has a new task, which must not be wiped. An absent role has nothing
    // to compare, and its entry is cleared.
    if (const Ref<SceneObject> role = Role(id); role && TaskRolled(id) != rolled) return;
    RoleEntity& entry = m_RoleData.Entry(id);
    entry.TaskType = TaskType::None;
    entry.TaskID = 0;
    StoreRoleData();
}

std::int64_t PetRoleManager::TaskRolled(int id) const {
    const Ref<SceneObject> role = Role(id);
    return role ? role->Get<RoleTaskControl>()->LastFreshTime : -1;
}

void PetRoleManager::CreateNewRole(int id, int playid, RoleTimeType type) {
    Analytics::Report(UmengEvents::ev_zhaohuan_1068);
    // The result does not matter: a role that was here already is run in just like a new one.
    // Role(id) below is null only if no object could be made.
    CreatePetRole(id, type, true);
    const Ref<SceneObject> role = Role(id);
    if (!role) return;
    PetTouchController::Instance->MoveTo(role->Position());
    // One that is on a ride stays seated, and runs about once the ride lets it go.
    if (std::ranges::count(m_PlayRolelist, role) == 0) {
        const Vec3 ride = ParkControl::Instance().GetCurCharacterPos(playid);
        role->Get<RoleActionControl>()->SwitchToState(RoleStateType::Run, {ride, RoleRunType::RoleRunIn});
    }
    WindowManager::OpenWindow(WindowType::SummonPetWindow, {id});
}

void PetRoleManager::GiftBagToSummonAll() {
    // The condition groups as (own world and scene present), so guests appear at once only where
    // there is a scene to put them in; otherwise just the saved entries change.
    PetManager::InOwnWorld() && PetSceneManager::Instance ? SummonAllHere() : SummonAllForLater();
}

void PetRoleManager::SummonAllHere() {
    summonlock = true;
    std::vector<RoleEntity> arrivals;
    for (const int id : Guests()) {
        const Ref<RoleActionControl> here = Role(id) ? Role(id)->Get<RoleActionControl>() : nullptr;
        // A summon that was paid for counts from now: from its first arrival, a guest who came long ago would leave
        // at once.
        if (here && here->CurrentStateType() != RoleStateType::GoHome) {
            here->ChangeTimeType(RoleTimeType::GiftSummon);
            // Set on the control first, because SaveRoleData takes the times from there and not
            // from the entry.
            here->RoleCreattime = ServiceTime::CurUnixTime();
            SaveRoleData(id, here->Object());
            continue;
        }
        // One already on the way home is removed and comes anew with the arrivals, with a fresh
        // entry.
        if (here) here->DestroyObj();
        arrivals.push_back(m_RoleData.Entry(id) = RoleEntity::New(id, RoleTimeType::GiftSummon));
    }
    StoreRoleData();
    PetSceneManager::Instance->CreateGiftBagRole(std::move(arrivals));
}

void PetRoleManager::SummonAllForLater() {
    // With nothing saved, the two residents are entered first, so that the stored list does not
    // consist of guests alone.
    if (!LoadRoleData()) {
        for (const int id : {RoleId::OwnPet(), RoleId::Companion}) {
            m_RoleData.Entry(id) = RoleEntity::New(id, RoleTimeType::UnLimited);
        }
    }
    CheckRoleChange();
    for (const int id : Guests()) {
        // Changes only type and arrival, unlike RoleEntity::New in SummonAllHere, so a task in an
        // existing entry stays.
        RoleEntity& entry = m_RoleData.Entry(id);
        entry.RoleTimeType = RoleTimeType::GiftSummon;
        entry.RoleCreatTime = ServiceTime::CurUnixTime();
    }
    StoreRoleData();
}

void PetRoleManager::RoleStartPlay(Ref<SceneObject> obj, Ref<SceneObject> parent, int PlayID) {
    // Listed even when there is no seat to show it on. The role is then just hidden, and
    // RoleStartWalk brings it back.
    m_PlayRolelist.push_back(obj);
    if (!parent) return obj->SetActive(false);
    if (parent->ChildCount() > 0) parent->Child(0)->SetActive(false);
    obj->Get<RoleActionControl>()->SwitchToState(RoleStateType::PlayGame, {PlayID, parent});
}

void PetRoleManager::RoleStartWalk() {
    if (m_PlayRolelist.empty()) return;
    // First on, first off: the event carries no id, so the role that has waited longest is let go.
    // One whose object is gone is dropped without a walk.
    const Ref<SceneObject> role = m_PlayRolelist.front();
    m_PlayRolelist.pop_front();
    if (!role) return;

    RoleActionControl& action = *role->Get<RoleActionControl>();
    // Only the local pose survives leaving the ride, so scale, position and heading are all set
    // anew below.
    role->SetParent(nullptr, Keep::LocalPose);
    role->SetActive(true);
    role->SetLocalScale(action.RoleScale);
    role->SetPosition(action.PlayPos);
    role->SetEuler({0, 135, 0});
    // A ride can end during a race, and then the role waits for the race's end before it walks
    // about.
    action.SwitchToState(PetTouchController::Instance->IsRacing ? RoleStateType::WaitRaceEnd : RoleStateType::Walk);

    RoleTaskControl& task = *role->Get<RoleTaskControl>();
    task.ShowCurTask(TaskType::GiftTask, nullptr);
    task.ShowTask(true);
    task.SaveData();
    Main::Instance->TaskManager->RefreshTask(DailyTaskID::PlayGame, 1);
}

bool PetRoleManager::IsInPlay() const {
    // Also counts a role that is still running to its ride and so is not in the list yet.
    return !m_PlayRolelist.empty() || std::ranges::any_of(m_RolesDict, [](const auto& entry) {
        return entry.second && entry.second->template Get<RoleActionControl>()->IsRunToPlay;
    });
}

void PetRoleManager::CreatVisitRoles(const std::vector<int>& RoleIDs) {
    for (const int id : RoleIDs) CreatVisitRole(id, false);
    if (Main::Instance->PetManager->IsHasVisitDog()) CreatVisitRole(PetManager::Dogid, false);
}

void PetRoleManager::CreatVisitRole(int id, bool mydog) {
    // A visiting role gets no entry, no place in m_RolesDict and no task control, so saving and
    // tasks pass it by.
    const Ref<SceneObject> role = RoleModels::CreatePlain(id);
    if (!role) return;
    // Only the player's own dog is kept, since ShowBystanders hides and shows it around a race.
    if (mydog && id == PetManager::Dogid) m_DogObj = role;
    role->GetOrAdd<RoleActionControl>()->Init(id, RoleTimeType::UnLimited, 0, false);
}

void PetRoleManager::CreatDogRole(int id, std::int64_t createtime) {
    // A dog that is already there is reused and gets its time limit from `createtime`, so calling
    // this again does not make a second one.
    if (!m_DogObj) m_DogObj = RoleModels::CreatePlain(id);
    if (m_DogObj) m_DogObj->GetOrAdd<RoleActionControl>()->Init(id, RoleTimeType::Limited, createtime, false);
}

void PetRoleManager::SetNewBeeMode(bool on) {
    m_IsNewBeeMode = on;
    const Ref<SceneObject> companion = Role(RoleId::Companion);
    // The companion's task is shown only on leaving the mode; switching it on changes nothing but
    // the flag, which also selects the points in RolePointList.
    if (!on && companion) companion->Get<RoleTaskControl>()->ShowTask(true);
}

void PetRoleManager::NewBeeShowTask() {
    // The pet must be alive here, as there is no check. It is made to stand first, so that its
    // task can be tapped in one place.
    const Ref<SceneObject> pet = Role(RoleId::OwnPet());
    pet->Get<RoleActionControl>()->SwitchToState(RoleStateType::Standby);
    pet->Get<RoleTaskControl>()->ShowCurTask(TaskType::PlayTask, nullptr);
}

std::span<const Vec3> PetRoleManager::RolePointList() const {
    // A view of one of the constant arrays, valid at any time, but a caller that keeps it does not
    // notice a change of mode.
    return m_IsNewBeeMode ? std::span<const Vec3>(TutorialPoints) : WalkPoints;
}

void PetRoleManager::PlaySound(int id, bool start) {
    // A role without a row stays silent. Role 905201, for one, greets with sound 6004 and gives
    // thanks with 3041.
    const auto voice = std::ranges::find(Voices, id, &Voice::role);
    if (voice != std::end(Voices)) AudioManager::PlaySound(AudioEnum(start ? voice->greeting : voice->thanks));
}

}  // namespace tuvo
