#pragma once

namespace tuvo {

// A role's id also names its model and its row of the summon table.
namespace RoleId {
inline constexpr int FirstPet = 905001;
inline constexpr int SecondPet = 905101;
inline constexpr int Companion = 905201;
inline constexpr int Tall = 906001;

// The one of the two pets that is the player's.
int OwnPet();
}  // namespace RoleId

enum class RoleTimeType { Limited, UnLimited, GiftSummon };
constexpr std::string_view EnumNames(RoleTimeType) { return "Limited UnLimited GiftSummon"; }

enum class RewardType { Gold = 1, Exp, Diamond };
constexpr std::string_view EnumNames(RewardType) { return "Gold=1 Exp Diamond"; }

enum class TaskType { None, GoldTask, ExpTask, GiftTask, PlayTask, GoHomeTask, RaceTask };
constexpr std::string_view EnumNames(TaskType) { return "None GoldTask ExpTask GiftTask PlayTask GoHomeTask RaceTask"; }

// How many seconds a role of this kind stays; nothing for one that never leaves.
std::optional<int> StayOf(RoleTimeType type);

// One saved role. Times are Unix seconds of the server's clock.
struct RoleEntity {
    int RoleID = 0;
    std::int64_t RoleCreatTime = 0;
    std::int64_t TaskRefreshTime = 0;
    tuvo::TaskType TaskType = TaskType::None;
    tuvo::RoleTimeType RoleTimeType = RoleTimeType::Limited;
    int TaskID = 0;
    RewardType RaceTaskReward = RewardType::Gold;

    void Describe(Fields& fields);
    // A role that arrives now.
    static RoleEntity New(int id, tuvo::RoleTimeType type);
    bool IsPresent() const;
};

// Every role that was ever here, once each, in the order in which they first came.
struct PetRoleEntity {
    std::vector<RoleEntity> Data;

    void Describe(Fields& fields) { fields.Add("Data", Data); }
    // Adds an entry when the role has none.
    RoleEntity& Entry(int id);
};

}  // namespace tuvo
