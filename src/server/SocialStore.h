#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"

namespace tuvo {

// Who follows whom, the notices and mails waiting for each player, gifts received, best scores and open challenges.
class SocialStore {
public:
    enum class Gift { Egg = 1, Flower = 2 };

    struct Score {
        int32_t Player = 0;
        int Value = 0;
    };

    explicit SocialStore(Database& database) : m_database(database) {}

    // True when the follow is new.
    bool Follow(int32_t follower, int32_t followed, int64_t now);
    void Unfollow(int32_t follower, int32_t followed);
    std::vector<int32_t> Followed(int32_t follower);
    // Fans in id order, from the first whose id is above `after`.
    std::vector<int32_t> Fans(int32_t player, int32_t after, int count);
    int FansCount(int32_t player);
    // Players by their number of fans, most first.
    std::vector<Score> MostFans(int count);

    // The encoded notice shows once `due` has come.
    void Queue(int32_t player, int64_t due, const std::string& notice);
    // At most `most` notices, oldest first: those due that were never handed out, then those handed out last, each
    // again until `againFor` seconds have passed since it was first, as an answer may have been lost on its way.
    std::vector<std::string> TakeNotices(int32_t player, int64_t now, int most, int64_t againFor);
    // Drops every notice of the player that went out in an answer before.
    void DropHandedNotices(int32_t player);

    struct Mail {
        int64_t Id = 0;
        std::string Bytes;
    };
    void Post(int32_t player, const std::string& mail);
    // The player's mails, oldest first; they stay until dropped.
    std::vector<Mail> Mails(int32_t player, int most);
    void DropMail(int64_t id);
    // Remembers that the mail went out in an answer.
    void HandOut(int64_t id);
    // Drops every mail of the player that went out in an answer before.
    void DropHandedOut(int32_t player);

    void Give(int32_t player, Gift gift);
    // The kind of the gift that `giver` gave under `ask`, when it gave one.
    std::optional<int> GiftAsked(int32_t giver, const std::string& ask);
    void KeepGiftAsk(int32_t giver, const std::string& ask, int kind);
    int Received(int32_t player, Gift gift);
    std::vector<Score> MostReceived(Gift gift, int count);

    // A crop or a production of an outdoor world that a visitor took, by its area, land, kind and planting time: it
    // stays taken whatever the owner's devices back up before they hear of it.
    void MarkStolen(int32_t owner, int area, int land, int build, const std::string& plantTime);
    bool IsStolen(int32_t owner, int area, int land, int build, const std::string& plantTime);

    // Keeps the better score; `board` is a game's ranking.
    void Record(int32_t player, int board, int score);
    int Best(int32_t player, int board);
    std::vector<Score> Leaders(int board, int count);
    // Players above this one in the list of leaders: a better score, or the same one and a lower id.
    int Ahead(int board, int32_t player, int value);

    // False when the same challenge is open already.
    bool Challenge(int32_t challenger, int32_t target, int score);
    // Closes the open challenge of that score, or the oldest open one when none has it; the score of the one closed,
    // or nothing when none is open.
    std::optional<int> Answer(int32_t challenger, int32_t target, int score);

private:
    std::vector<Score> Scores(Query& query);

    Database& m_database;
};

}  // namespace tuvo
