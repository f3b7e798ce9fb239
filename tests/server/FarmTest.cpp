#include "net/messages/Account.h"
#include "net/messages/OnlineFarm.h"
#include "server/ServerFixture.h"

namespace tuvo {
namespace {

using Cmd::CropBuff;
using Cmd::FarmOpType;
using Cmd::Status;

constexpr int Wheat = 994001;  // ripe after 30 minutes on the online farm

class FarmTest : public ServerFixture {
protected:
    Cmd::ReturnFarmInfo Visit(const char* player, const char* farm) {
        return Ask<Cmd::ReturnFarmInfo>("farm_visit", Cmd::VisitFarmInfo{player, farm});
    }

    std::vector<Cmd::FarmMsgItemInfo> Messages(const char* player) {
        const auto reply = Ask<Cmd::FarmMessageInfo>("farm_sms", Cmd::FarmMessageReqInfo{player, true});
        EXPECT_EQ(reply.status, Status::MESSAGE);
        return Fresh(std::string("farm messages of ") + player, reply.lists);
    }

    // Player 8's farm: a ripe wheat, a thirsty one sown just now, and an infested one.
    void UploadFarm() {
        Cmd::FarmInfo farm{"8"};
        farm.lands = {{0, true, Cmd::CropInfo{Wheat, "1899990000", {}, true}},
                      {1, true, Cmd::CropInfo{Wheat, "1900000000", {CropBuff::Thirsty}}},
                      {2, true, Cmd::CropInfo{Wheat, "1900000000", {CropBuff::Insects}}}};
        const auto reply = Ask<Cmd::FarmServiceTime>("farm_bak", farm);
        ASSERT_EQ(reply.status, Status::MESSAGE);
        EXPECT_EQ(reply.time, std::to_string(m_now));
        Messages("8");
    }

    static Cmd::FarmOpInfo Op(const Cmd::LandInfo& land, FarmOpType type) { return {land, type}; }
};

TEST_F(FarmTest, AVisitShowsSixteenLandsAndWhatThisVisitorMayTake) {
    UploadFarm();
    const auto visit = Visit("7", "8");
    ASSERT_EQ(visit.status, Status::MESSAGE);
    EXPECT_EQ(visit.userinfo->visitId, 8);
    const auto& lands = visit.message->lands;
    ASSERT_EQ(lands.size(), 16u);
    for (int id = 0; id < 16; ++id) EXPECT_EQ(lands[id].id, id);
    EXPECT_TRUE(lands[0].crop->stealable);
    // Still growing, but it may ripen while the visitor looks on.
    EXPECT_TRUE(lands[1].crop->stealable);
    EXPECT_FALSE(lands[3].isHasCrop);

    EXPECT_EQ(Visit("7", "7").status, Status::FAILURE);
    EXPECT_EQ(Visit("7", "99").status, Status::FAILURE);
    EXPECT_EQ(Visit("7", "abc").status, Status::FAILURE);
    // 0 is any other farm and a negative id any but that one, here the built-in ones.
    for (const char* other : {"0", "-8", "-2147483648"}) {
        const auto any = Visit("8", other);
        ASSERT_EQ(any.status, Status::MESSAGE) << other;
        EXPECT_NE(any.userinfo->visitId, 8);
        EXPECT_TRUE(std::ranges::any_of(any.message->lands, [](const auto& land) {
            return land.crop && land.crop->stealable;
        })) << other;
    }
    EXPECT_NE(Visit("7", "-1001").userinfo->visitId, 1001);
}

TEST_F(FarmTest, EachActOnACropCountsOnceHoweverOftenTheListComes) {
    UploadFarm();
    const auto lands = Visit("7", "8").message->lands;
    Cmd::FarmOpInfoList ops{"7", 8};
    ops.lists = {Op(lands[0], FarmOpType::steal), Op(lands[1], FarmOpType::helpWater),
                 Op(lands[2], FarmOpType::helpKillInsects), Op(lands[2], FarmOpType::helpWater)};
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(Ask<Cmd::NormalBoolRet>("farm_op", ops).status, Status::SUCCESS);
    }
    const auto messages = Messages("8");
    ASSERT_EQ(messages.size(), 3u);
    for (const auto& message : messages) {
        EXPECT_EQ(message.userinfo->visitId, 7);
        EXPECT_EQ(message.time, "1900000000");
        ASSERT_EQ(message.lands.size(), 1u);
    }
    EXPECT_EQ(messages[0].opType, FarmOpType::helpWater);
    EXPECT_EQ(messages[0].lands[0].crop->plantTime, "1900000000");
    EXPECT_EQ(messages[2].opType, FarmOpType::steal);
    EXPECT_EQ(messages[2].lands[0].crop->plantTime, "1899990000");

