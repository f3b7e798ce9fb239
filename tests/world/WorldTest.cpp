#include "core/GameStateManager.h"
#include "data/tables/FarmTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/TableManager.h"
#include "economy/ConsumeType.h"
#include "economy/ItemId.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "farm/park/KussaCamera.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/PetService.h"
#include "progression/rewards/DropManager.h"
#include "progression/tasks/TaskManager.h"
#include "social/FriendMsgController.h"
#include "social/VisitController.h"
#include "ui/WindowManager.h"
#include "world/WorldFixture.h"
#include "world/manager/PetSceneManager.h"
#include "world/manager/PetTouchHandler.h"
#include "world/race/RaceEndTrigger.h"

namespace tuvo {
namespace {

using WorldTest = WorldFixture;

// A stone that counts its clicks, off the middle of the view so that the view can glide to it.
Ref<SceneObject> ClickableStone(const Callback& onClick) {
    const Ref<SceneObject> stone = SceneObject::Create("Stone");
    stone->SetPosition({6, 0, 38});
    stone->Add<BoxCollider>();
    stone->Add<PetTouchHandler>()->AddClickListener(onClick);
    return stone;
}

TEST_F(WorldTest, TheRolesTablesHoldTogether) {
    NewGame();
    const TableManager& tables = *Main::Instance->TableManager;
    for (const int id : {1001, 1002, 1010}) EXPECT_GT(tables.GetRow<ConfigTable>(id).Num, 0) << id;
    // The dog's dialogue promises an hour, and a partner stays as long.
    EXPECT_EQ(tables.GetRow<ConfigTable>(1003).Num, 60);
    EXPECT_EQ(tables.GetRow<ConfigTable>(1009).Num, 60);

    for (int id = 905001; id <= 906001; id += 100) {
        const SummonTable* row = tables.GetTableData<SummonTable>(id);
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row->Subweight.size(), 8u) << id;
        EXPECT_GT(row->horse, 0) << id;
        EXPECT_GT(row->ship, 0) << id;
    }

    int level = 0, total = 0;
    for (const RoleTaskTable& row : tables.GetTable<RoleTaskTable>()) {
        EXPECT_GE(row.Level, level) << row.ID;
        EXPECT_GE(row.Weight, 2) << row.ID;
        EXPECT_EQ(row.SumWeight, total += row.Weight) << row.ID;
        EXPECT_TRUE(tables.GetTableData<BarnItemsTable>(row.Target)) << row.ID;
        level = row.Level;
    }

