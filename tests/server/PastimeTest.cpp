/*
 * Plays the part of several games talking to one server about rankings, score challenges and
 * travel, and checks the answers they get. Requests go through Ask, and what one player's request
 * causes is read back from the answers to another. Time passes when a test adds seconds to m_now,
 * which the server reads as its clock. Notices remembers what it has returned, so the order in
 * which a test reads them matters. The travel tests with photos and rewards run on a copy of the
 * content with small tables of their own.
 */
#include "engine/core/Files.h"
#include "engine/storage/Records.h"
#include "net/messages/Account.h"
#include "net/messages/MiniGames.h"
#include "net/messages/Ranks.h"
#include "net/messages/Social.h"
#include "net/messages/Travel.h"
#include "server/NoticeRecords.h"
#include "server/ServerFixture.h"

namespace tuvo {
namespace {

using Cmd::FriendMsgType;
using Cmd::RankType;
using Cmd::Status;

class PastimeTest : public ServerFixture {
protected:
    // Reading the notices here takes away those that wait for a newcomer, so that later counts
    // hold just what the test itself caused.
    void Meet(const char* player) {
        Ask<Cmd::Default_out>("init_data", Cmd::InitData{player});
        Notices(player);
    }

    // Returns the notices that this player was not given before in the test, even if the server
    // sends older ones again; an empty result means nothing new.
    std::vector<Cmd::FriendMessage> Notices(const char* player) { return NewNotices(player); }

