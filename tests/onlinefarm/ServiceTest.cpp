#include "onlinefarm/OnlineFarmFixture.h"
#include "pet/MainGameLogic.h"

namespace tuvo {
namespace {

using Cmd::Status;

class ServiceTest : public OnlineFarmFixture {
protected:
    // In the own farm, with wheat that ripens in four seconds.
    void EnterWithQuickWheat() {
        Start();
        Enter();
        Play(Format("set row 30003 {0} Needtime 4", Wheat));
    }
    void Visit(const Cmd::ReturnFarmInfo& reply) {
        Prepare("farm_visit", reply);
        // Every neighbour's farm bears a name ending in 的农场, so the visit is over only when its wait is.
        Play("tap VisitBtn; wait 0.1; until not window 3008 within 3; until text \"的农场\" within 3; wait 0.3");
        Sent<Cmd::VisitFarmInfo>("farm_visit");
    }
};

TEST_F(ServiceTest, TheWayInWantsTheServersTime) {
    Start();
    const Cmd::FarmServiceTime refusals[] = {{.status = Status::SUCCESS, .time = ToText(ServerTime())},
                                             {.status = Status::MESSAGE, .time = "soon"}};
    for (const Cmd::FarmServiceTime& refusal : refusals) {
        Prepare("farm_bak", refusal);
        Play(
            "tap FarmGameBtnRef; wait 2; expect state Terrace; expect text \"网络异常，请重试！\"; tap \"确定\"; wait "
            "0.5");
    }
    Fail("farm_bak");
    Play(
        "tap FarmGameBtnRef; wait 2; expect state Terrace; expect text \"网络异常，请重试！\"; tap \"确定\"; wait 0.5");

    Prepare("farm_bak", Cmd::FarmServiceTime{.status = Status::MESSAGE, .time = "1900000000"});
    Enter();
    EXPECT_NEAR(static_cast<double>(Utils::DateTime2Unix(FarmService::Now())), 1900000000, 2);
    EXPECT_EQ(Sent<Cmd::FarmMessageReqInfo>("farm_sms").size(), 1u);
    const auto backups = Sent<Cmd::FarmInfo>("farm_bak");
    ASSERT_FALSE(backups.empty());
    EXPECT_EQ(backups.back().lands.size(), 16u);
}

TEST_F(ServiceTest, ATimedBackupSetsTheClockWhateverItsStatus) {
    Start();
    Enter();
    Prepare("farm_bak", Cmd::FarmServiceTime{.status = Status::FAILURE, .time = ToText(ServerTime() + 3600)});
    Sent<Cmd::FarmMessageReqInfo>("farm_sms");
    Play("wait 31");
    EXPECT_NEAR(static_cast<double>(Utils::DateTime2Unix(FarmService::Now())), ServerTime() + 3600, 40);
    EXPECT_FALSE(Sent<Cmd::FarmMessageReqInfo>("farm_sms").empty());
}

TEST_F(ServiceTest, VisitedLandsArePlacedByTheirIds) {
    Start();
    Enter();
    const std::string sown = Ago(10);
    Visit(Neighbour(1234, {CropLand(2, Carrot, sown), CropLand(0, Wheat, sown), CropLand(1, Corn, sown),
                           CropLand(2, Wheat, sown), CropLand(40, Wheat, sown), CropLand(-1, Wheat, sown),
                           CropLand(5, 4242, sown), CropLand(6, Wheat, "noon")}));
    const auto& lands = *Service().VisitLands;
    ASSERT_EQ(lands.size(), 16u);
    for (int place = 0; place < 16; ++place) EXPECT_EQ(lands[place]->Table->Id, place + 1);
    EXPECT_EQ(lands[0]->Crops->Table.Id, Wheat);
    EXPECT_EQ(lands[1]->Crops->Table.Id, Corn);
    EXPECT_EQ(lands[2]->Crops->Table.Id, Carrot) << "the first report of a land holds";
    EXPECT_FALSE(lands[5]->Crops) << "a seed without a row";
    EXPECT_FALSE(lands[6]->Crops) << "a sowing time that is no number";
    Play("expect text \"小兔的农场\"; expect not visible ShopBtn");
    EXPECT_TRUE(Window().IsVisitMode());
}

TEST_F(ServiceTest, TheNextVisitReportsWhatWasDoneAndAsksForAnotherFarm) {
    EnterWithQuickWheat();
    Visit(Neighbour(1234, {CropLand(0, Wheat, Ago(10)), CropLand(1, Wheat, Ago(10), {Cmd::CropBuff::Thirsty})}));
    const float sleepy = Main::Instance->MainGameLogic->SleepyMeter;
    Play(Format("tap {0}; wait 0.3; expect text \"嘿嘿嘿\"; tap {1}; wait 1.2", At(0), At(1)));
    Prepare("farm_visit", Neighbour(99, {}));
    Play("tap VisitBtn; wait 1");
    const auto reports = Sent<Cmd::FarmOpInfoList>("farm_op");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].visitId, 1234);
    ASSERT_EQ(reports[0].lists.size(), 2u);
    EXPECT_EQ(reports[0].lists[0].opType, Cmd::FarmOpType::steal);
    EXPECT_FALSE(reports[0].lists[0].land->crop->stealable);
    EXPECT_EQ(reports[0].lists[1].opType, Cmd::FarmOpType::helpWater);
    EXPECT_TRUE(reports[0].lists[1].land->crop->states.empty());
    const auto asked = Sent<Cmd::VisitFarmInfo>("farm_visit");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].visitId, "-1234");
    EXPECT_LT(Main::Instance->MainGameLogic->SleepyMeter, sleepy);
}

