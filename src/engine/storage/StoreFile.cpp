#include "engine/storage/StoreFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

[[noreturn]] void Fail(sqlite3* db) {
    const int code = sqlite3_errcode(db);
    throw StoreFileError(sqlite3_errmsg(db), code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) Fail(db);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    void Bind(int index, int value) { sqlite3_bind_int(m_statement, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(m_statement, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    // True while there is a row; after the last one the statement is ready to run again.
    bool Step() {
        const int code = sqlite3_step(m_statement);
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) Fail(m_db);
        sqlite3_reset(m_statement);
        return false;
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_statement, column))) : "";
    }

    // SQLite keeps a float that is not a number as NULL, which reads back as 0.
    KeyValueStore::Value Value(int column) {
        switch (sqlite3_column_type(m_statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(m_statement, column);
            case SQLITE_TEXT: return Text(column);
            default: return static_cast<float>(sqlite3_column_double(m_statement, column));
        }
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// Reading as "immutable" needs no side files, which a read-only disk could not hold.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (unsigned char c : path.string()) uri += fmt::format("%{:02X}", c);
    return uri + "?immutable=1";
}

void SyncOrFail(const std::filesystem::path& path) {
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = handle >= 0 && ::fsync(handle) == 0;
    const int failure = errno;
    if (handle >= 0) ::close(handle);
    if (!synced) throw StoreFileError(fmt::format("cannot write {}: {}", path.string(), std::strerror(failure)), false);
}

// A rename outlasts a crash of the system only once its folder is on the disk.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) throw StoreFileError(error.message(), false);
    SyncOrFail(to.parent_path().empty() ? "." : to.parent_path());
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& path, Access access) : m_db(nullptr, sqlite3_close) {
    const bool readOnly = access == Access::ReadOnly;
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                               : SQLITE_OPEN_READWRITE | (access == Access::Create ? SQLITE_OPEN_CREATE : 0);
    const std::string name = readOnly ? ImmutableUri(path) : std::filesystem::absolute(path).string();
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    m_db.reset(db);
    if (code != SQLITE_OK) Fail(db);
    // On a read-only disk the file is opened for reading alone, and every write to it would fail.
    if (!readOnly && sqlite3_db_readonly(db, "main") == 1) {
        throw StoreFileError("the disk is read-only", false);
    }
    sqlite3_busy_timeout(db, 200);
    Execute("PRAGMA synchronous = NORMAL");
}

void StoreFile::Replace(const std::filesystem::path& path, const KeyValueStore::Values& values) {
    Prepare(path, values);
    Install(path);
}

std::filesystem::path StoreFile::Finished(const std::filesystem::path& path) { return path.string() + ".ready"; }

void StoreFile::Prepare(const std::filesystem::path& path, const KeyValueStore::Values& values) {
    const std::filesystem::path draft = path.string() + ".new";
    std::error_code error;
    std::filesystem::remove(draft, error);
    try {
        {
            StoreFile file(draft, Access::Create);
            file.Execute("PRAGMA journal_mode = OFF");
            file.Execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
            std::set<std::string> keys;
            for (const auto& entry : values) keys.insert(entry.first);
            file.Write(keys, values);
            // Saves come every few seconds; with a write-ahead log they do not hold up a frame.
            file.Execute("PRAGMA journal_mode = WAL");
        }
        // Without a journal nothing has made the file's content last yet.
        SyncOrFail(draft);
        Rename(draft, Finished(path));
    } catch (const StoreFileError&) {
        // A draft that a full disk cut short would keep the room that the store's own commits need.
        std::filesystem::remove(draft, error);
        throw;
    }
}

void StoreFile::Install(const std::filesystem::path& path) { Rename(Finished(path), path); }

std::filesystem::path StoreFile::MoveAside(const std::filesystem::path& path) {
    std::error_code error;
    std::string aside;
    int number = 0;
    // A name free for the side files too: one set aside alone, when its store was missing, must not be replaced.
    const auto taken = [&](const std::string& name) {
        return std::ranges::any_of(std::initializer_list<const char*>{"", "-wal", "-shm"}, [&](const char* suffix) {
            return std::filesystem::exists(std::filesystem::symlink_status(name + suffix, error));
        });
    };
    do aside = fmt::format("{}.damaged-{}", path.string(), ++number);
    while (taken(aside));

    bool moved = false;
    // The log goes first: read beside another file, it would spoil that one.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const std::string file = path.string() + suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) continue;
        Rename(file, aside + suffix);
        moved = true;
    }
    return moved ? std::filesystem::path(aside) : std::filesystem::path();
}

KeyValueStore::Values StoreFile::Read() {
    Statement check(m_db.get(), "PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw StoreFileError(check.Text(0), true);

    KeyValueStore::Values values;
    Statement select(m_db.get(), "SELECT key, value FROM prefs");
    while (select.Step()) values.emplace(select.Text(0), select.Value(1));
    return values;
}

void StoreFile::Write(const std::set<std::string>& keys, const KeyValueStore::Values& values) {
    Execute("BEGIN IMMEDIATE");
    try {
        Statement put(m_db.get(), "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        Statement erase(m_db.get(), "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement& statement = found == values.end() ? erase : put;
            statement.Bind(1, key);
            if (found != values.end()) std::visit([&](const auto& value) { put.Bind(2, value); }, found->second);
            statement.Step();
        }
        Execute("COMMIT");
    } catch (const StoreFileError&) {
        sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreFile::Execute(const char* sql) {
    if (sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(m_db.get());
}

}  // namespace engine
