#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"

namespace tuvo {

// What the server remembers of its players: who they are and the records they upload. Every change is on disk when
// its call returns, or when the command's transaction ends.
class PlayerStore {
public:
    // The encoded messages that a player keeps on the server.
    // The day that a sign-in counted for is kept apart from the sign-in as it was asked.
    enum class Record { Account = 1, SignIn = 2, PetWorld = 3, Farm = 4, SignInDay = 5 };

    // The server's own players: friends that newcomers follow, and fans that follow newcomers.
    enum class BuiltIn { Friend = 1, Fan = 2 };

    struct ShareVisits {
        int All = 0;
        int Today = 0;
        int New = 0;
    };

    explicit PlayerStore(Database& database) : m_database(database) {}

    // Creates the player on first sight; true when it is new.
    bool Meet(int32_t player, int64_t now);
    std::optional<int64_t> FirstSeen(int32_t player);
    bool Exists(int32_t player) { return FirstSeen(player).has_value(); }

    void Put(int32_t player, Record record, const std::string& bytes);
    std::optional<std::string> Get(int32_t player, Record record);
    // Every player but `except` who has uploaded the record, in id order.
    std::vector<int32_t> Holders(Record record, int32_t except);

    void MarkBuiltIn(int32_t player, BuiltIn kind);
    std::optional<BuiltIn> BuiltInKind(int32_t player);
    std::vector<int32_t> BuiltIns(BuiltIn kind);
    std::vector<int32_t> All();

    // False when this player has used the code before. The ask that uses it is kept with it.
    bool UseCode(int32_t player, const std::string& code, const std::string& ask);
    // The name of the ask that used the code, when it had one.
    std::optional<std::string> CodeAsk(int32_t player, const std::string& code);
    // True the first time for a used code, and never once the player's codes have been settled.
    bool SettleCode(int32_t player, const std::string& code);
    void SettleCodes(int32_t player);

    // A shared link counts once, however often it is opened.
    void AddShareVisit(int32_t player, int64_t link, int64_t now);
    // A visit is among the new ones in one answer only, because the game pays for every new one it is told of.
    ShareVisits TakeShareVisits(int32_t player, int64_t dayStart);

private:
    std::vector<int32_t> Ids(Query& query);

    Database& m_database;
};

}  // namespace tuvo
