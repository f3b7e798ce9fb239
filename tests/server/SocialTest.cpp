#include "data/tables/ItemTables.h"
#include "data/tables/TableDataDict.h"
#include "engine/core/Files.h"
#include "engine/storage/Records.h"
#include "net/messages/Account.h"
#include "net/messages/JsonSerialization.h"
#include "net/messages/Mail.h"
#include "net/messages/MiniGames.h"
#include "net/messages/Social.h"
#include "server/NoticeRecords.h"
#include "server/ServerFixture.h"

#include <set>
#include <thread>

namespace tuvo {
namespace {

using Cmd::FriendMsgType;
using Cmd::Status;
using testing::ElementsAre;
using testing::Field;

constexpr int FirstFriend = 1001;

class SocialTest : public ServerFixture {
protected:
    // Makes the player known and takes away what a newcomer finds waiting.
    void Meet(const char* player) {
        Ask<Cmd::Default_out>("init_data", Cmd::InitData{player});
        NewNotices(player);
        Ask<Cmd::ReturnEmailList>("get_email_list", Cmd::GetEmail{player, true});
    }

    std::vector<Cmd::FriendMessage> Notices(const char* player) {
        const auto reply = Ask<Cmd::FriendMsgInfo>("get_notify", Cmd::RequestFriendMsg{player, true});
        EXPECT_EQ(reply.status, Status::MESSAGE);
        return Fresh(std::string("notices of ") + player, reply.msgs);
    }

    std::vector<int> FriendIds(const char* player) {
        const auto reply = Ask<Cmd::ReturnFriendList>("get_friend_list", Cmd::GetFriendList{player});
        EXPECT_EQ(reply.status, Status::MESSAGE);
        std::vector<int> ids;
        for (const auto& row : reply.friendInfo) ids.push_back(row.id);
        return ids;
    }

