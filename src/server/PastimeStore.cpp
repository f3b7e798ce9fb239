/*
 * Keeps farm visits, farm messages, reward claims, travel state and photos in SQL tables, with no
 * state of its own beyond the database reference. A message starts untaken in Leave, gets the time
 * of its first hand-out as a stamp in TakeMessages, and is deleted there once old. SettleMessages
 * changes that stamp to end repeats early. Duplicates are settled by the insert statements: OR
 * IGNORE keeps the first row, REPLACE the last.
 */
#include "server/PastimeStore.h"

#include <optional>

namespace tuvo {
namespace {

// In seconds: 604'800, measured against both the hand-out stamp and the due time.
constexpr int64_t KeptTaken = 7 * 86'400;

}  // namespace

bool PastimeStore::Take(int32_t visitor, int32_t owner, int land, const std::string& plantTime, int kind) {
    // An ignored duplicate changes no row, so the check and the record are one statement and need
    // no HasTaken call first.
    Query(m_database, "INSERT OR IGNORE INTO farm_takes VALUES (?, ?, ?, ?, ?)", visitor, owner, land, plantTime, kind)
        .Run();
    return m_database.Changes() > 0;
}

bool PastimeStore::HasTaken(int32_t visitor, int32_t owner, int land, const std::string& plantTime, int kind) {
    Query query(m_database,
                "SELECT 1 FROM farm_takes WHERE visitor = ? AND owner = ? AND land = ? AND plant_time = ? AND kind = ?",
                visitor, owner, land, plantTime, kind);
    return query.Step();
}

int PastimeStore::CountTaken(int32_t owner, int land, const std::string& plantTime, int kind) {
    Query query(m_database,
                "SELECT COUNT(*) FROM farm_takes WHERE owner = ? AND land = ? AND plant_time = ? AND kind = ?", owner,
                land, plantTime, kind);
    return query.Step() ? static_cast<int>(query.Number(0)) : 0;
}

void PastimeStore::Leave(int32_t owner, int64_t due, const std::string& message) {
    Query(m_database, "INSERT INTO farm_news (owner, due, bytes) VALUES (?, ?, ?)", owner, due, message).Run();
}

std::vector<std::string> PastimeStore::TakeMessages(int32_t owner, int64_t now, int64_t againFor) {
    // `taken` is when a message was first handed out, 0 for never.
    std::vector<std::string> messages;
    {
        // Must run before the update: with `againFor` 0, a message already stamped with `now`
        // would fail `taken > now` and never be returned. With `now` 1000 and `againFor` 60, a
        // stamp of 950 is returned again and one of 940 is not.
        Query query(m_database,
                    "SELECT bytes FROM farm_news WHERE owner = ? AND ((due <= ? AND NOT taken) OR taken > ?) "
                    "ORDER BY seq",
                    owner, now, now - againFor);
        while (query.Step()) messages.push_back(query.Bytes(0));
    }
    // Only untaken rows are stamped, so a repeat doesn't extend the time in which a message is
    // handed out again.
    Query(m_database, "UPDATE farm_news SET taken = ? WHERE owner = ? AND due <= ? AND NOT taken", now, owner, now)
        .Run();
    // Taken ones are kept a while for the time of the last, then go.
    Query(m_database, "DELETE FROM farm_news WHERE owner = ? AND taken AND taken < ? AND due < ?", owner,
          now - KeptTaken, now - KeptTaken)
        .Run();
    return messages;
}

// A stamp of 1 still counts as taken but is too old for TakeMessages to repeat, which leaves the
// due time to decide when the row is deleted.
void PastimeStore::SettleMessages(int32_t owner) {
    // Kept, as handed out long ago, for the time of the last.
    Query(m_database, "UPDATE farm_news SET taken = 1 WHERE owner = ? AND taken", owner).Run();
}

// Stamps nothing, so TakeMessages still hands these out later.
std::vector<std::string> PastimeStore::UntakenMessages(int32_t owner) {
    Query query(m_database, "SELECT bytes FROM farm_news WHERE owner = ? AND NOT taken ORDER BY seq", owner);
    std::vector<std::string> messages;
    while (query.Step()) messages.push_back(query.Bytes(0));
    return messages;
}

int64_t PastimeStore::LastMessage(int32_t owner) {
    // MAX gives one row holding NULL when the owner has no messages, so that case passes through
    // Number, not the fallback.
    Query query(m_database, "SELECT MAX(due) FROM farm_news WHERE owner = ?", owner);
    return query.Step() ? query.Number(0) : 0;
}

void PastimeStore::KeepRewardClaim(int32_t player, int reward, const std::string& ask) {
    Query(m_database, "REPLACE INTO reward_claims VALUES (?, ?, ?)", player, reward, ask).Run();
}

std::string PastimeStore::RewardClaim(int32_t player, int reward) {
    Query query(m_database, "SELECT ask FROM reward_claims WHERE player = ? AND reward = ?", player, reward);
    // Empty both for no claim and for a claim without a name.
    return query.Step() ? query.Bytes(0) : std::string();
}

std::optional<PastimeStore::Travel> PastimeStore::TravelOf(int32_t player) {
    Query query(m_database, "SELECT energy, bonus_start, reward FROM travel WHERE player = ?", player);
    if (!query.Step()) return std::nullopt;
    return Travel{static_cast<int>(query.Number(0)), query.Number(1), static_cast<int>(query.Number(2))};
}

void PastimeStore::Put(int32_t player, const Travel& travel) {
    // Replaces the whole row, so a caller changing one field must fill in the others from
    // TravelOf.
    Query(m_database, "REPLACE INTO travel VALUES (?, ?, ?, ?)", player, travel.Energy, travel.BonusStart,
          travel.Reward)
        .Run();
}

std::set<int> PastimeStore::Photos(int32_t player) {
    Query query(m_database, "SELECT photo FROM photos WHERE player = ?", player);
    std::set<int> photos;
    while (query.Step()) photos.insert(static_cast<int>(query.Number(0)));
    return photos;
}

void PastimeStore::AddPhoto(int32_t player, int photo) {
    Query(m_database, "INSERT OR IGNORE INTO photos VALUES (?, ?)", player, photo).Run();
}

}  // namespace tuvo