    // A gift is always coins or diamonds, which is what flies to the counters.
    std::set<int> gifts;
    for (int draw = 0; draw < 2000; ++draw) {
        const DropManager::Items drop = Main::Instance->DropManager->GetDrop(40004);
        ASSERT_FALSE(drop.empty());
        gifts.insert(drop.front().ID);
    }
    EXPECT_EQ(gifts, (std::set{ItemId::Coin, ItemId::Diamond}));
}

TEST_F(WorldTest, AFullyBuiltWorldSeenWholeKeepsToTheTriangleBudget) {
    Play("include steps/quiet-world.play; include steps/built-world.play");
    NewGame();
    Play("set level 30");
    GoOutdoors();
    Play("wait 2; scroll 320,568 -20; wait 1");
    const Camera& camera = *Camera::Main();
    const DrawList drawn = camera.Collect(camera.PixelRect());
    EXPECT_LE(drawn.TriangleCount(), DrawList::TriangleBudget);
}

TEST_F(WorldTest, WaitingIsPricedInWholeSteps) {
    NewGame();
    Play("set row 30025 1001 Num 10");
    for (const auto& [seconds, price] :
         {std::pair(-5, 0), {0, 0}, {1, 1}, {60, 1}, {599, 1}, {600, 2}, {3599, 6}, {3600, 7}}) {
        EXPECT_EQ(World().GetDiamondSpeedUp(seconds), price) << seconds;
    }
    EXPECT_EQ(World().GetDiamondSpeedUp(TimeSpan::FromSeconds(0.9)), 0);
    EXPECT_EQ(World().GetDiamondSpeedUp(TimeSpan::Min()), 0);
}

TEST_F(WorldTest, ADogGivenIndoorsWaitsOutsideForAnHour) {
    StartQuietly();
    World().PutDogDone();
    Play("expect not window 3702");
    GoOutdoors();
    EXPECT_TRUE(Scenes::Find("906101(Clone)"));
    EXPECT_EQ(Roles().GetRoleNum(), 2);
    Play("away 59m");
    EXPECT_TRUE(World().IsHasDog());
    Play("away 1m");
    EXPECT_FALSE(World().IsHasDog());
}

TEST_F(WorldTest, TheWorldStillRaisesThePetsFunAfterAPause) {
    StartOutdoors();
    Play("away 1m; set fun 10; wait 60; expect fun > 11");
}

TEST_F(WorldTest, TheCameraPansAndZoomsWithinItsLimits) {
    StartOutdoors();
    Camera& camera = *View().MainCamera;
    int pans = 0, clicks = 0;
    Main::Instance->EventBus->AddListener(EventId::PET_MOVE_CAMERA, [&](const Value&) { ++pans; });
    Main::Instance->EventBus->AddListener(EventId::PET_CLICK_OBJECT, [&](const Value&) { ++clicks; });

    Play("scroll 320,600 -20; drag 500,600 120,600 0.5; drag 500,600 120,600 0.5");
    EXPECT_EQ(camera.FieldOfView, 35);
    EXPECT_FLOAT_EQ(camera.Object().Position().x, 15 * View().MaxRight / 35);
    EXPECT_EQ(pans, 2);
    EXPECT_EQ(clicks, 0);

    for (const int finger : {0, 1, 2}) Input::PressFinger(finger, {200 + finger * 100, 500});
    const auto move = [&](int finger, float x) {
        Input::MoveFinger(finger, {x, 500});
        Wait(0.1);
    };
    move(0, 150);
    move(1, 350);
    move(1, 450);
    EXPECT_FLOAT_EQ(camera.FieldOfView, 30);
    move(2, 520);
    EXPECT_FLOAT_EQ(camera.FieldOfView, 30);

    // A finger that comes back after leaving a pinch starts a new one from where the fingers are now.
    Input::ReleaseFinger(2, {520, 500});
    Input::ReleaseFinger(1, {450, 500});
    Wait(0.1);
    Input::PressFinger(1, {380, 500});
    move(1, 430);
    move(0, 160);
    move(1, 440);
    EXPECT_FLOAT_EQ(camera.FieldOfView, 29.5f);
}

TEST_F(WorldTest, ATapThatWaversIsNoPanAndAPinchIsNoTap) {
    StartOutdoors();
    Camera& camera = *View().MainCamera;
    SceneObject& eye = camera.Object();
    int pans = 0, clicks = 0;
    Main::Instance->EventBus->AddListener(EventId::PET_MOVE_CAMERA, [&](const Value&) { ++pans; });
    Main::Instance->EventBus->AddListener(EventId::PET_CLICK_OBJECT, [&](const Value&) { ++clicks; });
    const Vec3 start = eye.Position();

    Play("drag 200,450 220,450 0.3");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pans, 0);
    EXPECT_EQ(eye.Position(), start);

    // Once it is no tap, the world catches up with the finger: as far in two frames as in twenty.
    Play("drag 200,450 260,450 0.07");
    const Vec3 quick = eye.Position() - start;
    eye.SetPosition(start);
    Play("drag 200,450 260,450 0.67");
    EXPECT_GT(glm::length(quick), 0.05f);
    EXPECT_NEAR(glm::distance(eye.Position() - start, quick), 0, 1e-4f);
    EXPECT_EQ(pans, 2);
    EXPECT_EQ(clicks, 1);

    // Two fingers that come a little apart zoom and click nothing, also while the camera glides.
    const float view = camera.FieldOfView;
    Play("pinch 200,450 -30 0 0.3");
    EXPECT_GT(camera.FieldOfView, view);
    View().MoveTo({6, 0, 38});
    Play("pinch 200,450 30 0 0.2; wait 0.5");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pans, 2);
    // A finger held on a button of the head-up window makes no pinch of the next tap.
    Play("press BarnIconObject; tap 200,450");
    EXPECT_EQ(clicks, 2);
    Play("release; until window 3309");
}