    Cmd::ReturnOtherInfo Visit(const char* player, int host, int type = 0) {
        return Ask<Cmd::ReturnOtherInfo>("pet_visit", Cmd::GetVisitUserInfo{player, host, type});
    }
};

TEST_F(SocialTest, ANewcomerFindsFriendsFansAMailAndNoticesWaitingOnce) {
    const auto friends = Ask<Cmd::ReturnFriendList>("get_friend_list", Cmd::GetFriendList{"7"});
    ASSERT_EQ(friends.status, Status::MESSAGE);
    ASSERT_GE(friends.friendInfo.size(), 6u);
    for (const Cmd::FriendInfo& row : friends.friendInfo) {
        EXPECT_TRUE(row.is_npc) << row.id;
        EXPECT_TRUE(row.stolenFlag) << row.id;
        const auto scores = Records::FromJson<Notes::Scores>(row.game_score);
        ASSERT_TRUE(scores && !scores->list.empty()) << row.game_score;
        EXPECT_EQ(scores->list[0].type, 1);
        EXPECT_GT(scores->list[0].score, 0);
    }
    EXPECT_GT(friends.myFansNum, 20);
    EXPECT_EQ(std::tuple(friends.myEggNum, friends.myFlowerNum), std::tuple(0, 1));

    const auto mail = Ask<Cmd::ReturnEmailList>("get_email_list", Cmd::GetEmail{"7", true});
    EXPECT_EQ(mail.status, Status::SUCCESS);
    ASSERT_EQ(mail.lists.size(), 1u);
    EXPECT_FALSE(mail.lists[0].bonusExtra.empty());
    EXPECT_TRUE(mail.lists[0].mail_id);

    const auto notices = Notices("7");
    EXPECT_THAT(notices, ElementsAre(Field(&Cmd::FriendMessage::type, FriendMsgType::F_FOLLOW),
                                     Field(&Cmd::FriendMessage::type, FriendMsgType::F_FLOWER),
                                     Field(&Cmd::FriendMessage::type, FriendMsgType::F_CHALLENGE)));
    for (const auto& notice : notices) {
        EXPECT_EQ(notice.time, "1900000000");
        EXPECT_GT(notice.visitId, 0);
        EXPECT_FALSE(notice.name.value_or("").empty());
        EXPECT_GT(notice.userHead, 0);
        EXPECT_FALSE(notice.exp.empty());
    }
    EXPECT_EQ(Records::FromJson<Notes::Score>(notices[2].jsonExtend).value().type, 1);

    // A game takes each notice once, and a restart brings back neither them nor a second welcome.
    Restart();
    EXPECT_TRUE(Notices("7").empty());
    const auto again = Ask<Cmd::ReturnEmailList>("get_email_list", Cmd::GetEmail{"7", true});
    ASSERT_EQ(again.lists.size(), 1u);
    EXPECT_EQ(again.lists[0].mail_id, mail.lists[0].mail_id);
    EXPECT_EQ(FriendIds("7").size(), friends.friendInfo.size());
}

// Nothing tells the server that its answer arrived, so a mail whose answer was lost comes again at the next ask, under
// the same id that the game takes once, until the mail expires.
TEST_F(SocialTest, AMailIsHandedOutUnderItsIdAtEveryAskUntilItExpires) {
    const auto ids = [this] {
        std::vector<std::string> ids;
        for (const auto& mail : Ask<Cmd::ReturnEmailList>("get_email_list", Cmd::GetEmail{"7", true}).lists) {
            ids.push_back(mail.mail_id.value_or(""));
        }
        return ids;
    };
    const auto first = ids();
    ASSERT_EQ(first.size(), 1u);
    m_now += 29 * 86'400;
    EXPECT_EQ(ids(), first);
    m_now += 86'400;
    EXPECT_TRUE(ids().empty());
    EXPECT_TRUE(ids().empty());
}

// A game of an earlier build asks without saying that it takes each item once, and takes every mail and notice it is
// handed as new: it is handed each once, or a welcome claimed and deleted would come back to be paid again.
TEST_F(SocialTest, AnOlderGameIsHandedEachMailAndNoticeOnce) {
    const auto mails = [this](bool again) {
        return Ask<Cmd::ReturnEmailList>("get_email_list", Cmd::GetEmail{"7", again}).lists.size();
    };
    const auto notices = [this](bool again) {
        return Ask<Cmd::FriendMsgInfo>("get_notify", Cmd::RequestFriendMsg{"7", again}).msgs.size();
    };
    EXPECT_EQ(mails(false), 1u);
    EXPECT_EQ(mails(false), 0u);
    EXPECT_EQ(notices(false), 3u);
    EXPECT_EQ(notices(false), 0u);
    Meet("8");
    Ask<Cmd::ReturnGiveGift>("visit_gift", Cmd::GiveGift{"8", 7, Cmd::GiftType::GIFT_EGG});
    EXPECT_EQ(notices(false), 1u);
    EXPECT_EQ(notices(false), 0u);
    // The game updated goes on from there, with nothing of before handed out again.
    EXPECT_EQ(mails(true), 0u);
    EXPECT_EQ(notices(true), 0u);
}

// A new install of the account, or another device, asks for the account's copy with an empty box: the mails handed
// out before then were the other install's to take, and do not pay again; one not yet handed out still comes.
TEST_F(SocialTest, AnInstallThatBeginsOnTheAccountIsNotHandedTheMailsOfTheOnesBefore) {
    const auto mails = [this](const char* player) {
        return Ask<Cmd::ReturnEmailList>("get_email_list", Cmd::GetEmail{player, true}).lists.size();
    };
    const auto begin = [this](const char* player) { Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{player}); };
    ASSERT_EQ(mails("7"), 1u);
    // A backup is no beginning.
    Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7", Cmd::UserInfo{}});
    EXPECT_EQ(mails("7"), 1u);
    begin("7");
    EXPECT_EQ(mails("7"), 0u);
    Restart();
    EXPECT_EQ(mails("7"), 0u);

