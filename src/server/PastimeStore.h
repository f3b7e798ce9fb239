#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/Database.h"

namespace tuvo {

// What the online farm's visitors did, and each player's travels.
class PastimeStore {
public:
    struct Travel {
        int Energy = 0;
        int64_t BonusStart = 0;
        int Reward = 0;  // the photo count of the last reward claimed
    };

    explicit PastimeStore(Database& database) : m_database(database) {}

    // False when this visitor did this to this crop before.
    bool Take(int32_t visitor, int32_t owner, int land, const std::string& plantTime, int kind);
    bool HasTaken(int32_t visitor, int32_t owner, int land, const std::string& plantTime, int kind);
    // How many visitors did this to this crop.
    int CountTaken(int32_t owner, int land, const std::string& plantTime, int kind);

    void Leave(int32_t owner, int64_t due, const std::string& message);
    // Those due that were never handed out, and again those first handed out less than `againFor` seconds ago, as an
    // answer may have been lost on its way; in the order they were left.
    std::vector<std::string> TakeMessages(int32_t owner, int64_t now, int64_t againFor);
    // The messages that went out in an answer before go no more.
    void SettleMessages(int32_t owner);
    // The messages that the owner's game has not been given yet, due or not.
    std::vector<std::string> UntakenMessages(int32_t owner);
    // When the last message for this owner came or comes due; 0 for none.
    int64_t LastMessage(int32_t owner);

    // Null for a player who never asked.
    std::optional<Travel> TravelOf(int32_t player);
    void Put(int32_t player, const Travel& travel);
    // The claim that a reward was granted to, by its name; empty for one that named none.
    void KeepRewardClaim(int32_t player, int reward, const std::string& ask);
    std::string RewardClaim(int32_t player, int reward);
    std::set<int> Photos(int32_t player);
    void AddPhoto(int32_t player, int photo);

private:
    Database& m_database;
};

}  // namespace tuvo
