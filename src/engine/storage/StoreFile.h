#pragma once

#include "engine/storage/KeyValueStore.h"

struct sqlite3;

namespace engine {

class StoreFileError : public std::runtime_error {
public:
    StoreFileError(const std::string& message, bool damaged) : std::runtime_error(message), Damaged(damaged) {}

    // The file's content is at fault, not the disk it lies on.
    bool Damaged;
};

// One SQLite file of keys and values. Every failure is a `StoreFileError`.
class StoreFile {
public:
    enum class Access { ReadWrite, ReadOnly, Create };

    // Throws for a file that cannot be read, or written unless `access` is ReadOnly.
    StoreFile(const std::filesystem::path& path, Access access);

    // Puts a complete new file at `path`, or leaves what was there.
    static void Replace(const std::filesystem::path& path, const KeyValueStore::Values& values);
    // Writes a complete new file for `path` beside it, on the disk, under the name that `Finished` gives. A file
    // of that name stands for a replacement that must be finished before `path` is read.
    static void Prepare(const std::filesystem::path& path, const KeyValueStore::Values& values);
    static std::filesystem::path Finished(const std::filesystem::path& path);
    // Renames the prepared file over `path`, and makes the rename last.
    static void Install(const std::filesystem::path& path);
    // Gives a damaged SQLite file and its side files a free name, and answers that; empty when there were none.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    KeyValueStore::Values Read();
    // Stores the given keys, and deletes those of them that `values` lacks: all or nothing.
    void Write(const std::set<std::string>& keys, const KeyValueStore::Values& values);

private:
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_db;
};

}  // namespace engine
