/*
 * Stores players, their uploaded records, built-in marks, used codes and share visits, one table
 * for each concern, with no cache in between. One-time events rest on INSERT OR IGNORE followed by
 * Changes, which tells whether the row was new. A code passes through two such steps, first
 * UseCode and then SettleCode, while SettleCodes closes the second for all codes used so far.
 */
#include "server/PlayerStore.h"

namespace tuvo {

bool PlayerStore::Meet(int32_t player, int64_t now) {
    // A known player's row is left alone, so `first_seen` keeps the time of the first meeting.
    Query(m_database, "INSERT OR IGNORE INTO players VALUES (?, ?)", player, now).Run();
    return m_database.Changes() > 0;
}

std::optional<int64_t> PlayerStore::FirstSeen(int32_t player) {
    Query query(m_database, "SELECT first_seen FROM players WHERE id = ?", player);
    if (!query.Step()) return std::nullopt;
    return query.Number(0);
}

void PlayerStore::Put(int32_t player, Record record, const std::string& bytes) {
    // The enum's number is what is stored, so renumbering Record would make existing rows answer
    // for another kind.
    Query(m_database, "REPLACE INTO records VALUES (?, ?, ?)", player, static_cast<int>(record), bytes).Run();
}

std::optional<std::string> PlayerStore::Get(int32_t player, Record record) {
    Query query(m_database, "SELECT bytes FROM records WHERE player = ? AND kind = ?", player,
                static_cast<int>(record));
    if (!query.Step()) return std::nullopt;
    return query.Bytes(0);
}

std::vector<int32_t> PlayerStore::Holders(Record record, int32_t except) {
    Query query(m_database, "SELECT player FROM records WHERE kind = ? AND player != ? ORDER BY player",
                static_cast<int>(record), except);
    return Ids(query);
}

void PlayerStore::MarkBuiltIn(int32_t player, BuiltIn kind) {
    // Writes no row to `players`, so Exists and All know a built-in player only after Meet.
    Query(m_database, "REPLACE INTO built_in VALUES (?, ?)", player, static_cast<int>(kind)).Run();
}

std::optional<PlayerStore::BuiltIn> PlayerStore::BuiltInKind(int32_t player) {
    Query query(m_database, "SELECT kind FROM built_in WHERE id = ?", player);
    if (!query.Step()) return std::nullopt;
    return static_cast<BuiltIn>(query.Number(0));
}

std::vector<int32_t> PlayerStore::BuiltIns(BuiltIn kind) {
    Query query(m_database, "SELECT id FROM built_in WHERE kind = ? ORDER BY id", static_cast<int>(kind));
    return Ids(query);
}

std::vector<int32_t> PlayerStore::All() {
    Query query(m_database, "SELECT id FROM players ORDER BY id");
    return Ids(query);
}

bool PlayerStore::UseCode(int32_t player, const std::string& code, const std::string& ask) {
    Query(m_database, "INSERT OR IGNORE INTO used_codes VALUES (?, ?)", player, code).Run();
    // Returning here keeps the ask of the first use: a refused repeat must not overwrite what
    // CodeAsk returns.
    if (m_database.Changes() == 0) return false;
    if (!ask.empty()) Query(m_database, "REPLACE INTO code_asks VALUES (?, ?, ?)", player, code, ask).Run();
    return true;
}

std::optional<std::string> PlayerStore::CodeAsk(int32_t player, const std::string& code) {
    Query query(m_database, "SELECT ask FROM code_asks WHERE player = ? AND code = ?", player, code);
    // Null both for a code never used and for one used with an empty ask, as UseCode stores no row
    // for that.
    if (!query.Step()) return std::nullopt;
    return query.Bytes(0);
}

bool PlayerStore::SettleCode(int32_t player, const std::string& code) {
    // Doesn't look in `used_codes`, so the caller must know that the code was used.
    Query(m_database, "INSERT OR IGNORE INTO settled_codes VALUES (?, ?)", player, code).Run();
    return m_database.Changes() > 0;
}

void PlayerStore::SettleCodes(int32_t player) {
    // Codes settled earlier are skipped. A code used after this call can still be settled once.
    Query(m_database, "INSERT OR IGNORE INTO settled_codes SELECT player, code FROM used_codes WHERE player = ?",
          player)
        .Run();
}

void PlayerStore::AddShareVisit(int32_t player, int64_t link, int64_t now) {
    // The last value is the `reported` flag. Opening a link again changes neither its time nor
    // that flag.
    Query(m_database, "INSERT OR IGNORE INTO share_visits VALUES (?, ?, ?, 0)", player, link, now).Run();
}

PlayerStore::ShareVisits PlayerStore::TakeShareVisits(int32_t player, int64_t dayStart) {
    ShareVisits visits;
    {
        // Each comparison gives 1 or 0, and TOTAL adds them, giving 0 rather than NULL for no
        // rows. Visits at 90, 100 and 130 with `dayStart` 100 make All 3 and Today 2.
        Query query(m_database, "SELECT COUNT(*), TOTAL(time >= ?) FROM share_visits WHERE player = ?", dayStart,
                    player);
        query.Step();
        visits.All = static_cast<int>(query.Number(0));
        visits.Today = static_cast<int>(query.Number(1));
    }
    Query(m_database, "UPDATE share_visits SET reported = 1 WHERE player = ? AND NOT reported", player).Run();
    // Counts the rows just flagged, so it must be read before another statement changes anything.
    // A second call with no visit in between gives 0.
    visits.New = m_database.Changes();
    return visits;
}

std::vector<int32_t> PlayerStore::Ids(Query& query) {
    // Uses up the query, whose first column must be the id; the order is the query's own.
    std::vector<int32_t> ids;
    while (query.Step()) ids.push_back(static_cast<int32_t>(query.Number(0)));
    return ids;
}

}  // namespace tuvo