    // A newcomer's first ask may be for its copy, and its welcome is still to come, at every ask until it is taken.
    begin("8");
    begin("8");
    EXPECT_EQ(mails("8"), 1u);
    EXPECT_EQ(mails("8"), 1u);
    begin("8");
    EXPECT_EQ(mails("8"), 0u);
}

// Nothing tells the server that its answer arrived, so each notice goes again with every answer for a week after it was
// first handed out, the last handed out first, and never in the place of one not handed out yet.
TEST_F(SocialTest, ANoticeGoesAgainWithEachAnswerForAWeekAndNeverInThePlaceOfANewOne) {
    const auto givers = [this] {
        std::multiset<int> ids;
        for (const auto& notice : Ask<Cmd::FriendMsgInfo>("get_notify", Cmd::RequestFriendMsg{"7", true}).msgs) {
            ids.insert(notice.visitId);
        }
        return ids;
    };
    const auto welcome = givers();
    ASSERT_EQ(welcome.size(), 3u);
    m_now += 86'400;
    EXPECT_EQ(givers(), welcome);

    for (int giver = 8; giver < 128; ++giver) {
        const std::string id = std::to_string(giver);
        Meet(id.c_str());
        Ask<Cmd::ReturnGiveGift>("visit_gift", Cmd::GiveGift{id, 7, Cmd::GiftType::GIFT_FLOWER});
    }
    const auto first = givers();
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(std::tuple(*first.begin(), *first.rbegin()), std::tuple(8, 107));
    const auto second = givers();
    ASSERT_EQ(second.size(), 100u);
    for (int giver = 28; giver < 128; ++giver) EXPECT_EQ(second.count(giver), 1u) << giver;

    m_now += 6 * 86'400;
    const auto later = givers();
    EXPECT_EQ(later.size(), 100u) << "a week after the welcome, not after the flowers";
    EXPECT_LT(*later.rbegin(), FirstFriend);
    m_now += 86'400;
    EXPECT_TRUE(givers().empty());
}

// A new install of the account, or another device, asks for the account's copy with an empty store: the notices handed
// out before then were the other install's to take, and one not yet handed out still comes.
TEST_F(SocialTest, AnInstallThatBeginsOnTheAccountIsNotHandedTheNoticesOfTheOnesBefore) {
    const auto notices = [this] {
        return Ask<Cmd::FriendMsgInfo>("get_notify", Cmd::RequestFriendMsg{"7", true}).msgs;
    };
    ASSERT_EQ(notices().size(), 3u);
    Meet("8");
    Ask<Cmd::ReturnGiveGift>("visit_gift", Cmd::GiveGift{"8", 7, Cmd::GiftType::GIFT_EGG});
    Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"7"});
    const auto after = notices();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].type, FriendMsgType::F_EGG);
}

TEST_F(SocialTest, FollowingTwiceNotifiesOnceAndRefusesOneselfAndStrangers) {
    Meet("7");
    Meet("8");
    const auto follow = [this](const char* player, int id) {
        return Ask<Cmd::Default_out>("follow_friend", Cmd::FollowFriend{player, id}).status;
    };
    EXPECT_EQ(follow("7", 8), Status::SUCCESS);
    EXPECT_EQ(follow("7", 8), Status::SUCCESS);
    EXPECT_EQ(follow("7", 7), Status::FAILURE);
    EXPECT_EQ(follow("7", 99), Status::FAILURE);
    EXPECT_THAT(FriendIds("7"), testing::Contains(8));
    const auto notices = Notices("8");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(std::tuple(notices[0].type, notices[0].visitId), std::tuple(FriendMsgType::F_FOLLOW, 7));

    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(Ask<Cmd::Default_out>("unfollow_friend", Cmd::UnfollowFriend{"7", 8}).status, Status::SUCCESS);
    }
    EXPECT_THAT(FriendIds("7"), testing::Not(testing::Contains(8)));
    EXPECT_EQ(Ask<Cmd::Default_out>("unfollow_friend", Cmd::UnfollowFriend{"7", 7}).status, Status::FAILURE);

    // Following all at once skips oneself and strangers, and answers SUCCESS even with nothing new.
    for (const std::vector<int>& ids : {std::vector<int>{8, 7, 99, FirstFriend}, {8}, {}}) {
        EXPECT_EQ(Ask<Cmd::Default_out>("super_follow_friend ", Cmd::FollowFriends{"7", ids}).status, Status::SUCCESS);
    }
    EXPECT_THAT(FriendIds("7"), testing::Contains(8));
    EXPECT_EQ(Notices("8").size(), 1u);
}

