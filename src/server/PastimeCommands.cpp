/*
 * Answers the commands for leaderboards, fruit game challenges and the travel album. Scores go
 * from RankGame and UploadResult into the social store, and the boards are read back from there. A
 * challenge opened by StartChallenge is closed by the other player's UploadResult, or at once when
 * that friend is built in. The travel commands share one record for each player: each reads it,
 * with the same default for a newcomer, and on success puts it back whole.
 */
#include "engine/storage/Records.h"
#include "net/messages/Protocol.h"
#include "server/CommandHelpers.h"
#include "server/Commands.h"
#include "server/NoticeRecords.h"

// Ranks, the fruit game's challenges, and travel.
namespace tuvo {
namespace {

using BuiltIn = PlayerStore::BuiltIn;
using Cmd::FriendMsgType;
using Cmd::RankType;

// The longest board sent. Beyond it a player's egg, flower or fan rank is 0, while level and mini
// game ranks are still worked out.
constexpr int RankRows = 50;
constexpr int FruitGame = 1;
constexpr int64_t Day = 86'400;
// A built-in friend takes a while to play the challenge.
constexpr int64_t BuiltInAnswerDelay = 90;

Cmd::RankUserInfo Row(int rank, const Cmd::UserInfo& profile, int32_t id, int64_t value) {
    return {rank, profile.name, std::to_string(value), id};
}

}  // namespace

Cmd::ReturnRankMainInfo Commands::RankHomes(Caller caller, const Cmd::GetRankMainInfo&) {
    Cmd::RankMainInfo ranks;
    const auto rankOf = [](const std::vector<SocialStore::Score>& leaders, int32_t player) {
        // The first leader, at index 0, has rank 1; 0 means not among the leaders.
        const auto found = std::ranges::find(leaders, player, &SocialStore::Score::Player);
        return found == leaders.end() ? 0 : static_cast<int>(found - leaders.begin()) + 1;
    };
    const auto listOf = [this](RankType type, const std::vector<SocialStore::Score>& leaders) {
        Cmd::RankInfo list{type};
        for (const SocialStore::Score& score : leaders) {
            // Counted from the rows already there, so players with equal values still get
            // different ranks.
            const int rank = static_cast<int>(list.lists.size()) + 1;
            list.lists.push_back(Row(rank, Profile(score.Player), score.Player, score.Value));
        }
        return list;
    };

    // Levels: everyone who is known, by experience.
    std::vector<SocialStore::Score> levels;
    std::vector<std::pair<double, int32_t>> byExp;
    for (int32_t player : m_players.All()) {
        // Experience is held as text and must be compared as a number, or "9" would rank above
        // "10". Text that is no number counts as 0.
        byExp.emplace_back(ParseDouble(TextOf(Profile(player).exp)).value_or(0), player);
    }
    // Equal experience is settled by the lower id, so the order does not shift from one request to
    // the next.
    std::ranges::sort(byExp, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto& [exp, player] : byExp) {
        // Taken before the list is cut, so the 73rd player learns rank 73 though the board ends at
        // 50.
        if (player == caller.Id) ranks.myLevelRank = static_cast<int>(levels.size()) + 1;
        // The board shows the level, but the order comes from experience, so players of one level
        // are still ranked among themselves.
        levels.push_back({player, m_tables.LevelOf(exp)});
    }
    if (levels.size() > RankRows) levels.resize(RankRows);
    ranks.levelRankInfo = listOf(RankType::RANK_LEVEL, levels);

    const auto eggs = m_social.MostReceived(SocialStore::Gift::Egg, RankRows);
    const auto flowers = m_social.MostReceived(SocialStore::Gift::Flower, RankRows);
    const auto fans = m_social.MostFans(RankRows);
    ranks.myEggNum = m_social.Received(caller.Id, SocialStore::Gift::Egg);
    ranks.myFlowerNum = m_social.Received(caller.Id, SocialStore::Gift::Flower);
    ranks.myFansNum = m_social.FansCount(caller.Id);
    ranks.myEggRank = rankOf(eggs, caller.Id);
    ranks.myFlowerRank = rankOf(flowers, caller.Id);
    ranks.myFansRank = rankOf(fans, caller.Id);
    ranks.eggRankInfo = listOf(RankType::RANK_EGG, eggs);
    ranks.flowerRankInfo = listOf(RankType::RANK_FLOWER, flowers);
    ranks.fansRankInfo = listOf(RankType::RANK_FANS, fans);

    auto reply = ReplyWith<Cmd::ReturnRankMainInfo>(Status::MESSAGE);
    reply.message = std::move(ranks);
    return reply;
}

Cmd::ReturnRankMiniGameInfo Commands::RankGame(Caller caller, const Cmd::GetRankMiniGameInfo& request) {
    const int board = static_cast<int>(request.type);
    // The number is also the key under which scores are stored, so it is checked before anything
    // is recorded.
    if (board < static_cast<int>(RankType::RANK_MINI_MOLE) || board > static_cast<int>(RankType::RANK_MINI_BUBBLE)) {
        auto refused = ReplyWith<Cmd::ReturnRankMiniGameInfo>(Status::FAILURE, "没有这个排行榜");
        refused.message.emplace();
        return refused;
    }
    // Recorded first, so that the best score and the rank below take it into account. A score of 0
    // only asks for the board.
    if (request.score > 0) m_social.Record(caller.Id, board, request.score);
    Cmd::RankMiniGameInfo rank;
    rank.myGameNum = m_social.Best(caller.Id, board);
    // Three players ahead make rank 4; a player without a score has rank 0.
    rank.myGameRank = rank.myGameNum > 0 ? m_social.Ahead(board, caller.Id, rank.myGameNum) + 1 : 0;
    rank.gameRankInfo = Cmd::RankInfo{request.type};
    for (const SocialStore::Score& score : m_social.Leaders(board, RankRows)) {
        const int place = static_cast<int>(rank.gameRankInfo->lists.size()) + 1;
        rank.gameRankInfo->lists.push_back(Row(place, Profile(score.Player), score.Player, score.Value));
    }
    auto reply = ReplyWith<Cmd::ReturnRankMiniGameInfo>(Status::MESSAGE);
    reply.message = std::move(rank);
    return reply;
}

Cmd::Default_out Commands::UploadResult(Caller caller, const Cmd::UploadGameResult& request) {
    // The score counts for the board whether or not it answers a challenge.
    if (request.my_score > 0) m_social.Record(caller.Id, FruitGame, request.my_score);
    // A result answers one open challenge, so a result sent twice is announced once. The challenger is told the score
    // that they sent, which the answer only names.
    const auto challenged =
        request.friendId > 0 ? m_social.Answer(request.friendId, caller.Id, request.friend_score) : std::nullopt;
    if (challenged) {
        // Written from the challenger's side: if they set 300 and the caller reached 250, my_score
        // is 300 and friend_score 250.
        const Notes::Result result{FruitGame, *challenged, request.my_score};
        Notify(request.friendId, caller.Id, FriendMsgType::F_RESULT, caller.Now, Records::ToJson(result));
    }
    return ReplyWith<Cmd::Default_out>(Status::SUCCESS);
}

Cmd::Default_out Commands::StartChallenge(Caller caller, const Cmd::StartGameChallenge& request) {
    // Each friend once, however often the list names them.
    std::set<int32_t> challenged;
    for (int32_t target : request.friendIds) {
        // The caller and unknown players are passed over silently; the reply is a success all the
        // same.
        if (!challenged.insert(target).second || target == caller.Id || !m_players.Exists(target)) continue;
        if (!m_social.Challenge(caller.Id, target, request.score)) continue;
        Notify(target, caller.Id, FriendMsgType::F_CHALLENGE, caller.Now,
               Records::ToJson(Notes::Score{FruitGame, request.score}));
        // A real player gets only the challenge and answers it later through UploadResult.
        if (m_players.BuiltInKind(target) != BuiltIn::Friend) continue;
        // A built-in friend plays it at once and reports back a little later, which closes it: an open one would
        // keep the same score sent again from ever being answered.
        m_social.Answer(caller.Id, target, request.score);
        // This notice goes to the caller, so my_score is the caller's own score and friend_score
        // the best one stored for the built-in friend.
        const Notes::Result result{FruitGame, request.score, m_social.Best(target, FruitGame)};
        Notify(caller.Id, target, FriendMsgType::F_RESULT, caller.Now, Records::ToJson(result), BuiltInAnswerDelay);
    }
    return ReplyWith<Cmd::Default_out>(Status::SUCCESS);
}

Cmd::ReturnDeliveryData Commands::TravelData(Caller caller, const Cmd::InitDeliveryData&) {
    auto travel = m_pastimes.TravelOf(caller.Id).value_or(PastimeStore::Travel{TravelEnergy, caller.Now, 0});
    // The game counts down to the next free energy and asks again when it is due.
    if (caller.Now - travel.BonusStart >= Day) {
        // A refill lifts the energy to TravelEnergy and never lowers it, so a larger amount gained
        // through AddEnergy is kept.
        travel.Energy = std::max(travel.Energy, TravelEnergy);
        // Counted from now, not from when it was due, so three days away bring one refill, not
        // three.
        travel.BonusStart = caller.Now;
    }
    // Stored even when nothing changed: a newcomer's countdown would otherwise start afresh at
    // every call and never come due.
    m_pastimes.Put(caller.Id, travel);

    auto reply = ReplyWith<Cmd::ReturnDeliveryData>(Status::SUCCESS);
    reply.energy = travel.Energy;
    reply.bonus_energy_time = std::to_string(travel.BonusStart);
    reply.reward_id = travel.Reward;
    for (int photo : m_pastimes.Photos(caller.Id)) reply.my_photo_info.push_back({std::to_string(photo)});
    int last = 0;
    // Ends as the ID of the table's last row, or 0 when the table is empty.
    for (const TravelRewardTable& reward : m_tables.Rewards) last = reward.ID;
    reply.total_photo_num = last;
    return reply;
}

Cmd::TakePhoto Commands::GoTravelling(Caller caller, const Cmd::Travel&) {
    auto travel = m_pastimes.TravelOf(caller.Id).value_or(PastimeStore::Travel{TravelEnergy, caller.Now, 0});
    if (travel.Energy <= 0) return ReplyWith<Cmd::TakePhoto>(Status::FAILURE, "体力用完啦，明天再来吧");
    const std::set<int> owned = m_pastimes.Photos(caller.Id);
    std::vector<int> fresh, all;
    for (const TravelPhotoTable& photo : m_tables.Photos) {
        all.push_back(photo.ID);
        if (!owned.contains(photo.ID)) fresh.push_back(photo.ID);
    }
    // Photos not yet owned come first: with 1, 2 and 3 in the table and 1 and 3 owned, only 2 can
    // be drawn. Once all are owned, any may come again.
    const std::vector<int>& choices = fresh.empty() ? all : fresh;
    // Must stand before the draw, since size() - 1 would wrap around on an empty list.
    if (choices.empty()) return ReplyWith<Cmd::TakePhoto>(Status::FAILURE, "这里还没有可以拍的照片");
    const int photo = choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(m_random)];
    // Energy is spent only after both refusals are behind, so a failed trip costs nothing.
    --travel.Energy;
    m_pastimes.Put(caller.Id, travel);
    m_pastimes.AddPhoto(caller.Id, photo);
    auto reply = ReplyWith<Cmd::TakePhoto>(Status::SUCCESS);
    reply.photo_info = Cmd::PhotoInfo{std::to_string(photo)};
    return reply;
}

