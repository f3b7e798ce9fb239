#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace tuvo {

// The server's one SQLite file, with the schema of every store. Throws std::runtime_error when it fails.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    ~Database();

    sqlite3* Handle() const { return m_database.get(); }
    // Rows that the last statement changed.
    int Changes() const;
    int64_t LastId() const;

    // One command's changes, kept all or none: whatever a failing command wrote is taken back.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database& m_database;
        bool m_done = false;
    };

private:
    friend class Query;

    // A statement is prepared once and used again, unless it is still in use.
    struct Prepared {
        sqlite3_stmt* Statement = nullptr;
        bool InUse = false;
    };
    sqlite3_stmt* Borrow(const char* sql) const;
    void GiveBack(const char* sql, sqlite3_stmt* statement) const;

    // False when the file is damaged; any other failure throws.
    bool Open(const std::filesystem::path& file);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
    // By the address of the statement's text, which is always a literal.
    mutable std::unordered_map<const char*, Prepared> m_prepared;
};

// One statement with its parameters bound; text is bound as a value, so it never becomes SQL.
class Query {
public:
    template <class... Values>
    Query(const Database& database, const char* sql, const Values&... values)
        : m_database(database), m_sql(sql), m_statement(database.Borrow(sql)) {
        int index = 0;
        (Bind(++index, values), ...);
    }
    Query(const Query&) = delete;
    ~Query();

    // True when it has yielded a row.
    bool Step();
    // Runs it through; for statements that yield nothing.
    void Run() { Step(); }

    int64_t Number(int column) const;
    std::string Bytes(int column) const;

private:
    void Bind(int index, int64_t value);
    void Bind(int index, int value) { Bind(index, static_cast<int64_t>(value)); }
    void Bind(int index, const std::string& value);

    const Database& m_database;
    const char* m_sql;
    sqlite3_stmt* m_statement;
};

}  // namespace tuvo
