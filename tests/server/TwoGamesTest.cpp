
/*
 * Plays one story in four steps against a server that they share, where each step is a run of the
 * same OneGame test that picks its part by a number in the environment. What one step stores is
 * what a later one looks for: a follow is sent, noticed, returned and noticed in turn, so the
 * order of the steps matters. Within a step, requests go out through the game's own services,
 * while a wrapped HTTP client keeps the raw replies for the checks to decode.
 */
#include <cstdlib>
#include <mutex>

#include "core/Main.h"
#include "core/UserManager.h"
#include "net/GameNetwork.h"
#include "net/HttpLite.h"
#include "net/HttpProc.h"
#include "net/messages/Protocol.h"
#include "net/messages/Social.h"
#include "net/services/social/FriendMsgService.h"
#include "net/services/social/FriendSysService.h"
#include "support/GameFixture.h"
#include "support/OneServer.h"

// Two games, each in a process of its own, against one tuvo-server: they find, follow and notice each other.
namespace tuvo {
namespace {

constexpr const char* StepVariable = "TUVO_TWO_GAMES_STEP";
constexpr const char* ServerVariable = "TUVO_TWO_GAMES_SERVER";
// Kept as text for signing in and searching; OneGame turns both into int for comparison, so they
// must stay below 2147483648.
const std::string FirstGame = "1000000001";
const std::string SecondGame = "1000000002";

// One game of the two: it takes its part of the story from the environment.
class TwoGamesTest : public GameFixture {
protected:
    // The replies that the game's own services received, by command.
    struct Wire {
        std::mutex Mutex;
        std::map<std::string, std::vector<std::string>> Replies;
    };

    void Start(const std::string& me) {
        Options.Host.ServerUrl = std::getenv(ServerVariable);
        NewGame();
        // The player's own id, as a platform login gives it.
        Main::Instance->UserManager->SetUserId(me);
        // The client holds its own share of the record, so a reply that comes after the fixture is
        // gone still has a place to go.
        HttpLite::SetClient([wire = m_wire](const std::string& url, const std::string& body) {
            auto reply = HttpProc::Fetch(url, body);
            const std::lock_guard lock(wire->Mutex);
            // Keyed by what follows the server's address, such as "get_friend_list". A failed
            // fetch adds nothing.
            if (reply) wire->Replies[url.substr(GameNetwork::ServerUrl.size())].push_back(*reply);
            return reply;
        });
        ASSERT_EQ(Main::Instance->UserManager->GetUserId(), me);
    }

    template <class Reply>
    Reply LastReply(const std::string& path) {
        Wait(1);
        const std::lock_guard lock(m_wire->Mutex);
        // A path without replies gets an empty list here, so the check below covers it too.
        const auto& replies = m_wire->Replies[path];
        if (replies.empty()) throw std::runtime_error("no reply to " + path);
        return Protocol::ProtoBufDeserialize<Reply>(replies.back());
    }

    static FriendSysService& Friends() { return *Main::Instance->GameNetwork->FriendSysService; }

    std::vector<int> FriendIds() {
        Friends().RequestFriendInfo(5, false, false);
        const auto reply = LastReply<Cmd::ReturnFriendList>("get_friend_list");
        EXPECT_EQ(reply.status, Cmd::Status::MESSAGE);
        std::vector<int> ids;
        for (const auto& row : reply.friendInfo) ids.push_back(row.id);
        return ids;
    }

    std::vector<int> FollowersNoticed() {
        Main::Instance->GameNetwork->FriendMsgService->RequestMsg(false, false);
        std::vector<int> ids;
        // The temporary reply lives until the loop ends because msgs is a data member of it.
        for (const auto& notice : LastReply<Cmd::FriendMsgInfo>("get_notify").msgs) {
            if (notice.type == Cmd::FriendMsgType::F_FOLLOW) ids.push_back(notice.visitId);
        }
        return ids;
    }

    void FindAndFollow(const std::string& other) {
        Friends().RequestSearchFriend(other);
        const auto found = LastReply<Cmd::ReturnFriendInfo>("search_friend");
        // Must stop here on failure, as friendInfo is dereferenced next.
        ASSERT_EQ(found.status, Cmd::Status::SUCCESS);
        Friends().RequestAddFriend(found.friendInfo->id);
        EXPECT_EQ(LastReply<Cmd::Default_out>("follow_friend").status, Cmd::Status::SUCCESS);
    }

    std::shared_ptr<Wire> m_wire = std::make_shared<Wire>();
};

TEST_F(TwoGamesTest, OneGame) {
    const char* step = std::getenv(StepVariable);
    if (!step) GTEST_SKIP() << "one of the two games of TwoGamesTest.TheySeeEachOther";
    const int first = std::stoi(FirstGame), second = std::stoi(SecondGame);
    switch (std::stoi(step)) {
        case 1:
            Start(FirstGame);
            EXPECT_FALSE(FriendIds().empty());
            break;
        case 2:
            Start(SecondGame);
            FindAndFollow(FirstGame);
            EXPECT_THAT(FriendIds(), testing::Contains(first));
            break;
        case 3:
            Start(FirstGame);
            EXPECT_THAT(FollowersNoticed(), testing::Contains(second));
            FindAndFollow(SecondGame);
            EXPECT_THAT(FriendIds(), testing::Contains(second));
            break;
        case 4:
            Start(SecondGame);
            // Exactly two follow notices, the last from the first game; the other may be from
            // anyone.
            EXPECT_THAT(FollowersNoticed(), testing::ElementsAre(testing::_, first));
            // This step follows no one: the entry comes from the follow in step 2.
            EXPECT_THAT(FriendIds(), testing::Contains(first));
            break;
    }
}

TEST(TwoGames, TheySeeEachOtherAndTheirFollowsAsNotices) {
    // The 4 must match the cases in OneGame, since a step without a case would pass unchecked.
    PlayStepsOnOneServer("TwoGamesTest.OneGame", 4, StepVariable, ServerVariable);
}

}  // namespace
}  // namespace tuvo