Cmd::ReturnAddEnergy Commands::AddEnergy(Caller caller, const Cmd::AddEnergy& request) {
    if (request.num <= 0) return ReplyWith<Cmd::ReturnAddEnergy>(Status::FAILURE, "体力数量不对");
    auto travel = m_pastimes.TravelOf(caller.Id).value_or(PastimeStore::Travel{TravelEnergy, caller.Now, 0});
    // Added in 64 bits and then capped, because the sum could overflow an int: 2,147,483,000 plus
    // 1,000 gives 2,147,483,647.
    travel.Energy = static_cast<int>(std::min<int64_t>(int64_t{travel.Energy} + request.num, INT32_MAX));
    m_pastimes.Put(caller.Id, travel);
    return ReplyWith<Cmd::ReturnAddEnergy>(Status::SUCCESS);
}

Cmd::Default_out Commands::ClaimReward(Caller caller, const Cmd::DeliveryReward& request) {
    auto travel = m_pastimes.TravelOf(caller.Id).value_or(PastimeStore::Travel{TravelEnergy, caller.Now, 0});
    // The game pays on every SUCCESS, so only the next threshold, once reached, is granted, and only once.
    const TravelRewardTable* next = nullptr;
    // Relies on the table's rows rising by ID: with thresholds 5, 10 and 15 and reward 5 already
    // taken, the next is 10.
    for (const TravelRewardTable& reward : m_tables.Rewards) {
        if (reward.ID > travel.Reward) {
            next = &reward;
            break;
        }
    }
    // A claim asked again, its answer lost, is granted again, as it was, to that claim alone: the account's other
    // device may have claimed the same reward meanwhile, and been paid it.
    if (!request.ask.empty() && request.reward_id > 0 && request.reward_id <= travel.Reward) {
        // The ask stored with the grant tells a repeated claim from a new one: the same text gets
        // the same success, another is told that the reward is gone.
        const bool granted = m_pastimes.RewardClaim(caller.Id, request.reward_id) == request.ask;
        return granted ? ReplyWith<Cmd::Default_out>(Status::SUCCESS)
                       : ReplyWith<Cmd::Default_out>(Status::FAILURE, "这个奖励已经领过啦");
    }
    const int photos = static_cast<int>(m_pastimes.Photos(caller.Id).size());
    // A reward's ID is also the number of photos it needs, so reward 10 takes ten photos. Asking
    // for a later reward ahead of the next one is refused.
    if (!next || next->ID != request.reward_id || photos < next->ID) {
        return ReplyWith<Cmd::Default_out>(Status::FAILURE, "还不能领取这个奖励");
    }
    travel.Reward = next->ID;
    m_pastimes.Put(caller.Id, travel);
    // Kept for the repeat check above. An empty ask is stored too but never matches there, because
    // that check requires one.
    m_pastimes.KeepRewardClaim(caller.Id, next->ID, request.ask);
    return ReplyWith<Cmd::Default_out>(Status::SUCCESS);
}

}  // namespace tuvo
