/*
 * Opens the server's SQLite file, brings its schema up to date, and runs statements on it for the
 * stores. A damaged file is moved aside and replaced by a new one, while any other failure throws.
 * Each Query borrows a prepared statement from the Database when it is built and gives it back
 * when it is destroyed, so every Query must end before its Database does. A Transaction brackets
 * the queries run during its life and rolls them back unless Commit succeeded.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <iostream>
#include <stdexcept>
#include <string_view>

#include "engine/storage/StoreFile.h"

namespace tuvo {
namespace {

// Runs at every open, so each CREATE must tolerate what already exists. For the same reason a
// column added here does not reach a file that already has the table; that needs a step of its own
// in Open.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, first_seen INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS built_in (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS records (player INTEGER, kind INTEGER, bytes BLOB, PRIMARY KEY (player, kind));
    CREATE TABLE IF NOT EXISTS used_codes (player INTEGER, code BLOB, PRIMARY KEY (player, code));
    CREATE TABLE IF NOT EXISTS settled_codes (player INTEGER, code BLOB, PRIMARY KEY (player, code));
    CREATE TABLE IF NOT EXISTS code_asks (player INTEGER, code BLOB, ask BLOB, PRIMARY KEY (player, code));
    CREATE TABLE IF NOT EXISTS share_visits (
        player INTEGER, link INTEGER, time INTEGER, reported INTEGER DEFAULT 0, PRIMARY KEY (player, link));
    CREATE TABLE IF NOT EXISTS follows (
        follower INTEGER, followed INTEGER, since INTEGER, PRIMARY KEY (follower, followed));
    CREATE INDEX IF NOT EXISTS fans ON follows (followed, follower);
    CREATE TABLE IF NOT EXISTS notices (seq INTEGER PRIMARY KEY, player INTEGER, due INTEGER, bytes BLOB);
    CREATE INDEX IF NOT EXISTS notices_of ON notices (player, due);
    CREATE TABLE IF NOT EXISTS notices_handed (seq INTEGER PRIMARY KEY, player INTEGER, at INTEGER);
    CREATE INDEX IF NOT EXISTS notices_handed_to ON notices_handed (player, at);
    CREATE TABLE IF NOT EXISTS mails (seq INTEGER PRIMARY KEY, player INTEGER, bytes BLOB);
    CREATE TABLE IF NOT EXISTS handed_mails (seq INTEGER PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS gifts (player INTEGER, kind INTEGER, count INTEGER, PRIMARY KEY (player, kind));
    CREATE TABLE IF NOT EXISTS scores (player INTEGER, board INTEGER, score INTEGER, PRIMARY KEY (player, board));
    CREATE TABLE IF NOT EXISTS challenges (
        seq INTEGER PRIMARY KEY, challenger INTEGER, target INTEGER, score INTEGER, answered INTEGER DEFAULT 0);
    CREATE INDEX IF NOT EXISTS challenges_of ON challenges (challenger, target);
    CREATE TABLE IF NOT EXISTS farm_takes (
        visitor INTEGER, owner INTEGER, land INTEGER, plant_time BLOB, kind INTEGER,
        PRIMARY KEY (visitor, owner, land, plant_time, kind));
    CREATE TABLE IF NOT EXISTS farm_news (
        seq INTEGER PRIMARY KEY, owner INTEGER, due INTEGER, bytes BLOB, taken INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS world_steals (
        owner INTEGER, area INTEGER, land INTEGER, build INTEGER, plant_time BLOB,
        PRIMARY KEY (owner, area, land, build, plant_time));
    CREATE TABLE IF NOT EXISTS travel (
        player INTEGER PRIMARY KEY, energy INTEGER, bonus_start INTEGER, reward INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS photos (player INTEGER, photo INTEGER, PRIMARY KEY (player, photo));
    CREATE TABLE IF NOT EXISTS reward_claims (player INTEGER, reward INTEGER, ask BLOB, PRIMARY KEY (player, reward));
    CREATE TABLE IF NOT EXISTS gift_asks (player INTEGER, ask BLOB, kind INTEGER, PRIMARY KEY (player, ask));
)";

// A server of before kept no record of which codes' pay had gone with a refusal, nor did its games ask a code again:
// each code that it used was paid with its answer, and is settled as the file moves on, so that no refusal carries
// its pay again to another device of the account.
constexpr const char* SettleCodesOfBefore = R"(
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS settled_codes (player INTEGER, code BLOB, PRIMARY KEY (player, code));
    INSERT OR IGNORE INTO settled_codes SELECT player, code FROM used_codes;
    COMMIT;
)";

// Whether the file holds a table of that name; a new file holds none.
int HasTable(sqlite3* database, const char* table, bool& has) {
    sqlite3_stmt* query = nullptr;
    int result = sqlite3_prepare_v2(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", -1,
                                    &query, nullptr);
    // Opening a file does not read it yet, so this first query is where damage or a file of
    // another format shows.
    if (result != SQLITE_OK) return result;
    sqlite3_bind_text(query, 1, table, -1, SQLITE_STATIC);
    result = sqlite3_step(query);
    has = result == SQLITE_ROW;
    sqlite3_finalize(query);
    // A row and no row are both good answers; folding them into SQLITE_OK lets Open chain its
    // steps on one result.
    return result == SQLITE_ROW || result == SQLITE_DONE ? SQLITE_OK : result;
}

[[noreturn]] void Fail(sqlite3* database) {
    throw std::runtime_error(std::string("the server's database failed: ") + sqlite3_errmsg(database));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : m_database(nullptr, sqlite3_close) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (Open(file)) return;
    // The game runs this server inside itself, so a damaged file must not keep it from starting.
    m_database.reset();
    std::cerr << "The server's database could not be read and was moved to "
              << engine::StoreFile::MoveAside(file).string() << ".\n";
    // Damage reported a second time is thrown, so the constructor never loops.
    if (!Open(file)) Fail(m_database.get());
}

// Runs before m_database closes the connection, because sqlite3_close refuses while a statement is
// still unfinalized.
Database::~Database() {
    for (const auto& [sql, prepared] : m_prepared) sqlite3_finalize(prepared.Statement);
}

// Two live queries with the same text must not share a cursor. The first gets the cached
// statement; the second finds it in use and gets one of its own, which GiveBack finalizes.
sqlite3_stmt* Database::Borrow(const char* sql) const {
    Prepared& prepared = m_prepared[sql];
    if (prepared.Statement && !prepared.InUse) {
        prepared.InUse = true;
        return prepared.Statement;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(Handle(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail(Handle());
    if (!prepared.Statement) prepared = {statement, true};
    return statement;
}

void Database::GiveBack(const char* sql, sqlite3_stmt* statement) const {
    Prepared& prepared = m_prepared[sql];
    if (prepared.Statement != statement) {
        sqlite3_finalize(statement);
        return;
    }
    // A query may be dropped before its last row. Without the reset its statement would stay
    // active, and new values could not be bound to it.
    sqlite3_reset(statement);
    // A reset keeps the bound values, so they are cleared separately.
    sqlite3_clear_bindings(statement);
    prepared.InUse = false;
}

bool Database::Open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(file.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails, and it must be closed all the
    // same.
    m_database.reset(database);
    bool usedCodes = false, settledCodes = false;
    if (result == SQLITE_OK) result = HasTable(database, "used_codes", usedCodes);
    if (result == SQLITE_OK) result = HasTable(database, "settled_codes", settledCodes);
    // Must come before Schema, which creates settled_codes empty and would make this test false
    // for good. A new file has neither table, and one already moved on has both.
    if (result == SQLITE_OK && usedCodes && !settledCodes) {
        result = sqlite3_exec(database, SettleCodesOfBefore, nullptr, nullptr, nullptr);
    }
    if (result == SQLITE_OK) result = sqlite3_exec(database, Schema, nullptr, nullptr, nullptr);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) return false;
    // A locked file or a full disk ends here, so a sound file is not set aside as damaged.
    if (result != SQLITE_OK) Fail(database);

    // The check yields a single "ok" or a description of a fault; a nonzero return makes
    // sqlite3_exec answer SQLITE_ABORT.
    const auto stopAtFault = [](void*, int, char** row, char**) -> int { return std::string_view(row[0]) != "ok"; };
    result = sqlite3_exec(database, "PRAGMA quick_check(1)", stopAtFault, nullptr, nullptr);
    return result != SQLITE_ABORT && result != SQLITE_CORRUPT;
}

// An INSERT OR IGNORE that met a duplicate counts 0, and a SELECT leaves the count as it was.
int Database::Changes() const { return sqlite3_changes(Handle()); }
int64_t Database::LastId() const { return sqlite3_last_insert_rowid(Handle()); }

// IMMEDIATE takes the write lock at once, not at the first write. Transactions do not nest: a
// second BEGIN on the connection fails and throws.
Database::Transaction::Transaction(Database& database) : m_database(database) {
    if (sqlite3_exec(database.Handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(database.Handle());
}

Database::Transaction::~Transaction() {
    if (!m_done) sqlite3_exec(m_database.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    if (sqlite3_exec(m_database.Handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) Fail(m_database.Handle());
    // Set only after success, so a COMMIT that throws still leads to the rollback.
    m_done = true;
}

Query::~Query() { m_database.GiveBack(m_sql, m_statement); }

// Stop at the first false: another step would run the statement again from its start.
bool Query::Step() {
    const int result = sqlite3_step(m_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(m_database.Handle());
    return result == SQLITE_ROW;
}

// Columns count from 0, though parameters count from 1. A NULL reads as 0.
int64_t Query::Number(int column) const { return sqlite3_column_int64(m_statement, column); }

std::string Query::Bytes(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    // SQLite gives a null pointer for NULL and for an empty blob alike, so both read as an empty
    // string. The explicit length keeps zero bytes inside the data.
    return data ? std::string(data, sqlite3_column_bytes(m_statement, column)) : std::string();
}

void Query::Bind(int index, int64_t value) { sqlite3_bind_int64(m_statement, index, value); }

void Query::Bind(int index, const std::string& value) {
    // SQLite copies the bytes, since the caller's string may be a temporary that is gone before
    // Step. They are bound as a blob, which never equals a TEXT value in a comparison.
    sqlite3_bind_blob64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT);
}

}  // namespace tuvo