TEST_F(ServiceTest, OperationsAreReportedOnceEvenWhenTheNextVisitFails) {
    EnterWithQuickWheat();
    Visit(Neighbour(1234, {CropLand(0, Wheat, Ago(10))}));
    Play(Format("tap {0}; wait 0.3", At(0)));
    Prepare("farm_visit", Cmd::ReturnFarmInfo{.status = Status::FAILURE, .info = "今天串门太多啦"});
    Play("tap VisitBtn; wait 1; expect text \"今天串门太多啦\"");
    EXPECT_EQ(Sent<Cmd::FarmOpInfoList>("farm_op").size(), 1u);
    Play("tap CloseBtn; wait 0.5; expect visible ShopBtn");
    EXPECT_TRUE(Sent<Cmd::FarmOpInfoList>("farm_op").empty());
    Play("expect state FarmState");
}

TEST_F(ServiceTest, ATiredPetStaysHomeButItsReportStillGoes) {
    EnterWithQuickWheat();
    Visit(Neighbour(1234, {CropLand(0, Wheat, Ago(10))}));
    Play(Format("tap {0}; wait 0.3; set sleep 1; tap VisitBtn; until window 3304", At(0)));
    EXPECT_TRUE(Sent<Cmd::VisitFarmInfo>("farm_visit").empty());
    EXPECT_EQ(Sent<Cmd::FarmOpInfoList>("farm_op").size(), 1u);
    EXPECT_TRUE(Window().IsVisitMode());
}

TEST_F(ServiceTest, AReportStillUnderWayKeepsTheOperationsForTheNext) {
    EnterWithQuickWheat();
    Visit(Neighbour(1234, {CropLand(0, Wheat, Ago(10)), CropLand(1, Wheat, Ago(10))}));
    Play(Format("tap {0}; wait 0.3", At(0)));
    Service().SendVisitOpInfo();
    // While that report is under way the transport would drop another: the operation waits for the next.
    (*Service().VisitLands)[1]->TrySteal();
    Service().SendVisitOpInfo();
    EXPECT_EQ(Service().VisitOpInfoList.size(), 1u);
    Wait(0.3);
    Service().SendVisitOpInfo();
    EXPECT_TRUE(Service().VisitOpInfoList.empty());
    const auto reports = Sent<Cmd::FarmOpInfoList>("farm_op");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].lists.at(0).land->id, 1);
}

// Backups due while one is on its way follow it once it is answered, as one, with the farm as it is by then.
TEST_F(ServiceTest, BackupsDueWhileOneIsOnItsWayFollowItWithTheFarmAsItIsThen) {
    Start();
    Enter();
    Sent<Cmd::FarmInfo>("farm_bak");
    Hold("farm_bak");
    Service().UploadFarmData();
    Wait(0.3);
    Sow(0, Wheat, 1);
    Service().UploadFarmData();
    Sow(1, Wheat, 1);
    Service().UploadFarmData();
    Release();
    Play("wait 1");
    const auto backups = Sent<Cmd::FarmInfo>("farm_bak");
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_FALSE(backups[0].lands.at(1).isHasCrop);
    EXPECT_TRUE(backups[1].lands.at(0).isHasCrop);
    EXPECT_TRUE(backups[1].lands.at(1).isHasCrop);
}

// A farm left while the report of the farm before is still under way is reported once that one is answered, not only
// at the next start, where a later visit would have put it out of the store.
TEST_F(ServiceTest, AFarmLeftWhileTheReportBeforeIsUnderWayIsReportedOnceThatIsAnswered) {
    EnterWithQuickWheat();
    Visit(Neighbour(1234, {CropLand(0, Wheat, Ago(10))}));
    Play(Format("tap {0}; wait 0.3", At(0)));
    Hold("farm_op");
    Visit(Neighbour(99, {CropLand(0, Wheat, Ago(10))}));
    Play(Format("tap {0}; wait 0.3; tap CloseBtn; wait 0.5; expect visible ShopBtn", At(0)));
    Release();
    const auto reports = Sent<Cmd::FarmOpInfoList>("farm_op");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].visitId, 1234);
    EXPECT_EQ(reports[1].visitId, 99);
    EXPECT_EQ(reports[1].lists.at(0).opType, Cmd::FarmOpType::steal);
    Wait(0.3);
    EXPECT_FALSE(Service().UnansweredOperations.Kept());
}