// Such as a role's task or a notice that comes by itself.
TEST_F(WorldTest, AWindowThatComesOverTheWorldEndsTheDragOrTheTapUnderIt) {
    StartOutdoors();
    SceneObject& eye = View().MainCamera->Object();
    int clicks = 0;
    Main::Instance->EventBus->AddListener(EventId::PET_CLICK_OBJECT, [&](const Value&) { ++clicks; });
    Play("press 200,450; window 3309; wait 0.5; release; tap BarnWindow/CloseBtn; until not window 3309");
    EXPECT_EQ(clicks, 0);
    Play("tap 200,450");
    EXPECT_EQ(clicks, 1);

    Play("press 200,450; move 300,450 0.2");
    const Vec3 before = eye.Position();
    Play("window 3309; wait 0.5; move 400,450 0.2");
    EXPECT_EQ(eye.Position(), before);
    Play("tap BarnWindow/CloseBtn; until not window 3309; move 500,450 0.2; release; wait 0.5");
    EXPECT_EQ(eye.Position(), before) << "nor once it has gone";
    Play("drag 200,450 300,450 0.2");
    EXPECT_NE(eye.Position(), before) << "the next finger drags it";
}

TEST_F(WorldTest, AGlideCentresItsTargetAndATapClicksItOnce) {
    StartOutdoors();
    int clicks = 0;
    std::vector<bool> carriedCollider;
    const Callback count = [&] { ++clicks; };
    const Ref<SceneObject> stone = ClickableStone(count);
    Main::Instance->EventBus->AddListener(EventId::PET_CLICK_OBJECT,
                                          [&](const Value& hit) { carriedCollider.push_back(!hit.Empty()); });
    View().MoveTo(stone->Position());
    Play("wait 0.7; tap 320,568");
    EXPECT_EQ(clicks, 1);

    View().SetPressClick(true);
    Play("press 320,568");
    EXPECT_EQ(clicks, 2);
    View().SetPressClick(false);
    Play("release");
    World().IsShowLevelUp = true;
    Play("tap 320,568");
    World().IsShowLevelUp = false;
    stone->Get<PetTouchHandler>()->RemoveClickListener(count);
    Play("tap 320,568; tap 320,800");
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(carriedCollider, testing::ElementsAre(true, true, true, false));
}

// As a button does: the view may glide, or a role walk, between the finger's coming down and its lifting.
TEST_F(WorldTest, ATapClicksWhatItsFingerCameDownOn) {
    StartOutdoors();
    int clicks = 0;
    const Ref<SceneObject> stone = ClickableStone([&] { ++clicks; });
    View().MoveTo(stone->Position());
    Play("wait 0.7; press 320,568");
    View().MoveTo({-6.8f, 0, 60});
    Play("wait 0.7; release");
    EXPECT_EQ(clicks, 1);
    Play("press 320,568");
    View().MoveTo(stone->Position());
    Play("wait 0.7; release");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldTest, EachFriendsWorldStartsAfreshAndItsStealsAreReportedOnLeaving) {
    StartOutdoors();
    VisitController& visit = *Main::Instance->VisitController;
    const auto arrive = [&](const char* roles, std::string dogTime) {
        Main::Instance->GameStateManager->FireAction(GameAction::SearchVisit, 77);
        Wait(0.1);
        visit.UserInfo = Cmd::VisitUserInfo{.id = 77, .exp = "0", .vip = true};
        visit.VisitPetInfo = {.roles = roles, .dogTime = dogTime};
        Main::Instance->GameStateManager->FireAction(GameAction::OpenVisit);
        Play("wait 0.2; until not window StateLoadWindow; expect window 3503");
    };

    arrive("905301,oops,123,905401", ToText(ServiceTime::CurUnixTime() - 60));
    EXPECT_EQ(Scenes::FindAll<RoleActionControl>().size(), 3u);
    EXPECT_TRUE(Scenes::FindAll<RoleTaskControl>().empty());
    EXPECT_TRUE(World().IsHasVisitDog());
    EXPECT_TRUE(Scenes::Find("VipObject"));
    World().SetStealOp(Cmd::PetOpType::P_FARM, 1, 994001, 5);

    arrive("905501", "soon");
    Play("until request pet_op");
    EXPECT_EQ(Scenes::FindAll<RoleActionControl>().size(), 1u);
    EXPECT_FALSE(World().IsHasVisitDog());
    World().SetStealOp(Cmd::PetOpType::P_PASTURE, 111001, 9317101, 6);
    ASSERT_EQ(World().GetStealList().size(), 1u);
    EXPECT_EQ(World().GetStealList()[0].pastureInfo->build->plantTime, "6");
    EXPECT_FALSE(World().GetStealList()[0].farmInfo);

    Play("tap ReturnBtn; until request pet_op; until window 3308; until not window StateLoadWindow");
    EXPECT_THAT(Roles().GetAllRoleID(), testing::ElementsAre(905001, 905201));
    // Answered, the steals are no longer kept for the next start.
    Play("expect not pref PetService.UnansweredSteals");
}