    const auto after = Visit("7", "8").message->lands;
    EXPECT_EQ(after[0].crop->stolenTimes, 1);
    EXPECT_FALSE(after[0].crop->stealable);
    EXPECT_TRUE(after[1].crop->states.empty());
    EXPECT_TRUE(after[2].crop->states.empty());
    // Another visitor may still take some, up to three in all.
    EXPECT_TRUE(Visit("9", "8").message->lands[0].crop->stealable);
}

TEST_F(FarmTest, AStealOfAnUnripeCropAnotherCropOrAFourthOneTakesNothing) {
    UploadFarm();
    const auto lands = Visit("7", "8").message->lands;
    // Sown just now: no visitor's game would let it be picked.
    const Cmd::FarmOpInfoList early{"7", 8, {Op(lands[1], FarmOpType::steal)}};
    Ask<Cmd::NormalBoolRet>("farm_op", early);
    EXPECT_TRUE(Messages("8").empty());

    // Sown at the end of time, it is still growing.
    Cmd::FarmInfo late{"9", {{0, true, Cmd::CropInfo{Wheat, "9223372036854775807"}}}};
    Ask<Cmd::FarmServiceTime>("farm_bak", late);
    const auto lateLands = Visit("7", "9").message->lands;
    Ask<Cmd::NormalBoolRet>("farm_op", Cmd::FarmOpInfoList{"7", 9, {Op(lateLands[0], FarmOpType::steal)}});
    EXPECT_TRUE(Messages("9").empty());

    auto land = lands[0];
    land.crop->plantTime = "1899990001";
    Ask<Cmd::NormalBoolRet>("farm_op", Cmd::FarmOpInfoList{"7", 8, {Op(land, FarmOpType::steal)}});
    EXPECT_TRUE(Messages("8").empty());

    land.crop->plantTime = "1899990000";
    for (const char* visitor : {"7", "9", "10", "11"}) {
        Ask<Cmd::NormalBoolRet>("farm_op", Cmd::FarmOpInfoList{visitor, 8, {Op(land, FarmOpType::steal)}});
    }
    EXPECT_EQ(Messages("8").size(), 3u);
    // The owner's next backup, made before it heard of them, keeps the steals, also after a backup of another device
    // of the account, without that crop, in between.
    Ask<Cmd::FarmServiceTime>("farm_bak", Cmd::FarmInfo{"8"});
    UploadFarm();
    EXPECT_EQ(Visit("12", "8").message->lands[0].crop->stolenTimes, 3);
    EXPECT_FALSE(Visit("12", "8").message->lands[0].crop->stealable);
    EXPECT_EQ(Ask<Cmd::NormalBoolRet>("farm_op", Cmd::FarmOpInfoList{"8", 8}).status, Status::FAILURE);
}

// A crop that was still growing when the visit came up and ripened while the visitor looked on is there to take.
TEST_F(FarmTest, ACropThatRipensDuringTheVisitCanBeTakenThen) {
    Ask<Cmd::FarmServiceTime>("farm_bak", Cmd::FarmInfo{"8", {{0, true, Cmd::CropInfo{Wheat, "1899999000"}}}});
    const auto lands = Visit("7", "8").message->lands;
    EXPECT_TRUE(lands[0].crop->stealable);
    m_now += 15 * 60;
    Ask<Cmd::NormalBoolRet>("farm_op", Cmd::FarmOpInfoList{"7", 8, {Op(lands[0], FarmOpType::steal)}});
    const auto messages = Messages("8");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].opType, FarmOpType::steal);
}

TEST_F(FarmTest, AHelpedCropShowsNobodyItsTroubleUntilTheOwnersGameHearsOfTheHelp) {
    UploadFarm();
    const auto lands = Visit("7", "8").message->lands;
    Ask<Cmd::NormalBoolRet>(
        "farm_op",
        Cmd::FarmOpInfoList{"7", 8, {Op(lands[1], FarmOpType::helpWater), Op(lands[2], FarmOpType::helpKillInsects)}});
    // The owner's game backs up before it has read of the help: the crops are thirsty and infested again. A
    // visitor's game pays for each trouble that it is shown, so neither the helper nor anyone else sees them.
    UploadFarm();
    for (const char* visitor : {"7", "9"}) {
        const auto again = Visit(visitor, "8").message->lands;
        EXPECT_TRUE(again[1].crop->states.empty()) << visitor;
        EXPECT_TRUE(again[2].crop->states.empty()) << visitor;
    }
    // Once it has read of the help, a trouble that its backup holds is a new one, for another visitor to treat.
    UploadFarm();
    EXPECT_TRUE(Visit("7", "8").message->lands[1].crop->states.empty());
    EXPECT_THAT(Visit("9", "8").message->lands[1].crop->states, testing::ElementsAre(CropBuff::Thirsty));
}