    // Reports a score and returns the ranking that comes back. A score of 0 serves to look at the
    // ranking without changing a player's best.
    Cmd::RankMiniGameInfo MiniRank(const char* player, RankType type, int score) {
        const auto reply = Ask<Cmd::ReturnRankMiniGameInfo>("sort_mini", Cmd::GetRankMiniGameInfo{player, type, score});
        EXPECT_EQ(reply.status, Status::MESSAGE);
        return reply.message.value();
    }
};

TEST_F(PastimeTest, HomeRanksListGiftsAndFansWithOwnPlaces) {
    Meet("7");
    Meet("8");
    for (int egg = 0; egg < 3; ++egg) {
        // These gifts carry no name, so the three equal requests count as three eggs and not as
        // one asked again.
        Ask<Cmd::ReturnGiveGift>("visit_gift", Cmd::GiveGift{"7", 8, Cmd::GiftType::GIFT_EGG});
    }
    const auto reply = Ask<Cmd::ReturnRankMainInfo>("sort_home", Cmd::GetRankMainInfo{"8"});
    ASSERT_EQ(reply.status, Status::MESSAGE);
    const Cmd::RankMainInfo& ranks = reply.message.value();
    EXPECT_EQ(std::tuple(ranks.myEggRank, ranks.myEggNum), std::tuple(1, 3));
    // Nobody gave a flower here: the one counted is what a newcomer starts with.
    EXPECT_EQ(ranks.myFlowerNum, 1);
    EXPECT_GT(ranks.myFansNum, 20);
    EXPECT_GT(ranks.myFansRank, 0);
    EXPECT_GT(ranks.myLevelRank, 0);
    // The pointers lead into the reply above, which must outlive the loop. Each list is paired
    // with the type it has to carry.
    const std::pair<const std::optional<Cmd::RankInfo>*, RankType> lists[] = {
        {&ranks.levelRankInfo, RankType::RANK_LEVEL},
        {&ranks.eggRankInfo, RankType::RANK_EGG},
        {&ranks.flowerRankInfo, RankType::RANK_FLOWER},
        {&ranks.fansRankInfo, RankType::RANK_FANS}};
    for (const auto& [list, type] : lists) {
        ASSERT_TRUE(*list);
        EXPECT_EQ((*list)->type, type);
        ASSERT_FALSE((*list)->lists.empty());
        EXPECT_EQ((*list)->lists[0].rank, 1);
        EXPECT_GT((*list)->lists[0].id, 0);
        EXPECT_TRUE(ParseInt((*list)->lists[0].value.value()));
    }
    EXPECT_EQ(ranks.eggRankInfo->lists[0].id, 8);
    EXPECT_EQ(ranks.eggRankInfo->lists[0].value, "3");
}

TEST_F(PastimeTest, MiniGameRanksKeepEachPlayersBestPerGame) {
    // Without a score the player has no row, and the place is 0; real places start at 1.
    EXPECT_EQ(MiniRank("7", RankType::RANK_MINI_BIRD, 0).myGameRank, 0);
    MiniRank("7", RankType::RANK_MINI_BIRD, 30);
    MiniRank("8", RankType::RANK_MINI_BIRD, 50);
    const auto lower = MiniRank("7", RankType::RANK_MINI_BIRD, 10);
    // The 10 does not replace the 30, so player 7 stands second behind the 50 of player 8.
    EXPECT_EQ(std::tuple(lower.myGameRank, lower.myGameNum), std::tuple(2, 30));
    ASSERT_EQ(lower.gameRankInfo->type, RankType::RANK_MINI_BIRD);
    ASSERT_EQ(lower.gameRankInfo->lists.size(), 2u);
    EXPECT_EQ(lower.gameRankInfo->lists[0].id, 8);
    EXPECT_EQ(lower.gameRankInfo->lists[1].value, "30");
    EXPECT_TRUE(MiniRank("7", RankType::RANK_MINI_RACE, 0).gameRankInfo->lists.empty());
    // An egg ranking is no mini game's. The refusal still carries a message, but MiniRank cannot
    // be used because it expects the status MESSAGE.
    const auto wrong = Ask<Cmd::ReturnRankMiniGameInfo>("sort_mini", Cmd::GetRankMiniGameInfo{"7", RankType::RANK_EGG});
    EXPECT_EQ(wrong.status, Status::FAILURE);
    EXPECT_TRUE(wrong.message);
}

TEST_F(PastimeTest, EachPlayersOwnPlaceInAGamesRankingIsItsRowThroughTiesAndOvertakes) {
    // Checks that the place told to the player is the row where the list has that player's id.
    // Places count from 1 and rows from 0, so place 2 is lists[1]; the size check before it keeps
    // the index within the list, and a place of 0 must not be passed.
    const auto agrees = [&](const char* player, int score, int place) {
        const auto rank = MiniRank(player, RankType::RANK_MINI_BIRD, score);
        EXPECT_EQ(rank.myGameRank, place) << player;
        ASSERT_GE(rank.gameRankInfo->lists.size(), static_cast<size_t>(place)) << player;
        EXPECT_EQ(rank.gameRankInfo->lists[place - 1].id, std::stoi(player)) << player;
    };
    // Three tied players stand in the list by id, and each is told the row it has there.
    for (const char* player : {"9", "7", "8"}) MiniRank(player, RankType::RANK_MINI_BIRD, 40);
    // The score of 0 leaves the 40 standing, so asking does not disturb the tie.
    agrees("7", 0, 1);
    agrees("8", 0, 2);
    agrees("9", 0, 3);
    // The last one gains past the other two, and they move down a row.
    agrees("9", 41, 1);
    agrees("7", 0, 2);
    agrees("8", 0, 3);
}

TEST_F(PastimeTest, AChallengeIsAnsweredOnceWithTheScoresSwapped) {
    Meet("7");
    Meet("8");
    for (int repeat = 0; repeat < 2; ++repeat) {
        // Of the three ids, 8 is a known player, 7 is the challenger and 99 was never met. Sending
        // it twice must still leave one notice: Notices would return two equal ones from the same
        // answer as two.
        Ask<Cmd::Default_out>("game_challenge",
                              Cmd::StartGameChallenge{"7", Cmd::MiniGameType::G_FRUIT, 40, {8, 7, 99}});
    }
    const auto challenges = Notices("8");
    ASSERT_EQ(challenges.size(), 1u);
    EXPECT_EQ(std::tuple(challenges[0].type, challenges[0].visitId), std::tuple(FriendMsgType::F_CHALLENGE, 7));
    EXPECT_EQ(challenges[0].jsonExtend, R"({"type":1,"score":40})");

    // Player 8 reports an own score of 55 against the 40 of player 7. In the notice to 7 the sides
    // change: my_score is 40 and friend_score is 55.
    const Cmd::UploadGameResult result{"8", Cmd::MiniGameType::G_FRUIT, 55, 7, 40};
    for (int repeat = 0; repeat < 2; ++repeat) Ask<Cmd::Default_out>("upload_result", result);
    const auto results = Notices("7");
    // One notice covers two things: the second upload added nothing, and player 7 was not sent the
    // challenge that named 7 too.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::tuple(results[0].type, results[0].visitId), std::tuple(FriendMsgType::F_RESULT, 8));
    const auto scores = Records::FromJson<Notes::Result>(results[0].jsonExtend).value();
    EXPECT_EQ(std::tuple(scores.type, scores.my_score, scores.friend_score), std::tuple(1, 40, 55));

    // The best fruit score shows in the friend rows.
    Ask<Cmd::Default_out>("follow_friend", Cmd::FollowFriend{"7", 8});
    const auto rows = Ask<Cmd::ReturnFriendList>("get_friend_list", Cmd::GetFriendList{"7"}).friendInfo;
    // The list is searched by id because it also holds the built-in friends.
    const auto row = std::ranges::find(rows, 8, &Cmd::FriendInfo::id);
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->game_score, R"({"list":[{"type":1,"score":55}]})");
}

TEST_F(PastimeTest, ABuiltInFriendAnswersAChallengeLater) {
    Meet("7");
    Ask<Cmd::Default_out>("game_challenge", Cmd::StartGameChallenge{"7", Cmd::MiniGameType::G_FRUIT, 33, {1001}});
    // A challenge to nobody is accepted and must not bring a result of its own, so one result is
    // expected below.
    Ask<Cmd::Default_out>("game_challenge", Cmd::StartGameChallenge{"7", Cmd::MiniGameType::G_FRUIT, 33, {}});
    EXPECT_TRUE(Notices("7").empty());
    m_now += 600;
    const auto results = Notices("7");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::tuple(results[0].type, results[0].visitId), std::tuple(FriendMsgType::F_RESULT, 1001));
    EXPECT_EQ(Records::FromJson<Notes::Result>(results[0].jsonExtend).value().my_score, 33);
    // Answered, the challenge is closed: the same score sent again in a later game is answered again.
    Ask<Cmd::Default_out>("game_challenge", Cmd::StartGameChallenge{"7", Cmd::MiniGameType::G_FRUIT, 33, {1001}});
    m_now += 600;
    // The first result may come again in this answer, but Notices leaves it out, so the one
    // counted is new.
    EXPECT_EQ(Notices("7").size(), 1u);
}