// Steals in a world left while the report of the world before is still under way are reported once that one is
// answered, not only at the next start, where a later visit would have put them out of the store.
TEST_F(WorldTest, AWorldLeftWhileTheReportBeforeIsUnderWayIsReportedOnceThatIsAnswered) {
    StartOutdoors();
    VisitController& visit = *Main::Instance->VisitController;
    const auto arrive = [&](int host) {
        Main::Instance->GameStateManager->FireAction(GameAction::SearchVisit, host);
        Wait(0.1);
        visit.UserInfo = Cmd::VisitUserInfo{.id = host, .exp = "0"};
        visit.VisitPetInfo = {.roles = ""};
        Main::Instance->GameStateManager->FireAction(GameAction::OpenVisit);
        Play("wait 0.2; until not window StateLoadWindow; expect window 3503");
    };
    arrive(77);
    World().SetStealOp(Cmd::PetOpType::P_FARM, 1, 994001, 5);
    Play("server silent pet_op");
    arrive(78);
    Play("until request pet_op");
    World().SetStealOp(Cmd::PetOpType::P_FARM, 2, 994002, 6);
    Play("tap ReturnBtn; until window 3308; until not window StateLoadWindow; wait 1; expect not request pet_op");
    Play("server up pet_op; until request pet_op; wait 1; expect not pref PetService.UnansweredSteals");

    // One that failed goes again as the next world comes on show, before a steal there could put it out of the store.
    arrive(79);
    World().SetStealOp(Cmd::PetOpType::P_FARM, 3, 994003, 7);
    Play("server down pet_op; tap ReturnBtn; until window 3308; until not window StateLoadWindow; server up pet_op");
    Play("expect pref PetService.UnansweredSteals has \"79\"; forget");
    arrive(80);
    Play("until request pet_op; wait 1; expect not pref PetService.UnansweredSteals");
}

// What was taken from a world and is not answered yet shows taken in that world's next visit record, and only that: a
// crop sown or a production started since, another plot and another player's world stand as the server sent them.
TEST_F(WorldTest, AStealNotYetAnsweredShowsOnlyOnTheSameCrop) {
    NewGame();
    PetService& service = *Main::Instance->GameNetwork->PetService;
    const auto land = [](int id, int build, const char* since) {
        return Cmd::PetLandInfo{id, true, Cmd::PetBuildInfo{build, since}};
    };
    service.UnansweredSteals.Add(77, {.opType = Cmd::PetOpType::P_FARM, .farmInfo = land(1, 994001, "50")});
    service.UnansweredSteals.Add(77, {.opType = Cmd::PetOpType::P_PASTURE, .pastureInfo = land(111001, 9317101, "60")});
    struct Case {
        int host;
        bool onFarm;
        Cmd::PetLandInfo land;
        int stolen;
    };
    const Case cases[] = {
        {77, true, land(1, 994001, "50"), 1},        {77, true, land(1, 994001, "51"), 0},
        {77, true, land(1, 994002, "50"), 0},        {77, true, land(2, 994001, "50"), 0},
        {78, true, land(1, 994001, "50"), 0},        {77, false, land(111001, 9317101, "60"), 1},
        {77, false, land(111001, 9317101, "61"), 0}, {77, true, land(111001, 9317101, "60"), 0},
    };
    for (const Case& c : cases) {
        Cmd::PetInfo world;
        (c.onFarm ? world.farmInfo : world.pastureInfo).push_back(c.land);
        service.ShowUnansweredSteals(c.host, world);
        const Cmd::PetLandInfo& shown = c.onFarm ? world.farmInfo[0] : world.pastureInfo[0];
        EXPECT_EQ(shown.build->stolenTimes, c.stolen) << c.host << " " << c.land.id << " " << *c.land.build->plantTime;
    }
}

