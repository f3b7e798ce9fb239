#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace tuvo {

// What the server remembers of its players, in one SQLite file. Every change is on disk when its call returns.
// Throws std::runtime_error when the database fails.
class PlayerStore {
public:
    // The encoded messages that a player keeps on the server.
    enum class Record { Account = 1, SignIn = 2, PetWorld = 3 };

    struct ShareVisits {
        int All = 0;
        int Today = 0;
        int New = 0;
    };

    explicit PlayerStore(const std::filesystem::path& file);

    // Creates the player on first sight.
    void Meet(int32_t player, int64_t now);
    std::optional<int64_t> FirstSeen(int32_t player);

    void Put(int32_t player, Record record, const std::string& bytes);
    std::optional<std::string> Get(int32_t player, Record record);

    // False when this player has used the code before.
    bool UseCode(int32_t player, const std::string& code);

    // A shared link counts once, however often it is opened.
    void AddShareVisit(int32_t player, int64_t link, int64_t now);
    // A visit is among the new ones in one answer only, because the game pays for every new one it is told of.
    ShareVisits TakeShareVisits(int32_t player, int64_t dayStart);

private:
    // False when the file is damaged; any other failure throws.
    bool Open(const std::filesystem::path& file);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace tuvo