TEST_F(PastimeTest, TravelSpendsEnergyOnNewPhotosAndRefillsEveryDay) {
    const auto data = [this] { return Ask<Cmd::ReturnDeliveryData>("delivery/init_data", Cmd::InitDeliveryData{"7"}); };
    const auto first = data();
    EXPECT_EQ(first.status, Status::SUCCESS);
    EXPECT_EQ(first.energy, 5);
    EXPECT_EQ(first.bonus_energy_time, "1900000000");
    EXPECT_EQ(first.reward_id, 0);

    EXPECT_EQ(Ask<Cmd::ReturnAddEnergy>("delivery/add_energy", Cmd::AddEnergy{"7", 3}).status, Status::SUCCESS);
    // A negative amount is refused and takes nothing away: 5 + 3 stays 8.
    EXPECT_EQ(Ask<Cmd::ReturnAddEnergy>("delivery/add_energy", Cmd::AddEnergy{"7", -3}).status, Status::FAILURE);
    EXPECT_EQ(data().energy, 8);

    // One second short of a day the bonus time has not moved. The next second completes 86,400,
    // and the time becomes 1900000000 + 86400 = 1900086400.
    m_now += 86'399;
    EXPECT_EQ(data().bonus_energy_time, "1900000000");
    m_now += 1;
    const auto next = data();
    EXPECT_EQ(next.bonus_energy_time, "1900086400");
    // The new day neither adds to an energy of 8 nor brings it down to the 5 of the start.
    EXPECT_EQ(next.energy, 8);
}

