#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <tuple>

#include "engine/scene/Frame.h"
#include "engine/storage/StoreFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Held for as long as the folder is in use; the system lets go of it when the process dies.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : m_handle(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (m_handle < 0 || ::flock(m_handle, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        ::close(m_handle);
        throw StoreInUse(fmt::format("another game is already running on {}", folder.string()));
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (m_handle >= 0) ::close(m_handle);
    }

private:
    int m_handle;
};

// A link that leads nowhere is missing too; a folder in the file's place is not.
bool Missing(const fs::path& path) {
    std::error_code error;
    return fs::status(path, error).type() == fs::file_type::not_found;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::optional<KeyValueStore::Values> TryRead(const fs::path& path) {
    try {
        return StoreFile(path, StoreFile::Access::ReadOnly).Read();
    } catch (const StoreFileError&) {
        return std::nullopt;
    }
}

// Which file a path names and when it last changed, so that one deleted, replaced or cut short while the game runs
// can be told from the one that it wrote last.
using FileMark = std::tuple<dev_t, ino_t, off_t, std::int64_t, long>;

std::optional<FileMark> Mark(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileMark(status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

// Kept in a store that was put together from the copy, until the player has been told; so a start that ends before
// the message shows tells it again.
constexpr const char* UntoldKey = "KeyValueStore.Untold";

void CommitFrame() { KeyValueStore::Instance().CommitIfRequested(); }

[[maybe_unused]] const bool registered = Frame::AddSystem(Frame::Phase::Commit, &CommitFrame);

}  // namespace

struct KeyValueStore::Disk {
    explicit Disk(const fs::path& folder) : Lock(folder), Path(folder / "store.db"), Copy(folder / "store.good.db") {}

    void OpenFile() {
        File.emplace(Path, StoreFile::Access::ReadWrite);
        Written = Mark(Path);
    }

    FolderLock Lock;
    fs::path Path;
    fs::path Copy;
    std::optional<StoreFile> File;
    // The file that `File` has open, as this game last left it: only this game writes to it.
    std::optional<FileMark> Written;
    // A new file is to take the place of one that went while the game ran.
    bool Replacing = false;
    // The file was read but could not be opened for writing when the game started: each commit tries again.
    bool Reopening = false;
};

KeyValueStore& KeyValueStore::Instance() {
    // Never destroyed: other process-wide objects may still store values while the process ends.
    static auto* instance = new KeyValueStore;
    return *instance;
}

KeyValueStore::KeyValueStore() : Report([](const std::string& line) { fmt::print(stderr, "{}\n", line); }) {}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open(const fs::path& folder) {
    Close();
    std::error_code error;
    fs::create_directories(folder, error);
    m_disk = std::make_unique<Disk>(folder);
    try {
        // At every moment there is a store to go on from: the last commit, a restored one ready to take its place,
        // or the copy.
        if (Exists(StoreFile::Finished(m_disk->Path))) {
            StoreFile::MoveAside(m_disk->Path);
            StoreFile::Install(m_disk->Path);
        } else if (Missing(m_disk->Path)) {
            if (Exists(m_disk->Copy))
                Restore("was missing");
            else
                StoreFile::Replace(m_disk->Path, {});
        }
        try {
            m_disk->OpenFile();
            m_values = m_disk->File->Read();
        } catch (const StoreFileError& failure) {
            m_disk->File.reset();
            if (!failure.Damaged) throw;
            Restore("could not be read");
            m_disk->OpenFile();
            m_values = m_disk->File->Read();
        }
        TakeUntold();
        // Only a store that was read whole becomes the copy; one that came from the copy adds nothing to it.
        if (!m_untold && !m_values.empty()) StoreFile::Replace(m_disk->Copy, m_values);
    } catch (const StoreFileError& failure) {
        if (!m_disk->File) GoOnWithoutFile();
        ReportWriteFailure(failure.what());
    }
}

void KeyValueStore::Restore(const std::string& why) {
    const std::optional<Values> copy = TryRead(m_disk->Copy);
    Values restored = copy.value_or(Values{});
    const Trouble trouble = copy ? Trouble::Restored : Trouble::StartedAfresh;
    restored.insert_or_assign(UntoldKey, static_cast<int>(trouble));
    // The restored store is ready before the damaged one goes, so a kill in between loses neither.
    StoreFile::Prepare(m_disk->Path, restored);
    const fs::path aside = StoreFile::MoveAside(m_disk->Path);
    StoreFile::Install(m_disk->Path);
    Report(fmt::format("The saved game {}{}; {}.", why, aside.empty() ? "" : " and was moved to " + aside.string(),
                       copy ? "going on from the copy made at the last good start" : "starting a new game"));
}

void KeyValueStore::TakeUntold() {
    const auto untold = m_values.find(UntoldKey);
    if (untold == m_values.end()) return;
    const int* trouble = std::get_if<int>(&untold->second);
    m_untold =
        trouble && *trouble == static_cast<int>(Trouble::StartedAfresh) ? Trouble::StartedAfresh : Trouble::Restored;
    m_troubles.push_back(*m_untold);
    m_values.erase(untold);
}

// The file cannot be opened: a read-only disk may still read it, and otherwise the copy can.
void KeyValueStore::GoOnWithoutFile() {
    // A new game on a disk that cannot take its first store has lost nothing; the store is written whole as soon as
    // the disk takes it.
    if (Missing(m_disk->Path) && !Exists(m_disk->Copy)) {
        m_disk->Replacing = true;
        return;
    }
    // A read-only disk: the changes go to the same file once the disk can be written again.
    if (const std::optional<Values> read = TryRead(m_disk->Path)) {
        m_values = *read;
        m_disk->Reopening = true;
        return;
    }
    const std::optional<Values> copy = TryRead(m_disk->Copy);
    m_values = copy.value_or(Values{});
    m_troubles.push_back(copy ? Trouble::Restored : Trouble::StartedAfresh);
    Report(fmt::format("The saved game at {} cannot be opened; {}.", m_disk->Path.string(),
                       copy ? "going on from the copy made at the last good start" : "starting a new game"));
}

void KeyValueStore::Told() {
    if (std::exchange(m_untold, std::nullopt)) m_changed.insert(UntoldKey);
}

void KeyValueStore::Close() {
    Commit();
    m_disk.reset();
    m_values.clear();
    m_changed.clear();
    m_writesFailing = false;
    m_troubles.clear();
    m_untold.reset();
}

bool KeyValueStore::HasKey(const std::string& key) const { return m_values.contains(key); }

template <class T>
T KeyValueStore::Get(const std::string& key, const T& fallback) const {
    const auto found = m_values.find(key);
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int KeyValueStore::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }

float KeyValueStore::GetFloat(const std::string& key, float fallback) const { return Get(key, fallback); }

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void KeyValueStore::Set(const std::string& key, Value value) {
    const auto found = m_values.find(key);
    if (found != m_values.end() && found->second == value) return;
    m_values.insert_or_assign(key, std::move(value));
    m_changed.insert(key);
}

void KeyValueStore::SetInt(const std::string& key, int value) { Set(key, value); }

void KeyValueStore::SetFloat(const std::string& key, float value) { Set(key, value); }

void KeyValueStore::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void KeyValueStore::DeleteKey(const std::string& key) {
    if (m_values.erase(key)) m_changed.insert(key);
}

void KeyValueStore::DeleteAll() {
    Told();
    for (const auto& entry : m_values) m_changed.insert(entry.first);
    m_values.clear();
}

void KeyValueStore::CommitIfRequested() {
    if (m_saveRequested) Commit();
}

bool KeyValueStore::Commit() {
    m_saveRequested = false;
    if (!m_disk) {
        m_changed.clear();
        return true;
    }
    // The failure was told at the start; the disk may take the changes by now.
    if (m_disk->Reopening && !m_changed.empty()) {
        try {
            m_disk->OpenFile();
            m_disk->Reopening = false;
        } catch (const StoreFileError&) {
            m_disk->File.reset();
        }
    }
    // A store changed from outside is written anew even without changes of the game's own, since the open file
    // would put what it holds back into the damaged one as it closes.
    const bool touched = m_disk->Replacing || (m_disk->File && Mark(m_disk->Path) != m_disk->Written);
    if (m_changed.empty() && !touched) return true;
    // Without a file the failure was reported when the store was opened.
    if (!m_disk->File && !m_disk->Replacing) return false;
    try {
        if (touched) {
            Rewrite();
        } else {
            m_disk->File->Write(m_changed, m_values);
            m_disk->Written = Mark(m_disk->Path);
        }
    } catch (const StoreFileError& failure) {
        ReportWriteFailure(failure.what());
        return false;
    }
    m_writesFailing = false;
    m_changed.clear();
    return true;
}

// The store was deleted, replaced or changed by another program while the game ran: what the game holds goes whole to
// a new file in its place, as the open one would take the changes where no start finds them, or beside a damage.
void KeyValueStore::Rewrite() {
    m_disk->Replacing = true;
    m_disk->File.reset();
    // The log beside the path was the old file's, and read beside the new one it would spoil it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        fs::remove(m_disk->Path.string() + suffix, ignored);
    }
    std::error_code error;
    fs::create_directories(m_disk->Path.parent_path(), error);
    Values whole = m_values;
    if (m_untold) whole.insert_or_assign(UntoldKey, static_cast<int>(*m_untold));
    StoreFile::Replace(m_disk->Path, whole);
    m_disk->OpenFile();
    m_disk->Replacing = false;
}

// Saves are frequent, so a run of failures is reported once.
void KeyValueStore::ReportWriteFailure(const std::string& reason) {
    if (std::exchange(m_writesFailing, true)) return;
    m_troubles.push_back(Trouble::CannotSave);
    Report(fmt::format("The game cannot be saved to {}: {}.", m_disk->Path.string(), reason));
}

}  // namespace engine