TEST_F(SocialTest, ABuiltInFanFollowedBackIsAFriendThatCanBeLetGo) {
    constexpr int FirstFan = 1101;
    EXPECT_EQ(Ask<Cmd::Default_out>("follow_friend", Cmd::FollowFriend{"7", FirstFan}).status, Status::SUCCESS);
    const auto friends = Ask<Cmd::ReturnFriendList>("get_friend_list", Cmd::GetFriendList{"7"});
    ASSERT_EQ(friends.status, Status::MESSAGE);
    for (const Cmd::FriendInfo& row : friends.friendInfo) EXPECT_EQ(row.is_npc, row.id != FirstFan) << row.id;
    EXPECT_THAT(FriendIds("7"), testing::Contains(FirstFan));
    EXPECT_EQ(Ask<Cmd::Default_out>("unfollow_friend", Cmd::UnfollowFriend{"7", FirstFan}).status, Status::SUCCESS);
    EXPECT_THAT(FriendIds("7"), testing::Not(testing::Contains(FirstFan)));
}

TEST_F(SocialTest, RacingRequestsFollowOnceAndABodyThatIsNoMessageChangesNothing) {
    Meet("7");
    Meet("8");
    const std::string follow = Protocol::ProtoBufSerialize(Cmd::FollowFriend{"7", 8});
    std::vector<std::thread> racers;
    for (int i = 0; i < 16; ++i) racers.emplace_back([&] { EXPECT_TRUE(Fetch("follow_friend", follow)); });
    for (std::thread& racer : racers) racer.join();
    EXPECT_EQ(Notices("8").size(), 1u);

    for (const std::string& body : {std::string("\xff\xff\xff"), follow.substr(0, follow.size() - 1),
                                    std::string("\x12\x05hello"), std::string(3 << 20, '\x08')}) {
        EXPECT_FALSE(Fetch("unfollow_friend", body));
    }
    EXPECT_THAT(FriendIds("7"), testing::Contains(8));
    EXPECT_FALSE(Fetch("no_such_command", follow));
    EXPECT_TRUE(Fetch("unfollow_friend", Protocol::ProtoBufSerialize(Cmd::UnfollowFriend{"7", 8})));
}

TEST_F(SocialTest, SearchFindsOnlyKnownPlayersAndCreatesNobody) {
    Meet("8");
    for (const char* text : {"", "abc", "99", "-8", "8x", "99999999999"}) {
        const auto reply = Ask<Cmd::ReturnFriendInfo>("search_friend", Cmd::SearchFriend{text});
        EXPECT_EQ(reply.status, Status::FAILURE) << text;
        EXPECT_FALSE(reply.info.value_or("").empty()) << text;
    }
    const auto found = Ask<Cmd::ReturnFriendInfo>("search_friend", Cmd::SearchFriend{"8"});
    EXPECT_EQ(found.status, Status::SUCCESS);
    EXPECT_EQ(found.friendInfo->id, 8);
    EXPECT_EQ(found.friendInfo->exp, "0");
    EXPECT_EQ(Ask<Cmd::ReturnFriendInfo>("search_friend", Cmd::SearchFriend{"1001"}).friendInfo->name, "朵朵");
    // The search for 99 made nobody that could be followed.
    EXPECT_EQ(Ask<Cmd::Default_out>("follow_friend", Cmd::FollowFriend{"8", 99}).status, Status::FAILURE);
}

TEST_F(SocialTest, FansComePageByPageAfterTheLastFansId) {
    Meet("7");
    const auto first = Ask<Cmd::ReturnFansList>("get_fans_list", Cmd::GetFansList{"7", 0, 1, 20});
    EXPECT_EQ(first.status, Status::MESSAGE);
    EXPECT_EQ(first.page, 1);
    ASSERT_EQ(first.friendInfo.size(), 20u);
    ASSERT_GT(first.total, 20);
    const auto second =
        Ask<Cmd::ReturnFansList>("get_fans_list", Cmd::GetFansList{"7", first.friendInfo.back().id, 2, 20});
    EXPECT_EQ(second.page, 2);
    EXPECT_EQ(static_cast<int>(first.friendInfo.size() + second.friendInfo.size()), first.total);
    EXPECT_GT(second.friendInfo.front().id, first.friendInfo.back().id);
    const auto counted = Ask<Cmd::ReturnFansList>("get_fans_list", Cmd::GetFansList{"7", 0, 2, 20});
    EXPECT_EQ(counted.friendInfo.front().id, second.friendInfo.front().id);
    for (const int page : {3, INT32_MAX}) {
        const auto past = Ask<Cmd::ReturnFansList>("get_fans_list", Cmd::GetFansList{"7", 0, page, 20});
        EXPECT_EQ(std::tuple(past.page, past.total, past.friendInfo.size()), std::tuple(page, first.total, 0u));
    }
}