// The build window of the own world, left open on the way to a friend's world whose scene has no camera for it, is
// shown again once a window over it closes: it closes too, instead of reaching for the camera.
TEST_F(WorldTest, TheBuildWindowShownAgainWithoutItsCameraCloses) {
    Play("include steps/quiet-world.play; include steps/built-world.play");
    NewGame();
    GoOutdoors();
    Play("window 3402; wait 0.5");
    KussaCamera::Instance->Object().DestroyNow();
    Play("window 3002; wait 0.5; tap Dialog/CloseBtn; wait 0.5; expect not window 3402");
}

// Notices that come after the world has shown its messages open them again on the next way out, and only then: a
// gift given after the first way out of the day's game was never shown outdoors, and the friends button's red dot
// stayed lit.
TEST_F(WorldTest, NoticesThatComeLaterOpenTheMessagesOnTheNextWayOut) {
    StartQuietly();
    const auto give = [](Cmd::FriendMsgType type, int from, const char* name) {
        Main::Instance->FriendMsgController->DealMsg({{.time = "0", .type = type, .name = name, .visitId = from}});
    };
    const char* out = "until touchable PetBtn; tap PetBtn; until state Pet; until not window StateLoadWindow";
    give(Cmd::FriendMsgType::F_EGG, 1101, "豆豆");
    Play(out);
    Play("until window 3601 within 5; expect text \"【豆豆】\"; tap FriendMainWindow/CloseBtn; until not window 3601");
    GoHome();
    Play(out);
    Play("wait 3; expect not window 3601");
    GoHome();

    give(Cmd::FriendMsgType::F_FLOWER, 1102, "米粒");
    Play("wait 0.5; expect visible FriendBtn/Dian");
    Play(out);
    Play("until window 3601 within 5; expect text \"【米粒】\"; tap FriendMainWindow/CloseBtn; until not window 3601");
    GoHome();
    Play("expect not visible FriendBtn/Dian");
}

TEST_F(WorldTest, TheKindOfAVisitDecidesWhereItLands) {
    using enum GameAction;
    using enum Cmd::FriendMsgType;
    StartOutdoors();
    GameStateManager& states = *Main::Instance->GameStateManager;
    const std::tuple<GameAction, Value, BaseGameState*> cases[] = {
        {ZhuanPanVisitPet, {}, states.PetVisitState},
        {ZhuanPanVisitRoom, {}, states.VisitTerraceState},
        {FriendVisit, Cmd::FriendMessage{.type = F_PASTURE}, states.PetVisitState},
        {FriendVisit, Cmd::FriendMessage{.type = F_FLOWER}, states.VisitTerraceState},
    };
    for (const auto& [action, data, landing] : cases) {
        states.FireAction(action, data);
        Wait(0.1);
        Main::Instance->VisitController->UserInfo = Cmd::VisitUserInfo{.id = 77, .exp = "0"};
        states.FireAction(OpenVisit);
        Wait(0.3);
        EXPECT_EQ(states.CurrentState, landing) << static_cast<int>(action);
        states.ForceStateReload = true;
        states.ChangeState(states.PetState);
        Wait(3);
    }
}