// Photos and rewards come from the travel tables, which get rows of their own here.
class TravelTablesTest : public PastimeTest {
protected:
    // Takes the place of the fixture's SetUp and does not call it, so the signal setting and the
    // server start are repeated here. The tables have to be replaced before the server starts on
    // the copy; the content in the source folder stays untouched.
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path content = fs::path(Build::SourceFolder) / "content";
        fs::create_directories(m_folder.Path() / "content");
        fs::copy(content / "server", m_folder.Path() / "content" / "server", fs::copy_options::recursive);
        fs::copy(content / "tables", m_folder.Path() / "content" / "tables", fs::copy_options::recursive);
        engine::Files::Write((m_folder.Path() / "content/tables/TravelPhotoTable.csv").string(),
                             "ID,RoleType,Name,Icon\n1,1,河边,a\n2,1,山上,b\n3,2,海边,c\n");
        // Claim names a reward by its ID: the one with ID 2 is refused at one photo and granted
        // once there are enough, and 3 follows it.
        engine::Files::Write((m_folder.Path() / "content/tables/TravelRewardTable.csv").string(),
                             "ID,Reward_ID,Reward_Num\n2,990001,100\n3,990004,5\n");
        // Writing to a connection that the other side has closed would otherwise end the whole
        // test process.
        std::signal(SIGPIPE, SIG_IGN);
        m_server.emplace(
            GameServer::Options{m_folder.Path(), m_folder.Path() / "content", {}, 0, [this] { return m_now.load(); }});
    }

    Cmd::TakePhoto Travel() { return Ask<Cmd::TakePhoto>("delivery/travel", Cmd::Travel{"7"}); }
    // The last argument is the name of the claim, by which a repeat is recognised; left empty, a
    // repeat is refused.
    Cmd::Status Claim(int threshold, const std::string& ask = "") {
        return Ask<Cmd::Default_out>("delivery/reward", Cmd::DeliveryReward{"7", threshold, ask}).status;
    }
};

TEST_F(TravelTablesTest, EachOutingBringsANewPhotoUntilAllAreThereAndEachRewardIsClaimedOnceInTurn) {
    EXPECT_EQ(Ask<Cmd::ReturnDeliveryData>("delivery/init_data", Cmd::InitDeliveryData{"7"}).total_photo_num, 3);
    std::set<std::string> photos;
    for (int outing = 0; outing < 3; ++outing) {
        const auto photo = Travel();
        ASSERT_EQ(photo.status, Status::SUCCESS);
        // A photo brought twice would leave the set short of the three ids expected below.
        photos.insert(photo.photo_info->photo_id.value());
        if (outing == 0) {
            EXPECT_EQ(Claim(2), Status::FAILURE);
        }
    }
    EXPECT_EQ(photos, (std::set<std::string>{"1", "2", "3"}));
    // Three photos are there, but the reward before this one has not been claimed yet.
    EXPECT_EQ(Claim(3), Status::FAILURE);
    EXPECT_EQ(Claim(2), Status::SUCCESS);
    EXPECT_EQ(Claim(2), Status::FAILURE);
    EXPECT_EQ(Claim(3), Status::SUCCESS);

    // With no new photo left an outing still succeeds and costs energy: of the 5 at the start
    // three are spent, these two use up the rest, and the sixth is refused.
    EXPECT_EQ(Travel().status, Status::SUCCESS);
    EXPECT_EQ(Travel().status, Status::SUCCESS);
    EXPECT_EQ(Travel().status, Status::FAILURE);
    const auto data = Ask<Cmd::ReturnDeliveryData>("delivery/init_data", Cmd::InitDeliveryData{"7"});
    EXPECT_EQ(std::tuple(data.energy, data.reward_id, data.my_photo_info.size()), std::tuple(0, 3, 3u));
}

// A claim whose answer was lost is asked again under its own name: granted again to it alone, and not to the claim of
// the account's other device, which may have been paid the reward already.
TEST_F(TravelTablesTest, AClaimAskedAgainIsGrantedOnlyToTheClaimThatWasGrantedIt) {
    for (int outing = 0; outing < 3; ++outing) ASSERT_EQ(Travel().status, Status::SUCCESS);
    ASSERT_EQ(Claim(2, "phone"), Status::SUCCESS);
    // The order matters, as each row builds on the claims granted before it: the first claim of 3
    // by the tablet is a new grant, the second a repeat.
    const std::tuple<int, const char*, Status> cases[] = {
        {2, "phone", Status::SUCCESS},   // the granted claim, asked again
        {2, "tablet", Status::FAILURE},  // the other device's claim, which never arrived
        {2, "", Status::FAILURE},        // a claim without a name, as ever
        {3, "tablet", Status::SUCCESS},  // the next reward is the tablet's to claim
        {3, "tablet", Status::SUCCESS},  // and again, its answer lost
        {3, "phone", Status::FAILURE},   // but not the phone's
        {2, "phone", Status::SUCCESS},   // each granted claim keeps its own reward
    };
    for (const auto& [threshold, ask, status] : cases) EXPECT_EQ(Claim(threshold, ask), status) << threshold << ask;
    // Restart keeps the folder with the server's records but uses the content of the source
    // folder, not the copy made in SetUp: what carries over is the granted claim.
    Restart();
    EXPECT_EQ(Claim(3, "tablet"), Status::SUCCESS);
}

}  // namespace
}  // namespace tuvo