TEST_F(SocialTest, APlayerWhoNeverUploadedIsVisitedWithDefaults) {
    Meet("7");
    Meet("9");
    const auto visit = Visit("7", 9);
    ASSERT_EQ(visit.status, Status::MESSAGE);
    ASSERT_TRUE(visit.userInfo && visit.petInfo);
    EXPECT_EQ(std::tuple(visit.userInfo->id, visit.userInfo->exp, visit.userInfo->userHead, visit.userInfo->itemInfo),
              std::tuple(9, Cmd::Text("0"), 1, Cmd::Text(R"({"Data":[]})")));
    EXPECT_FALSE(visit.userInfo->name.value_or("").empty());
    EXPECT_EQ(visit.petInfo->farmInfo.size(), 16u);
    EXPECT_TRUE(visit.petInfo->pastureInfo.empty() && visit.petInfo->parkInfo.empty());
    EXPECT_EQ(visit.petInfo->roles, "");
    EXPECT_EQ(Visit("7", 99).status, Status::FAILURE);
    // Nor is the player's own home, reached from their own row of the ranks: the follow and the gifts it offers
    // are refused, and gifts refused come back to the own stock, free ones of the day too.
    EXPECT_EQ(Visit("7", 7).status, Status::FAILURE);
    EXPECT_EQ(Ask<Cmd::ReturnVisitUserInfo>("visit", Cmd::GetVisitUserInfo{"7", 7}).status, Status::FAILURE);
    // The older visit to the rooms alone, and the older news, which nothing sends.
    const auto rooms = Ask<Cmd::ReturnVisitUserInfo>("visit", Cmd::GetVisitUserInfo{"7", 9});
    EXPECT_EQ(std::tuple(rooms.status, rooms.message->id), std::tuple(Status::MESSAGE, 9));
    const auto news = Ask<Cmd::ReturnNewsList>("home_sms", Cmd::GetNews{"7", "0"});
    EXPECT_EQ(news.status, Status::SUCCESS);
    EXPECT_TRUE(news.lists.empty());

    // A random pick takes only players who uploaded: here the built-in ones.
    for (int type : {0, 1, 2}) {
        const auto random = Visit("7", 0, type);
        ASSERT_EQ(random.status, Status::MESSAGE) << type;
        EXPECT_NE(random.userInfo->id, 9);
        EXPECT_NE(random.userInfo->id, 7);
    }
}