// Nothing tells the server that its answer arrived, so a message goes again with each answer for a week after it was
// first handed out, for the game to take once.
TEST_F(FarmTest, AMessageGoesAgainWithEachAnswerForAWeek) {
    UploadFarm();
    const auto lands = Visit("7", "8").message->lands;
    Ask<Cmd::NormalBoolRet>("farm_op", Cmd::FarmOpInfoList{"7", 8, {Op(lands[1], FarmOpType::helpWater)}});
    const auto raw = [this] { return Ask<Cmd::FarmMessageInfo>("farm_sms", Cmd::FarmMessageReqInfo{"8", true}).lists; };
    const auto first = raw();
    ASSERT_EQ(first.size(), 1u);
    m_now += 7 * 86'400 - 1;
    const auto again = raw();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(Protocol::ProtoBufSerialize(again[0]), Protocol::ProtoBufSerialize(first[0]));
    m_now += 1;
    EXPECT_TRUE(raw().empty());

    // Nor to a new install of the account, which asks for its copy first.
    Ask<Cmd::NormalBoolRet>("farm_op", Cmd::FarmOpInfoList{"7", 8, {Op(lands[2], FarmOpType::helpKillInsects)}});
    ASSERT_EQ(raw().size(), 1u);
    Ask<Cmd::ReturnUserBak>("user_bak", Cmd::SetUserBak{"8"});
    EXPECT_TRUE(raw().empty());
}

// A game of an earlier build, which lists every message it is handed as a new visit, is handed each once.
TEST_F(FarmTest, AnOlderGameIsHandedEachMessageOnce) {
    UploadFarm();
    const auto lands = Visit("7", "8").message->lands;
    Ask<Cmd::NormalBoolRet>("farm_op", Cmd::FarmOpInfoList{"7", 8, {Op(lands[1], FarmOpType::helpWater)}});
    const auto messages = [this](bool again) {
        return Ask<Cmd::FarmMessageInfo>("farm_sms", Cmd::FarmMessageReqInfo{"8", again}).lists.size();
    };
    EXPECT_EQ(messages(false), 1u);
    EXPECT_EQ(messages(false), 0u);
    m_now += 60;
    EXPECT_EQ(messages(false), 0u);
}

TEST_F(FarmTest, ABuiltInNeighbourHelpsNowAndThen) {
    UploadFarm();
    m_now += 3600;
    Cmd::FarmInfo farm{"8"};
    farm.lands = {{1, true, Cmd::CropInfo{Wheat, "1900000000", {CropBuff::Thirsty}}}};
    Ask<Cmd::FarmServiceTime>("farm_bak", farm);
    const auto messages = Messages("8");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].opType, FarmOpType::helpWater);
    EXPECT_GE(messages[0].userinfo->visitId, 1001);
    EXPECT_EQ(messages[0].lands[0].crop->plantTime, "1900000000");
    Ask<Cmd::FarmServiceTime>("farm_bak", farm);
    EXPECT_TRUE(Messages("8").empty());
}

TEST_F(FarmTest, ABuiltInFarmStartsAfreshTenMinutesAfterItsLastStart) {
    const auto lands = Visit("7", "1001").message->lands;
    ASSERT_TRUE(lands[0].crop->stealable);
    ASSERT_EQ(lands[1].crop->states, std::vector{CropBuff::Thirsty});
    Cmd::FarmOpInfoList ops{"7", 1001};
    ops.lists = {Op(lands[0], FarmOpType::steal), Op(lands[1], FarmOpType::helpWater)};
    ASSERT_EQ(Ask<Cmd::NormalBoolRet>("farm_op", ops).status, Status::SUCCESS);

    // Until then it stays as its visitors left it: nobody finds the trouble to treat again.
    m_now += 599;
    const auto soon = Visit("9", "1001").message->lands;
    EXPECT_EQ(soon[0].crop->stolenTimes, 1);
    EXPECT_TRUE(soon[1].crop->states.empty());
    m_now += 1;
    const auto fresh = Visit("7", "1001").message->lands;
    EXPECT_EQ(fresh[0].crop->stolenTimes, 0);
    EXPECT_TRUE(fresh[0].crop->stealable);
    EXPECT_EQ(fresh[1].crop->states, std::vector{CropBuff::Thirsty});
    EXPECT_NE(fresh[1].crop->plantTime, lands[1].crop->plantTime);
}

}  // namespace
}  // namespace tuvo