// A visit answers a notice by way of the notice's kind, and counts once towards the day's task of visiting friends,
// when the home has arrived.
TEST_F(WorldTest, AVisitFromTheWorldCountsOnceTowardsTheDaysTask) {
    Play(
        "set record DailyTaskManagerEntity \"<AllTaskEntity><Data><TaskEntity><TaskID>1</TaskID><RewardType>1"
        "</RewardType><RewardNum>10</RewardNum><TaskNeedNum>5</TaskNeedNum></TaskEntity></Data><LastTaskTime>"
        "2030-01-07T08:00:00</LastTaskTime></AllTaskEntity>\"");
    StartOutdoors();
    GameStateManager& states = *Main::Instance->GameStateManager;
    states.FireAction(GameAction::FriendVisit, Cmd::FriendMessage{.type = Cmd::FriendMsgType::F_FLOWER, .visitId = 77});
    Wait(0.1);
    Main::Instance->VisitController->UserInfo = Cmd::VisitUserInfo{.id = 77, .exp = "0"};
    states.FireAction(GameAction::OpenVisit);
    Wait(0.3);
    ASSERT_EQ(states.CurrentState, states.VisitTerraceState);
    const auto& tasks = Main::Instance->TaskManager->Tasks();
    const auto visiting = std::ranges::find(tasks, static_cast<int>(DailyTaskID::VisitFriend), &TaskEntity::TaskID);
    ASSERT_NE(visiting, tasks.end());
    EXPECT_EQ(visiting->CurNum, 1);
}

TEST_F(WorldTest, ATestButtonAsksForTheHomeItIsNamedAfter) {
    StartOutdoors();
    WindowManager::GetWindow(WindowType::PetWindow)->Object().SendMessage("TestVisit", {SceneObject::Create("77")});
    Play("until window StateLoadWindow; until request pet_visit; until not window StateLoadWindow; expect state Pet");
}

TEST_F(WorldTest, TheAdvertisementBoxGoesWhenItIsTapped) {
    StartOutdoors();
    Play("expect not visible AdsBox");
    PetSceneManager::Instance->ShowAdsBox(true);
    Play("pan AdsBox; tap AdsBox; expect not visible AdsBox");
}

TEST_F(WorldTest, ARacerOfItsOwnAccordRunsToItsMark) {
    Boot();
    const Ref<RaceRoleControl> racer = SceneObject::Create("Racer")->Add<RaceRoleControl>();
    racer->StartRace({2, 0, 1});
    Wait(3);
    EXPECT_EQ(racer->Object().Position(), Vec3(2, 0, 1));
}

TEST_F(WorldTest, LeavingDuringTheLevelUpEffectLeavesTheWorldTappable) {
    StartOutdoors();
    Play("give xp 6; until sound 2004");
    ASSERT_TRUE(World().IsShowLevelUp);
    // Refused until the level's window has come, which would otherwise never come.
    EXPECT_FALSE(Main::Instance->GameStateManager->FireAction(GameAction::OpenKitchen));
    Play("until window 3005 within 3");
    EXPECT_TRUE(Main::Instance->GameStateManager->FireAction(GameAction::OpenKitchen));
    Play("until state Kitchen; wait 2");
    EXPECT_FALSE(World().IsShowLevelUp);
}

TEST_F(WorldTest, APurchaseQuestionStaysUntilItsBuyerClosesIt) {
    StartOutdoors();
    int asked = 0;
    const Callback buy = [&] {
        if (++asked == 2) Main::Instance->EventBus->FireEvent(EventId::PET_COMMON_CONSUME_WINDOW_CLOSE);
    };
    WindowManager::OpenWindow(WindowType::PetConsumeWindow, {"扩大到{0}吗", "80", ConsumeType::Diamond, 12, buy});
    Play("until text \"扩大到80吗\"; wait 0.4; tap \"12\"; expect window 3310; tap \"12\"; expect not window 3310");
}

TEST(RoleStateMachineTest, ASwitchToTheCurrentStateOnlyResetsIt) {
    struct Recorder : ISingleState {
        std::string calls;
        void Enter(const Args&) override { calls += "enter "; }
        void Leave() override { calls += "leave "; }
        void Reset(const Args&) override { calls += "reset "; }
    };
    const auto walk = std::make_shared<Recorder>(), late = std::make_shared<Recorder>();
    RoleStateMachine machine;
    machine.AddState(RoleStateType::Walk, walk);
    machine.AddState(RoleStateType::Walk, late);
    machine.ModifyState(RoleStateType::Run, late);

    using enum RoleStateType;
    for (const RoleStateType state : {Walk, Walk, Run, Empty}) EXPECT_TRUE(machine.SwitchToState(state));
    EXPECT_EQ(walk->calls, "enter reset leave ");
    EXPECT_EQ(late->calls, "");
    EXPECT_EQ(machine.PreStateType(), Walk);
}

}  // namespace
}  // namespace tuvo
