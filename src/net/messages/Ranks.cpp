/*
 * Assigns wire numbers to the ranking messages for both writing and reading. A RankInfo sits in a
 * named slot of RankMainInfo or RankMiniGameInfo, which the matching Return message wraps with a
 * status. Fields are written in the order listed, but reading finds them by number and takes them
 * in any order.
 */
#include "net/messages/Ranks.h"

#include "engine/core/Fields.h"

namespace tuvo::Cmd {

void RankUserInfo::Describe(engine::Fields& fields) {
    fields.Add("rank", rank, 1).Add("name", name, 2).Add("value", value, 3).Optional("id", id, 4).Keep(unknown);
}

// `type` is written even at 0, where it throws, so a ranking cannot be sent without one.
void RankInfo::Describe(engine::Fields& fields) { fields.Add("type", type, 1).Add("lists", lists, 2).Keep(unknown); }

void GetRankMainInfo::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Keep(unknown); }

// A slot left empty writes nothing, and a ranking's type is not compared with its slot here.
void RankMainInfo::Describe(engine::Fields& fields) {
    fields.Add("myLevelRank", myLevelRank, 1)
        .Add("myEggRank", myEggRank, 2)
        .Add("myEggNum", myEggNum, 3)
        .Add("myFlowerRank", myFlowerRank, 4)
        .Add("myFlowerNum", myFlowerNum, 5)
        .Add("levelRankInfo", levelRankInfo, 6)
        .Add("eggRankInfo", eggRankInfo, 7)
        .Add("flowerRankInfo", flowerRankInfo, 8)
        .Optional("myFansRank", myFansRank, 9)
        .Optional("myFansNum", myFansNum, 10)
        .Add("fansRankInfo", fansRankInfo, 11)
        .Keep(unknown);
}

void ReturnRankMainInfo::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("message", message, 3).Keep(unknown);
}

void GetRankMiniGameInfo::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("type", type, 2).Add("score", score, 3).Keep(unknown);
}

void RankMiniGameInfo::Describe(engine::Fields& fields) {
    fields.Add("myGameRank", myGameRank, 1)
        .Add("myGameNum", myGameNum, 2)
        .Add("gameRankInfo", gameRankInfo, 3)
        .Keep(unknown);
}

void ReturnRankMiniGameInfo::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("message", message, 3).Keep(unknown);
}

}  // namespace tuvo::Cmd