TEST_F(SocialTest, BuiltInWorldsHaveSomethingToTakeAndDressTheirPets) {
    Meet("7");
    TableDataDict<DecorationTable> decorations;
    decorations.Read(
        engine::Files::Read(std::string(Build::SourceFolder) + "/content/tables/DecorationTable.csv").value(),
        "DecorationTable.csv");
    for (int id = FirstFriend; id < FirstFriend + 6; ++id) {
        const auto visit = Visit("7", id);
        ASSERT_EQ(visit.status, Status::MESSAGE) << id;
        const auto items = Records::FromJson<JsonSerialization<int>>(visit.userInfo->itemInfo.value());
        ASSERT_TRUE(items) << id;
        EXPECT_TRUE(std::ranges::count(items->Data, 901001) + std::ranges::count(items->Data, 902001) == 1) << id;
        for (int item : items->Data) EXPECT_TRUE(decorations.Contains(item)) << item;
        EXPECT_EQ(visit.userInfo->userHead, id - FirstFriend + 1);

        const auto& world = *visit.petInfo;
        ASSERT_EQ(world.farmInfo.size(), 16u);
        for (size_t plot = 0; plot < 16; ++plot) EXPECT_EQ(world.farmInfo[plot].id, static_cast<int>(plot));
        const auto ripe = [this](const Cmd::PetLandInfo& land) {
            return land.build && land.build->IsRipe && land.build->stolenTimes == 0 &&
                   ParseLong(land.build->plantTime.value()).value() > 0 &&
                   ParseLong(land.build->plantTime.value()).value() < m_now;
        };
        EXPECT_TRUE(std::ranges::any_of(world.farmInfo, ripe));
        EXPECT_TRUE(std::ranges::any_of(world.pastureInfo, ripe));
        for (size_t pen = 0; pen < world.pastureInfo.size(); ++pen) {
            EXPECT_EQ(world.pastureInfo[pen].id, 111001 + static_cast<int>(pen));
            EXPECT_EQ(world.pastureInfo[pen].build->id, 9317101 + static_cast<int>(pen));
        }
        EXPECT_FALSE(world.parkInfo.empty());
        EXPECT_FALSE(world.roles.value_or("").empty());
    }
}

TEST_F(SocialTest, GiftsAreCountedAndAnnouncedButNeverToOneself) {
    Meet("7");
    Meet("8");
    const auto give = [this](const char* player, int host, Cmd::GiftType type) {
        return Ask<Cmd::ReturnGiveGift>("visit_gift", Cmd::GiveGift{player, host, type});
    };
    const auto egg = give("7", 8, Cmd::GiftType::GIFT_EGG);
    EXPECT_EQ(std::tuple(egg.status, egg.type), std::tuple(Status::SUCCESS, 1));
    EXPECT_EQ(give("7", 8, Cmd::GiftType::GIFT_FLOWER).type, 2);
    EXPECT_EQ(give("7", 7, Cmd::GiftType::GIFT_EGG).status, Status::FAILURE);
    EXPECT_EQ(give("7", 99, Cmd::GiftType::GIFT_EGG).status, Status::FAILURE);

    // Besides the flower that a newcomer finds waiting.
    const auto host = Visit("7", 8).userInfo.value();
    EXPECT_EQ(std::tuple(host.eggNum, host.flowerNum), std::tuple(1, 2));
    EXPECT_THAT(Notices("8"), ElementsAre(Field(&Cmd::FriendMessage::type, FriendMsgType::F_EGG),
                                          Field(&Cmd::FriendMessage::type, FriendMsgType::F_FLOWER)));
    const auto own = Ask<Cmd::ReturnFriendList>("get_friend_list", Cmd::GetFriendList{"8"});
    EXPECT_EQ(std::tuple(own.myEggNum, own.myFlowerNum), std::tuple(1, 2));
}

// A gift asked again under its name, its answer lost, is answered as it was and counted once; a gift without a name,
// from a game of before, counts each time it comes.
TEST_F(SocialTest, AGiftAskedAgainUnderItsNameIsCountedOnce) {
    Meet("7");
    Meet("8");
    const auto give = [this](Cmd::GiftType type, const char* ask) {
        return Ask<Cmd::ReturnGiveGift>("visit_gift", Cmd::GiveGift{"7", 8, type, ask});
    };
    for (int time = 0; time < 2; ++time) {
        const auto egg = give(Cmd::GiftType::GIFT_EGG, "a1");
        EXPECT_EQ(std::tuple(egg.status, egg.type), std::tuple(Status::SUCCESS, 1));
    }
    // The name is the giver's: the same kind under another name, or without one, is another gift.
    give(Cmd::GiftType::GIFT_EGG, "a2");
    give(Cmd::GiftType::GIFT_EGG, "");
    give(Cmd::GiftType::GIFT_EGG, "");
    // Asked again with another kind, by a game that lost track, it is still the egg that came.
    EXPECT_EQ(give(Cmd::GiftType::GIFT_FLOWER, "a1").type, 1);
    Meet("9");
    EXPECT_EQ(Ask<Cmd::ReturnGiveGift>("visit_gift", Cmd::GiveGift{"9", 8, Cmd::GiftType::GIFT_EGG, "a1"}).type, 1);

    const auto host = Visit("7", 8).userInfo.value();
    EXPECT_EQ(std::tuple(host.eggNum, host.flowerNum), std::tuple(5, 1));
    EXPECT_EQ(Notices("8").size(), 5u);
}

