#pragma once

#include "world/roles/RoleEntity.h"

namespace tuvo {

class PetWindow;

// Knows which characters are in the outdoor world: it saves and restores them, summons new ones, seats them in the
// park's rides and stages their races.
class PetRoleManager {
public:
    static constexpr const char* PrefPath = "PetRoleManagerEntity";
    static constexpr int SummonTimeLimit = 600;
    // Where summoned roles come from and leaving ones go.
    static inline const Vec3 StartPos{-13.47f, 0, 46.27f};
    static inline const Vec3 RaceStartPos1{3.21f, 0.05f, 63.6f}, RaceEndPos1{-13.41f, 0.05f, 46.76f};
    static inline const Vec3 RaceStartPos2{4.05f, 0.05f, 62.87f}, RaceEndPos2{-12.46f, 0.05f, 46.09f};
    // A gift summon is still bringing its roles in; meanwhile nobody vanishes.
    static inline bool summonlock = false;

    void Init();
    void AllRoleInit();
    void SetPetWindow(Ref<PetWindow> win) { PetWin = win; }
    void ClearData();

    // The player's roles.
    void CreateNewRole(int id, int playid, RoleTimeType type);
    void GiftBagToSummonAll();
    // False when the role is there already. With `haspos` it waits at home for its orders.
    bool CreatePetRole(int id, RoleTimeType type, bool haspos);
    void CreatePetRole(const RoleEntity& data);
    void RemoveRole(int id);
    void SaveRoleData(int id, const SceneObject& obj);
    // Stores the role's task that was rolled at `rolled` as done while its bubble still shows it. A task that it has
    // brought since is kept.
    void SaveTaskDone(int id, std::int64_t rolled);
    // When the role's task was rolled; -1 when the role is not in the scene.
    std::int64_t TaskRolled(int id) const;
    // Null when the role is not in the scene.
    Ref<SceneObject> Role(int id) const;
    // Who is present, also while the player is elsewhere.
    std::vector<int> GetAllRoleID();
    int GetRoleNum() { return static_cast<int>(GetAllRoleID().size()); }

    // Rides. Roles get off in the order in which they got on.
    void RoleStartPlay(Ref<SceneObject> obj, Ref<SceneObject> parent, int PlayID);
    void RoleStartWalk();
    bool IsInPlay() const;

    // Roles without tasks, which are never saved.
    void CreatVisitRoles(const std::vector<int>& RoleIDs);
    void CreatVisitRole(int id, bool mydog);
    void CreatDogRole(int id, std::int64_t createtime);

    // In the tutorial roles keep to two places and bring no tasks of their own.
    bool NewBeeMode() const { return m_IsNewBeeMode; }
    void SetNewBeeMode(bool on);
    void NewBeeShowTask();
    std::span<const Vec3> RolePointList() const;

    // The role's greeting, or else its thanks.
    static void PlaySound(int id, bool start);

    // The race between the player's pet and role `id`. `pos` is the number of the racer that came first.
    void PrepareToRace(int id, RewardType type);
    void RaceEnd(int pos);
    RewardType RaceRewardType() const { return m_RaceReward; }

    Ref<PetWindow> PetWin;

private:
    bool LoadRoleData();
    void StoreRoleData();
    void CheckRoleChange();
    void KeepTimesNotAfterNow();
    void BringToLife(const RoleEntity& data, bool haspos);
    void SummonAllHere();
    void SummonAllForLater();

    Ref<SceneObject> CreatRaceRole(int id, Vec3 pos, std::string_view name);
    void DelayToOpenWindow();
    void ShowBystanders(bool shown);

    OrderedMap<int, Ref<SceneObject>> m_RolesDict;
    PetRoleEntity m_RoleData;
    std::deque<Ref<SceneObject>> m_PlayRolelist;
    Ref<SceneObject> m_DogObj;
    bool m_IsNewBeeMode = false;

    Ref<SceneObject> obj1, obj2;
    RewardType m_RaceReward = RewardType::Gold;
};

}  // namespace tuvo