// A farm in between, where the visitor takes too while the report of the farm before is under way, leaves that
// report's acts waiting beside its own: the first farm visited again offers nothing twice, and both reports go.
TEST_F(ServiceTest, AFarmInBetweenLeavesTheActsAtTheOneBeforeWaiting) {
    EnterWithQuickWheat();
    const std::string sown = Ago(10);
    Visit(Neighbour(1234, {CropLand(0, Wheat, sown)}));
    Play(Format("tap {0}; wait 0.3", At(0)));
    Hold("farm_op");
    Visit(Neighbour(99, {CropLand(0, Wheat, sown)}));
    Play(Format("tap {0}; wait 0.3", At(0)));
    Visit(Neighbour(1234, {CropLand(0, Wheat, sown)}));
    EXPECT_FALSE((*Service().VisitLands)[0]->Crops->StealAble());
    Release();
    Play("wait 0.5");
    const auto reports = Sent<Cmd::FarmOpInfoList>("farm_op");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].visitId, 1234);
    EXPECT_EQ(reports[1].visitId, 99);
    EXPECT_FALSE(Service().UnansweredOperations.Kept());
}

// A report that failed goes again when the next farm comes on show, before that farm's first act could put it out of
// the store.
TEST_F(ServiceTest, AReportThatFailedGoesAgainWithTheNextVisit) {
    EnterWithQuickWheat();
    Visit(Neighbour(1234, {CropLand(0, Wheat, Ago(10))}));
    Fail("farm_op");
    Play(Format("tap {0}; wait 0.3; tap CloseBtn; wait 0.5", At(0)));
    EXPECT_EQ(Sent<Cmd::FarmOpInfoList>("farm_op").size(), 1u);
    Prepare("farm_op", Cmd::NormalBoolRet{.status = Status::SUCCESS});
    Visit(Neighbour(99, {CropLand(0, Wheat, Ago(10))}));
    Play(Format("tap {0}; wait 0.3; tap CloseBtn; wait 0.5", At(0)));
    const auto reports = Sent<Cmd::FarmOpInfoList>("farm_op");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].visitId, 1234);
    EXPECT_EQ(reports[1].visitId, 99);
    EXPECT_FALSE(Service().UnansweredOperations.Kept());
}

// The same farm visited again before the server heard of the first visit, as when its report failed: what was taken
// or treated then is not offered, and paid, a second time; a crop replanted since is a new one.
TEST_F(ServiceTest, AFarmVisitedAgainBeforeItsReportWasAnsweredOffersNothingTwice) {
    EnterWithQuickWheat();
    const std::string sown = Ago(10);
    const auto farm = [&](const std::string& third) {
        return Neighbour(1234, {CropLand(0, Wheat, sown), CropLand(1, Wheat, sown, {Cmd::CropBuff::Thirsty}),
                                CropLand(2, Wheat, third)});
    };
    Visit(farm(sown));
    Fail("farm_op");
    Play(Format("tap {0}; wait 0.3; tap {1}; wait 0.3; tap {2}; wait 1.5; expect coins = 1007", At(0), At(1), At(2)));
    Play("tap CloseBtn; wait 0.5; expect visible ShopBtn");
    Visit(farm(Ago(9)));
    EXPECT_FALSE((*Service().VisitLands)[0]->Crops->StealAble());
    EXPECT_FALSE((*Service().VisitLands)[1]->Crops->IsSick());
    EXPECT_TRUE((*Service().VisitLands)[2]->Crops->StealAble());
    Play(Format("tap {0}; wait 0.3; expect text \"摘太多被发现就惨啦！\"; tap {1}; wait 1.5; expect coins = 1008",
                At(0), At(2)));
}

// The farm as the player leaves it is what visitors find.
TEST_F(ServiceTest, TheFarmIsBackedUpAsThePlayerLeavesIt) {
    Start();
    Enter();
    Sent<Cmd::FarmInfo>("farm_bak");
    Sow(0, Wheat, 1);
    Play("tap CloseBtn; until state Terrace within 5");
    const auto backups = Sent<Cmd::FarmInfo>("farm_bak");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(backups[0].lands.at(0).isHasCrop);
}

TEST_F(ServiceTest, AnEmptyListOfMessagesChangesNothing) {
    Start();
    Enter();
    Play("tap RefreshBtn; wait 0.5");
    EXPECT_FALSE(Window().IsMsgEffectShown());
    Play("expect not pref FarmMessage.MessageEntity has \"<FarmMessageEntity>\"");
}

}  // namespace
}  // namespace tuvo