TEST_F(SocialTest, NoticesFromManyPlayersComeInTheOrderOfTheirTimesAHundredAnAnswerAndEachOnce) {
    Meet("7");
    // A built-in friend's answer comes due later than the gifts sent meanwhile, and is listed after them.
    Ask<Cmd::Default_out>("game_challenge",
                          Cmd::StartGameChallenge{"7", Cmd::MiniGameType::G_FRUIT, 20, {FirstFriend}});
    m_now += 30;
    for (int giver = 8; giver < 128; ++giver) {
        const std::string id = std::to_string(giver);
        Meet(id.c_str());
        Ask<Cmd::ReturnGiveGift>("visit_gift", Cmd::GiveGift{id, 7, Cmd::GiftType::GIFT_FLOWER});
    }
    m_now += 600;
    std::vector<Cmd::FriendMessage> all;
    for (size_t answer : {100u, 21u, 0u}) {
        const auto notices = Notices("7");
        EXPECT_EQ(notices.size(), answer);
        all.insert(all.end(), notices.begin(), notices.end());
    }
    ASSERT_EQ(all.size(), 121u);
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, [](const auto& notice) { return ParseLong(notice.time.value()); }));
    EXPECT_EQ(std::tuple(all[0].visitId, all[119].visitId), std::tuple(8, 127));
    EXPECT_EQ(std::tuple(all[120].type, all[120].visitId), std::tuple(FriendMsgType::F_RESULT, FirstFriend));
}

TEST_F(SocialTest, AStealListSentTwiceTakesEachRipeCropOnce) {
    Meet("7");
    Meet("8");
    Cmd::PetInfo world;
    world.farmInfo = {{0, true, Cmd::PetBuildInfo{994001, "1899990000", 0, true}},
                      {1, true, Cmd::PetBuildInfo{994002, "1899990000", 1, true}},
                      {2, true, Cmd::PetBuildInfo{994001, "1899999990"}},
                      {3, true, Cmd::PetBuildInfo{994001, "9223372036854775807"}}};
    world.pastureInfo = {{111001, true, Cmd::PetBuildInfo{9317101, "1899990000", 0, true}},
                         {111002, true, Cmd::PetBuildInfo{9317102, "0"}}};
    Ask<Cmd::ReturnPetInfo>("pet_bak", Cmd::UploadPetInfo{"8", world});

    Cmd::PetOpList steals{"7", 8};
    steals.lists = {{Cmd::PetOpType::P_FARM, world.farmInfo[0]},
                    {Cmd::PetOpType::P_FARM, world.farmInfo[1]},  // taken already
                    {Cmd::PetOpType::P_FARM, Cmd::PetLandInfo{0, true, Cmd::PetBuildInfo{994001, "1899990001"}}},
                    {Cmd::PetOpType::P_FARM, world.farmInfo[2]},  // ripe in 20 seconds
                    {Cmd::PetOpType::P_FARM, world.farmInfo[3]},  // sown at the end of time
                    {Cmd::PetOpType::P_PASTURE, std::nullopt, world.pastureInfo[0]},
                    {Cmd::PetOpType::P_PASTURE, std::nullopt, world.pastureInfo[1]}};  // producing nothing
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(Ask<Cmd::Default_out>("pet_op", steals).status, Status::SUCCESS);
    }
    const auto notices = Notices("8");
    ASSERT_THAT(notices, ElementsAre(Field(&Cmd::FriendMessage::type, FriendMsgType::F_FARM),
                                     Field(&Cmd::FriendMessage::type, FriendMsgType::F_PASTURE)));
    EXPECT_EQ(notices[0].jsonExtend, R"({"land_id":0,"build_id":994001,"plant_time":"1899990000","is_vip":false})");
    EXPECT_EQ(Records::FromJson<Notes::Steal>(notices[1].jsonExtend).value().land_id, 111001);
    const auto after = Visit("7", 8).petInfo.value();
    EXPECT_EQ(after.farmInfo[0].build->stolenTimes, 1);
    EXPECT_EQ(after.pastureInfo[0].build->stolenTimes, 1);
}

