/*
 * Declares requests and answers for rankings, built around RankInfo, a list of users under a
 * RankType. The requests carry `mac`, and the one for mini-games adds a type and a score. An
 * answer's ranking is optional at two levels: `message` may be missing, and so may each ranking
 * inside it.
 */
#pragma once

#include "net/messages/Common.h"

// The main rankings and those of the mini-games.
namespace tuvo::Cmd {

// The values go on the wire, so a new one belongs at the end: put just before RANK_FANS, it would
// take 10 and move RANK_FANS to 11.
enum class RankType {
    RANK_LEVEL = 1,
    RANK_EGG,
    RANK_FLOWER,
    RANK_MINI_MOLE,
    RANK_MINI_BIRD,
    RANK_MINI_RACE,
    RANK_MINI_DOT,
    RANK_MINI_LINK,
    RANK_MINI_BUBBLE,
    RANK_FANS
};
// Has to follow the enum name for name, as a value it lacks is refused on reading and writing.
constexpr std::string_view EnumNames(RankType) {
    return "RANK_LEVEL=1 RANK_EGG RANK_FLOWER RANK_MINI_MOLE RANK_MINI_BIRD RANK_MINI_RACE RANK_MINI_DOT "
           "RANK_MINI_LINK RANK_MINI_BUBBLE RANK_FANS";
}

struct RankUserInfo {
    int rank = 0;
    Text name{};
    Text value{};
    int id = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct RankInfo {
    RankType type{};
    std::vector<RankUserInfo> lists{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct GetRankMainInfo {
    Text mac{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

// A ranking counts only when its own type matches its slot.
struct RankMainInfo {
    int myLevelRank = 0;
    int myEggRank = 0;
    int myEggNum = 0;
    int myFlowerRank = 0;
    int myFlowerNum = 0;
    std::optional<RankInfo> levelRankInfo{};
    std::optional<RankInfo> eggRankInfo{};
    std::optional<RankInfo> flowerRankInfo{};
    int myFansRank = 0;
    int myFansNum = 0;
    std::optional<RankInfo> fansRankInfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnRankMainInfo {
    Status status{};
    Text info{};
    std::optional<RankMainInfo> message{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct GetRankMiniGameInfo {
    Text mac{};
    // The serializer accepts any named RankType here, not just the RANK_MINI ones.
    RankType type{};
    int score = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct RankMiniGameInfo {
    int myGameRank = 0;
    int myGameNum = 0;
    std::optional<RankInfo> gameRankInfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnRankMiniGameInfo {
    Status status{};
    Text info{};
    std::optional<RankMiniGameInfo> message{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

}  // namespace tuvo::Cmd
