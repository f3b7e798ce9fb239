#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Thrown by `KeyValueStore::Open` when another game runs on the same data folder.
class StoreInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's saved values. They are read and changed in memory; a commit writes the changed keys to the data
// folder in one transaction. Until it is opened the store lives in memory only.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;
    // What the player must hear of: a damaged store that the last good start's copy replaced, or that nothing could
    // replace, and a disk that refuses to save.
    enum class Trouble { Restored, StartedAfresh, CannotSave };

    static KeyValueStore& Instance();

    KeyValueStore();
    ~KeyValueStore();

    // Takes the folder for this process and loads it. A store that is missing or cannot be read gives way to the
    // copy made at the last good start; a damaged one is moved aside. A kill at any moment loses neither.
    void Open(const std::filesystem::path& folder);
    // Commits, lets the folder go and forgets every value.
    void Close();

    // A missing key, or one written as another kind, reads as the fallback.
    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    const Values& All() const { return m_values; }

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Asks for a commit at the end of this frame, so that a price and its goods reach the disk together.
    void Save() { m_saveRequested = true; }
    bool IsSaveRequested() const { return m_saveRequested; }
    void CommitIfRequested();
    // False when the disk refused; the changes then stay pending and the last saved state stays whole.
    bool Commit();

    // Tells the player about a damaged store or a disk that refuses. Writes to the terminal unless replaced.
    std::function<void(const std::string&)> Report;
    // The same troubles, oldest first, for the game to show; each is handed out once.
    std::vector<Trouble> TakeTroubles() { return std::exchange(m_troubles, {}); }
    // The player has seen that the game went on from the copy. Until then each start tells it again.
    void Told();

private:
    struct Disk;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Value value);
    void Restore(const std::string& why);
    void TakeUntold();
    void GoOnWithoutFile();
    void Rewrite();
    void ReportWriteFailure(const std::string& reason);

    Values m_values;
    std::set<std::string> m_changed;
    std::unique_ptr<Disk> m_disk;
    bool m_saveRequested = false;
    bool m_writesFailing = false;
    std::vector<Trouble> m_troubles;
    std::optional<Trouble> m_untold;
};

}  // namespace engine