TEST_F(SocialTest, AStealStandsThroughTheOwnersBackupThatHasNotHeardOfIt) {
    Meet("7");
    Meet("8");
    Cmd::PetInfo world;
    world.farmInfo = {{0, true, Cmd::PetBuildInfo{994001, "1899990000", 0, true}},
                      {1, true, Cmd::PetBuildInfo{994001, "1899990000", 0, true}}};
    world.pastureInfo = {{111001, true, Cmd::PetBuildInfo{9317101, "1899990000", 0, true}}};
    Ask<Cmd::ReturnPetInfo>("pet_bak", Cmd::UploadPetInfo{"8", world});
    Cmd::PetOpList steals{"7", 8};
    steals.lists = {{Cmd::PetOpType::P_FARM, world.farmInfo[0]},
                    {Cmd::PetOpType::P_FARM, world.farmInfo[1]},
                    {Cmd::PetOpType::P_PASTURE, std::nullopt, world.pastureInfo[0]}};
    Ask<Cmd::Default_out>("pet_op", steals);

    // The owner's game backs up before its notices come: the first crop still stands, the second was harvested
    // and sown again.
    Cmd::PetInfo later = world;
    later.farmInfo[1].build = Cmd::PetBuildInfo{994001, "1899999999", 0, false};
    Ask<Cmd::ReturnPetInfo>("pet_bak", Cmd::UploadPetInfo{"8", later});
    const auto seen = Visit("7", 8).petInfo.value();
    EXPECT_EQ(seen.farmInfo[0].build->stolenTimes, 1);
    EXPECT_EQ(seen.farmInfo[1].build->stolenTimes, 0);
    EXPECT_EQ(seen.pastureInfo[0].build->stolenTimes, 1);
    Ask<Cmd::Default_out>("pet_op", steals);
    EXPECT_EQ(Notices("8").size(), 3u) << "each crop is robbed once";
}

TEST_F(SocialTest, WhatIsTakenFromABuiltInWorldGrowsAgainInItsOwnTime) {
    Meet("7");
    const auto world = Visit("7", FirstFriend).petInfo.value();
    const Cmd::PetLandInfo wheat = world.farmInfo[0];
    ASSERT_EQ(wheat.build->id, 994001);
    ASSERT_TRUE(wheat.build->IsRipe);
    Cmd::PetOpList steal{"7", FirstFriend, {{Cmd::PetOpType::P_FARM, wheat}}};
    Ask<Cmd::Default_out>("pet_op", steal);

    // Sown again when the world is next looked at, the wheat ripens 30 seconds later, as a player's would.
    m_now += 5;
    const auto regrown = Visit("7", FirstFriend).petInfo.value().farmInfo[0].build.value();
    EXPECT_EQ(regrown.stolenTimes, 0);
    EXPECT_FALSE(regrown.IsRipe);
    EXPECT_EQ(regrown.plantTime, std::to_string(m_now));
    Cmd::PetLandInfo growing = wheat;
    growing.build = regrown;
    Cmd::PetOpList again{"7", FirstFriend, {{Cmd::PetOpType::P_FARM, growing}}};
    m_now += 29;
    Ask<Cmd::Default_out>("pet_op", again);
    EXPECT_EQ(Visit("7", FirstFriend).petInfo->farmInfo[0].build->plantTime, regrown.plantTime) << "taken unripe";
    m_now += 1;
    Ask<Cmd::Default_out>("pet_op", again);
    const auto third = Visit("7", FirstFriend).petInfo->farmInfo[0].build.value();
    EXPECT_NE(third.plantTime, regrown.plantTime) << "ripe, taken and sown again";
    // The old steal, sent again, finds another crop there.
    Ask<Cmd::Default_out>("pet_op", steal);
    EXPECT_EQ(Visit("7", FirstFriend).petInfo->farmInfo[0].build->plantTime, third.plantTime);
}

}  // namespace
}  // namespace tuvo
