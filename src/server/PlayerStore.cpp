#include "server/PlayerStore.h"

#include <sqlite3.h>

#include <iostream>
#include <stdexcept>

#include "engine/storage/StoreFile.h"

namespace tuvo {
namespace {

constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, first_seen INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS records (player INTEGER, kind INTEGER, bytes BLOB, PRIMARY KEY (player, kind));
    CREATE TABLE IF NOT EXISTS used_codes (player INTEGER, code BLOB, PRIMARY KEY (player, code));
    CREATE TABLE IF NOT EXISTS share_visits (
        player INTEGER, link INTEGER, time INTEGER, reported INTEGER DEFAULT 0, PRIMARY KEY (player, link));
)";

[[noreturn]] void Fail(sqlite3* database) {
    throw std::runtime_error(std::string("the server's database failed: ") + sqlite3_errmsg(database));
}

// One statement with its parameters bound.
class Query {
public:
    template <class... Values>
    Query(sqlite3* database, const char* sql, const Values&... values) : m_database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr) != SQLITE_OK) Fail(database);
        int index = 0;
        (Bind(++index, values), ...);
    }
    Query(const Query&) = delete;
    ~Query() { sqlite3_finalize(m_statement); }

    // True when it has yielded a row.
    bool Step() {
        const int result = sqlite3_step(m_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(m_database);
        return result == SQLITE_ROW;
    }

    int64_t Number(int column) const { return sqlite3_column_int64(m_statement, column); }

    std::string Bytes(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return data ? std::string(data, sqlite3_column_bytes(m_statement, column)) : std::string();
    }

private:
    void Bind(int index, int64_t value) { sqlite3_bind_int64(m_statement, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_blob64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT);
    }

    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
};

}  // namespace

PlayerStore::PlayerStore(const std::filesystem::path& file) : m_database(nullptr, sqlite3_close) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (Open(file)) return;
    // The game runs this server inside itself, so a damaged file must not keep it from starting.
    m_database.reset();
    std::cerr << "The server's database could not be read and was moved to "
              << engine::StoreFile::MoveAside(file).string() << ".\n";
    if (!Open(file)) Fail(m_database.get());
}

bool PlayerStore::Open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(file.c_str(), &database);
    m_database.reset(database);
    if (result == SQLITE_OK) result = sqlite3_exec(database, Schema, nullptr, nullptr, nullptr);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) return false;
    if (result != SQLITE_OK) Fail(database);

    const auto stopAtFault = [](void*, int, char** row, char**) -> int { return std::string_view(row[0]) != "ok"; };
    result = sqlite3_exec(database, "PRAGMA quick_check(1)", stopAtFault, nullptr, nullptr);
    return result != SQLITE_ABORT && result != SQLITE_CORRUPT;
}

void PlayerStore::Meet(int32_t player, int64_t now) {
    Query(m_database.get(), "INSERT OR IGNORE INTO players VALUES (?, ?)", player, now).Step();
}

std::optional<int64_t> PlayerStore::FirstSeen(int32_t player) {
    Query query(m_database.get(), "SELECT first_seen FROM players WHERE id = ?", player);
    if (!query.Step()) return std::nullopt;
    return query.Number(0);
}

void PlayerStore::Put(int32_t player, Record record, const std::string& bytes) {
    Query(m_database.get(), "REPLACE INTO records VALUES (?, ?, ?)", player, static_cast<int>(record), bytes).Step();
}

std::optional<std::string> PlayerStore::Get(int32_t player, Record record) {
    Query query(m_database.get(), "SELECT bytes FROM records WHERE player = ? AND kind = ?", player,
                static_cast<int>(record));
    if (!query.Step()) return std::nullopt;
    return query.Bytes(0);
}

bool PlayerStore::UseCode(int32_t player, const std::string& code) {
    Query(m_database.get(), "INSERT OR IGNORE INTO used_codes VALUES (?, ?)", player, code).Step();
    return sqlite3_changes(m_database.get()) > 0;
}

void PlayerStore::AddShareVisit(int32_t player, int64_t link, int64_t now) {
    Query(m_database.get(), "INSERT OR IGNORE INTO share_visits VALUES (?, ?, ?, 0)", player, link, now).Step();
}

PlayerStore::ShareVisits PlayerStore::TakeShareVisits(int32_t player, int64_t dayStart) {
    ShareVisits visits;
    {
        Query query(m_database.get(), "SELECT COUNT(*), TOTAL(time >= ?) FROM share_visits WHERE player = ?", dayStart,
                    player);
        query.Step();
        visits.All = static_cast<int>(query.Number(0));
        visits.Today = static_cast<int>(query.Number(1));
    }
    Query(m_database.get(), "UPDATE share_visits SET reported = 1 WHERE player = ? AND NOT reported", player).Step();
    visits.New = sqlite3_changes(m_database.get());
    return visits;
}

}  // namespace tuvo
