#include <chrono>
#include <functional>
#include <future>
#include <set>
#include <tuple>

#include "net/messages/Account.h"
#include "net/messages/Mail.h"
#include "net/messages/MiniGames.h"
#include "net/messages/OnlineFarm.h"
#include "net/messages/PetWorld.h"
#include "net/messages/Protocol.h"
#include "net/messages/Ranks.h"
#include "net/messages/Social.h"
#include "net/messages/Travel.h"
#include "server/ServerFixture.h"

// Requests that the game would never send, but that are sound messages all the same.
namespace tuvo {
namespace {

using Cmd::Status;

using HostileTest = ServerFixture;

// One thread answers every player, so a command whose work grows faster than its list would keep them all waiting.
TEST_F(HostileTest, AnswersTheLongestListsAsFastAsItReadsThem) {
    Cmd::PetInfo world;
    world.roles = "";
    for (int land = 0; land < 60'000; ++land) world.farmInfo.push_back({land, true, Cmd::PetBuildInfo{1, "1"}});
    const std::string worldBackup = Protocol::ProtoBufSerialize(Cmd::UploadPetInfo{"7", world});
    Cmd::PetOpList steals{"8", 7};
    for (int land = 40'000; land-- > 0;) {
        steals.lists.push_back({Cmd::PetOpType::P_FARM, Cmd::PetLandInfo{land, true, Cmd::PetBuildInfo{1, "1"}}});
    }
    Cmd::StartGameChallenge challenge{"8", Cmd::MiniGameType::G_FRUIT, 5};
    challenge.friendIds.assign(100'000, 1001);

    const struct {
        const char* path;
        std::string body;
    } cases[] = {{"pet_bak", worldBackup},
                 {"pet_bak", worldBackup},
                 {"pet_op", Protocol::ProtoBufSerialize(steals)},
                 {"game_challenge", Protocol::ProtoBufSerialize(challenge)}};
    for (const auto& [path, body] : cases) {
        ASSERT_LT(body.size(), 1u << 20);
        const auto start = std::chrono::steady_clock::now();
        const auto reply = Fetch(path, body);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(reply) << path;
        EXPECT_NE(Protocol::ProtoBufDeserialize<Cmd::Default_out>(*reply).status, Status::FAILURE) << path;
        EXPECT_LT(took.count(), 1.5) << path;
    }
}

// A backup under a built-in friend's id, with slots of ids that no world of theirs has and all of them taken: their
// world is sown again when a newcomer's friend list looks at it, and what no built-in world has stays as it is.
TEST_F(HostileTest, ABuiltInFriendsWorldOfAnyShapeIsStillShown) {
    Cmd::PetInfo world;
    world.roles = "";
    for (const int land : {-1, 17, INT32_MIN, INT32_MAX}) {
        world.farmInfo.push_back({land, true, Cmd::PetBuildInfo{1, "1", 1}});
    }
    for (const int slot : {0, -1, 111'000, 111'099, INT32_MIN, INT32_MAX}) {
        world.pastureInfo.push_back({slot, true, Cmd::PetBuildInfo{1, "1", 1}});
    }
    ASSERT_EQ(Ask<Cmd::ReturnPetInfo>("pet_bak", Cmd::UploadPetInfo{"1001", world}).status, Status::SUCCESS);

    const auto friends = Ask<Cmd::ReturnFriendList>("get_friend_list", Cmd::GetFriendList{"7"});
    EXPECT_EQ(friends.status, Status::MESSAGE);
    const auto visit = Ask<Cmd::ReturnOtherInfo>("pet_visit", Cmd::GetVisitUserInfo{"7", 1001});
    ASSERT_EQ(visit.status, Status::MESSAGE);
    for (const Cmd::PetLandInfo& plot : visit.petInfo->farmInfo) {
        EXPECT_EQ(plot.build->stolenTimes, 0) << plot.id;
    }
    for (const Cmd::PetLandInfo& slot : visit.petInfo->pastureInfo) {
        EXPECT_EQ(slot.build->stolenTimes, 1) << slot.id;
    }
}

// Another player's id, oneself or nobody as the target, counts out of range and texts of every kind: each gets its
// answer, the server goes on answering, and the player they name is as they were.
TEST_F(HostileTest, RequestsAboutOthersOrNobodyLeaveEveryoneAsTheyWere) {
    const std::string odd[] = {std::string(100'000, 'x'),     "\x01\x1b[2J\n\r\t", "\xff\xfe\xc3", "' OR 1=1; --",
                               "\"); DROP TABLE players; --", "../../server.db"};
    // Player 7 with a world, a farm and an account; what a third player sees of them is compared at the end.
    Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7", Cmd::UserInfo{"小河马", "12"}});
    Cmd::PetInfo world;
    world.roles = "";
    world.farmInfo.push_back({0, true, Cmd::PetBuildInfo{994001, "1", 0, true}});
    Ask<Cmd::ReturnPetInfo>("pet_bak", Cmd::UploadPetInfo{"7", world});
    Cmd::FarmInfo farm{"7"};
    farm.lands.push_back({0, true, Cmd::CropInfo{994001, "1", {Cmd::CropBuff::Thirsty}}});
    Ask<Cmd::FarmServiceTime>("farm_bak", farm);
    const auto seenOf7 = [this] {
        return Fetch("pet_visit", Protocol::ProtoBufSerialize(Cmd::GetVisitUserInfo{"9", 7})).value() +
               Fetch("farm_visit", Protocol::ProtoBufSerialize(Cmd::VisitFarmInfo{"9", "7"})).value() +
               Fetch("search_friend", Protocol::ProtoBufSerialize(Cmd::SearchFriend{"7"})).value();
    };
    const std::string before = seenOf7();

    struct Case {
        const char* path;
        std::string body;
        std::optional<Status> status;  // nothing: any answer but a fault
    };
    std::vector<Case> cases;
    const auto add = [&](const char* path, const auto& request, std::optional<Status> status) {
        cases.push_back({path, Protocol::ProtoBufSerialize(request), status});
    };
    for (const int nobody : {0, -1, 8, INT32_MAX, INT32_MIN}) {
        add("follow_friend", Cmd::FollowFriend{"8", nobody}, Status::FAILURE);
        add("unfollow_friend", Cmd::UnfollowFriend{"8", nobody}, Status::FAILURE);
        add("visit_gift", Cmd::GiveGift{"8", nobody, Cmd::GiftType::GIFT_EGG}, Status::FAILURE);
        add("pet_op", Cmd::PetOpList{"8", nobody}, Status::FAILURE);
        add("farm_op", Cmd::FarmOpInfoList{"8", nobody}, Status::FAILURE);
        add("farm_visit", Cmd::VisitFarmInfo{"8", std::to_string(nobody == 8 ? 8 : INT32_MAX)}, Status::FAILURE);
        add("search_friend", Cmd::SearchFriend{std::to_string(nobody == 8 ? 9'999 : nobody)}, Status::FAILURE);
        add("upload_result", Cmd::UploadGameResult{"8", Cmd::MiniGameType::G_FRUIT, nobody, 7, nobody}, {});
        add("game_challenge", Cmd::StartGameChallenge{"8", Cmd::MiniGameType::G_FRUIT, nobody, {0, -1, 8, nobody}}, {});
        add("delivery/add_energy", Cmd::AddEnergy{"8", std::min(nobody, 0)}, Status::FAILURE);
        add("delivery/reward", Cmd::DeliveryReward{"8", nobody}, Status::FAILURE);
        add("get_fans_list", Cmd::GetFansList{"8", nobody, nobody, nobody}, Status::MESSAGE);
        add("sort_mini", Cmd::GetRankMiniGameInfo{"8", Cmd::RankType::RANK_MINI_MOLE, nobody}, Status::MESSAGE);
        add("pet_visit", Cmd::GetVisitUserInfo{"8", nobody, nobody}, {});
    }
    add("super_follow_friend ", Cmd::FollowFriends{"8", {0, -1, 8, 9'999, INT32_MAX, INT32_MIN}}, Status::SUCCESS);
    // What 7's game would not send: a crop that is not there, or another that is, as the visitor never saw it.
    Cmd::PetOpList steals{"8", 7};
    for (const auto& [land, crop, time] : {std::tuple{0, 994001, "2"}, {0, 994002, "1"}, {-1, 994001, "1"}}) {
        steals.lists.push_back({Cmd::PetOpType::P_FARM, Cmd::PetLandInfo{land, true, Cmd::PetBuildInfo{crop, time}}});
    }
    add("pet_op", steals, Status::SUCCESS);
    Cmd::FarmOpInfoList acts{"8", 7};
    for (const int land : {-1, 16, 17, INT32_MAX}) {
        acts.lists.push_back({Cmd::LandInfo{land, true, Cmd::CropInfo{994001, "1"}}, Cmd::FarmOpType::helpWater});
    }
    add("farm_op", acts, Status::SUCCESS);
    for (const std::string& text : odd) {
        add("search_friend", Cmd::SearchFriend{text}, Status::FAILURE);
        add("farm_visit", Cmd::VisitFarmInfo{"8", text}, Status::FAILURE);
        add("code_exchange", Cmd::ExchangeSend{"8", text}, Status::FAILURE);
        add("user_bak", Cmd::SetUserBak{"8", Cmd::UserInfo{text, text, -1, -1, text}}, Status::SUCCESS);
        add("signin", Cmd::SetSignin{"8", Cmd::SigninInfo{-1, text}}, {});
    }

    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.path) + " " + std::to_string(each.body.size()));
        const auto reply = Fetch(each.path, each.body);
        ASSERT_TRUE(reply);
        const auto status = Protocol::ProtoBufDeserialize<Cmd::NormalBoolRet>(*reply).status;
        if (each.status) {
            EXPECT_EQ(status, *each.status);
        }
    }
    EXPECT_EQ(seenOf7(), before);
    // Only the ids that were there are followed; nobody was made by being named.
    std::vector<int> followed;
    for (const auto& row : Ask<Cmd::ReturnFriendList>("get_friend_list", Cmd::GetFriendList{"8"}).friendInfo) {
        followed.push_back(row.id);
    }
    EXPECT_THAT(followed, testing::Each(testing::AllOf(testing::Ge(1001), testing::Le(1006))));
    EXPECT_EQ(Ask<Cmd::ReturnFriendInfo>("search_friend", Cmd::SearchFriend{"9999"}).status, Status::FAILURE);
}

// The server keeps what a player's game backs up, but shows others a name as the game lets one be given: the friends'
// rows, the notices and the ranks have room for that and no more.
TEST_F(HostileTest, OthersAreShownANameAsTheGameCouldHaveGivenIt) {
    const struct {
        std::string given, shown;
    } cases[] = {{"小河马", "小河马"},
                 {"一二三四五六七八九十", "一二三四五六七八九十"},
                 {std::string(100'000, 'x'), std::string(10, 'x')},
                 {"\x01\x1b[2J\n小河马\r\t", "[2J小河马"},
                 {"\u2028\u0085\x7f", ""}};
    NewNotices("7");
    int32_t player = 100;
    for (const auto& [given, shown] : cases) {
        const std::string mac = std::to_string(++player);
        Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{mac, Cmd::UserInfo{given, "0"}});
        EXPECT_EQ(Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{mac}).message->name, given);
        EXPECT_EQ(Ask<Cmd::ReturnFriendInfo>("search_friend", Cmd::SearchFriend{mac}).friendInfo->name, shown);
        Ask<Cmd::Default_out>("follow_friend", Cmd::FollowFriend{mac, 7});
        const auto notices = NewNotices("7");
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.back().name, shown);
    }
}

// What pays or takes, sent many times at once on connections of its own: it is done once, and a crop of the online
// farm is robbed by three of the fifty visitors who come at the same moment.
TEST_F(HostileTest, TheSameRequestSentFiftyTimesAtOnceCountsOnce) {
    Cmd::PetInfo world;
    world.roles = "";
    world.farmInfo.push_back({0, true, Cmd::PetBuildInfo{994001, "1", 0, true}});
    Ask<Cmd::ReturnPetInfo>("pet_bak", Cmd::UploadPetInfo{"7", world});
    Cmd::FarmInfo farm{"7"};
    farm.lands.push_back({0, true, Cmd::CropInfo{994001, "1"}});
    Ask<Cmd::FarmServiceTime>("farm_bak", farm);
    NewNotices("7");
    Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"8"});

    Cmd::PetOpList steal{"8", 7};
    steal.lists.push_back({Cmd::PetOpType::P_FARM, Cmd::PetLandInfo{0, true, Cmd::PetBuildInfo{994001, "1"}}});
    const auto many = [this](const std::function<std::string(int)>& path, const std::function<std::string(int)>& body) {
        std::vector<std::future<std::optional<std::string>>> replies;
        for (int each = 0; each < 50; ++each) {
            replies.push_back(std::async(std::launch::async, [=, this] { return Fetch(path(each), body(each)); }));
        }
        std::vector<std::string> bodies;
        for (auto& reply : replies) bodies.push_back(reply.get().value());
        return bodies;
    };
    const auto count = [](const std::vector<std::string>& replies, auto read) {
        return std::ranges::count_if(replies, read);
    };
    const auto stolen = many([](int) { return "pet_op"; }, [&](int) { return Protocol::ProtoBufSerialize(steal); });
    const auto codes = many([](int) { return "code_exchange"; },
                            [](int) {
                                return Protocol::ProtoBufSerialize(Cmd::ExchangeSend{"8", "picnic"});
                            });
    const auto mails = many([](int) { return "get_email_list"; },
                            [](int) {
                                return Protocol::ProtoBufSerialize(Cmd::GetEmail{"9", true});
                            });
    const auto robbers =
        many([](int) { return "farm_op"; },
             [](int each) {
                 Cmd::FarmOpInfoList act{std::to_string(100 + each), 7};
                 act.lists.push_back({Cmd::LandInfo{0, true, Cmd::CropInfo{994001, "1"}}, Cmd::FarmOpType::steal});
                 return Protocol::ProtoBufSerialize(act);
             });

    EXPECT_EQ(count(stolen,
                    [](const std::string& reply) {
                        return Protocol::ProtoBufDeserialize<Cmd::Default_out>(reply).status == Status::SUCCESS;
                    }),
              50);
    const auto notices = NewNotices("7");
    EXPECT_EQ(std::ranges::count(notices, Cmd::FriendMsgType::F_FARM, &Cmd::FriendMessage::type), 1);
    EXPECT_EQ(count(codes,
                    [](const std::string& reply) {
                        return Protocol::ProtoBufDeserialize<Cmd::ResultExchange>(reply).status == Status::SUCCESS;
                    }),
              1);
    std::set<std::string> handedOut;
    for (const std::string& reply : mails) {
        for (const auto& mail : Protocol::ProtoBufDeserialize<Cmd::ReturnEmailList>(reply).lists) {
            handedOut.insert(mail.mail_id.value_or(""));
        }
    }
    EXPECT_EQ(handedOut.size(), 1u);
    EXPECT_EQ(robbers.size(), 50u);
    EXPECT_EQ(Ask<Cmd::FarmMessageInfo>("farm_sms", Cmd::FarmMessageReqInfo{"7", true}).lists.size(), 3u);
    EXPECT_EQ(Ask<Cmd::ReturnFarmInfo>("farm_visit", Cmd::VisitFarmInfo{"9", "7"}).message->lands[0].crop->stolenTimes,
              3);
}

// A challenge's result tells its challenger the score that they sent, whatever the answer says it was: the answer's
// own score is the answerer's to tell.
TEST_F(HostileTest, AChallengeResultTellsTheChallengerTheScoreTheySent) {
    NewNotices("8");
    Ask<Cmd::Default_out>("game_challenge", Cmd::StartGameChallenge{"7", Cmd::MiniGameType::G_FRUIT, 40, {8}});
    Ask<Cmd::Default_out>("game_challenge", Cmd::StartGameChallenge{"7", Cmd::MiniGameType::G_FRUIT, 60, {8}});
    NewNotices("7");
    const struct { int claimed, told; } cases[] = {{60, 60}, {INT32_MIN, 40}};
    for (const auto& [claimed, told] : cases) {
        Ask<Cmd::Default_out>("upload_result", Cmd::UploadGameResult{"8", Cmd::MiniGameType::G_FRUIT, 55, 7, claimed});
        const auto notices = NewNotices("7");
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].jsonExtend, R"({"type":1,"my_score":)" + std::to_string(told) + R"(,"friend_score":55})");
    }
}

}  // namespace
}  // namespace tuvo
