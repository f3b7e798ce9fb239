/*
 * Drives the game through play scripts and checks the roles of the pet world: who stays and for
 * how long, how they walk, greet, trade, offer videos and race. Many tests first save entries of
 * chosen ages and then go outdoors, where the roles have objects whose action and task controls
 * can be steered directly. Results are read back from the role manager, the saved list, those
 * controls or the player's counters. Entries have to be saved before the step that reads them, so
 * the order of calls matters.
 */
#include "data/tables/FarmTables.h"
#include "data/tables/TableManager.h"
#include "engine/physics/SteeringAgent.h"
#include "framework/UserPrefs.h"
#include "net/ServiceTime.h"
#include "ui/WindowManager.h"
#include "world/WorldFixture.h"
#include "world/race/PetRaceWindow.h"
#include "world/roles/Footpaths.h"
#include "world/roles/tasks/PetTaskWindow.h"
#include "world/roles/tasks/ShowTask.h"

namespace tuvo {
namespace {

using testing::ElementsAre;
using enum RoleTimeType;

class RolesTest : public WorldFixture {
protected:
    // The age becomes a creation time on the service clock, so an entry goes on ageing while a
    // test waits or plays "away".
    static RoleEntity Aged(int id, RoleTimeType type, int seconds) {
        return {.RoleID = id, .RoleCreatTime = ServiceTime::CurUnixTime() - seconds, .RoleTimeType = type};
    }
    // Replaces the whole saved list; entries that are not passed in are gone.
    static void Store(std::vector<RoleEntity> entries) {
        UserPrefs::SetXml(PetRoleManager::PrefPath, PetRoleEntity{std::move(entries)});
    }
    static std::vector<RoleEntity> Stored() { return UserPrefs::GetXml<PetRoleEntity>(PetRoleManager::PrefPath)->Data; }
    static const RoleTaskTable* Row(int id) { return &Main::Instance->TableManager->GetRow<RoleTaskTable>(id); }
};

TEST_F(RolesTest, GuestsAreCountedUntilTheirStayIsOver) {
    StartQuietly();
    // Each pair straddles a limit: a Limited guest counts at 3599 seconds and is gone at 3600, a
    // GiftSummon guest at 599 and 600. UnLimited ignores its age.
    Store({Aged(905001, UnLimited, 99999), Aged(905301, Limited, 3599), Aged(905401, Limited, 3600),
           Aged(905501, GiftSummon, 599), Aged(905601, GiftSummon, 600)});
    EXPECT_THAT(Roles().GetAllRoleID(), ElementsAre(905001, 905301, 905501));
}

TEST_F(RolesTest, AfterAChangeOfPetTheTwoExchangePlaces) {
    StartQuietly();
    // 905101 is stored first and 905001 last. Going outdoors has to swap both their places and
    // their time types, while 905201 stays in the middle.
    Store({Aged(905101, UnLimited, 0), Aged(905201, UnLimited, 0), Aged(905001, Limited, 0)});
    GoOutdoors();
    EXPECT_THAT(Roles().GetAllRoleID(), ElementsAre(905001, 905201, 905101));
    EXPECT_EQ(Action(905001).RoleTimeType, UnLimited);
    EXPECT_EQ(Action(905101).RoleTimeType, Limited);
}

TEST_F(RolesTest, ARoleThatIsSummonedAgainKeepsOneEntry) {
    StartQuietly();
    // At 5000 seconds this entry is past the 3600 of a Limited stay. The new summon must reuse it,
    // which is why Duck is expected first and the list holds three entries, not four.
    Store({Aged(Duck, Limited, 5000)});
    GoOutdoors();
    Roles().CreateNewRole(Duck, 9317201, Limited);
    Play("wait 4.5");
    GoHome();
    EXPECT_THAT(Roles().GetAllRoleID(), ElementsAre(Duck, 905001, 905201));
    EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(RolesTest, AGiftSummonIndoorsCountsFromNowAndLocksNothing) {
    StartQuietly();
    Store({Aged(905001, UnLimited, 0), Aged(905201, UnLimited, 0), Aged(Duck, Limited, 5000)});
    Roles().GiftBagToSummonAll();
    EXPECT_FALSE(PetRoleManager::summonlock);
    Play("away 590");
    // Eleven is the full set, 905001 to 906001 in steps of 100. Duck is among them although its
    // old entry had run out, and it leaves with the other gift guests once 590 + 10 = 600 seconds
    // have passed.
    EXPECT_EQ(Roles().GetRoleNum(), 11);
    Play("away 10");
    EXPECT_THAT(Roles().GetAllRoleID(), ElementsAre(905001, 905201));
}

TEST_F(RolesTest, AGiftSummonOutdoorsKeepsThoseWhoAreHereOrLeaving) {
    StartQuietly();
    Store({Aged(Duck, Limited, 1000), Aged(Panda, Limited, 3590)});
    GoOutdoors();
    Wait(9);
    // Panda is put on its way home and then right at its destination, so the summon catches it at
    // the last moment before it would leave.
    Action(Panda).SwitchToState(RoleStateType::GoHome, {PetRoleManager::StartPos});
    const Ref<SceneObject> panda = Roles().Role(Panda);
    panda->SetPosition(PetRoleManager::StartPos);
    Roles().GiftBagToSummonAll();
    // Without a renewed stay Panda would now be over its hour: 3590 + 9 + 8 = 3607 seconds.
    Wait(8);

    EXPECT_EQ(Roles().GetRoleNum(), 11);
    EXPECT_EQ(Stored().size(), 11u);
    // The same object must still be there, not a new one made for the same id.
    EXPECT_EQ(Roles().Role(Panda), panda);
    for (const int id : {Duck, Panda}) EXPECT_NE(Action(id).CurrentStateType(), RoleStateType::GoHome) << id;
    EXPECT_FALSE(PetRoleManager::summonlock);
}

TEST_F(RolesTest, LeavingInTheMiddleOfAGiftSummonLosesNobody) {
    StartOutdoors();
    Roles().GiftBagToSummonAll();
    // There is no wait after the summon, so the world is left while roles may still be arriving.
    // The lock must be released all the same, or it would outlast the visit.
    GoHome();
    EXPECT_FALSE(PetRoleManager::summonlock);
    EXPECT_EQ(Roles().GetRoleNum(), 11);
}

TEST_F(RolesTest, AGreetingBreaksIntoAWalkWhichThenGoesOn) {
    StartOutdoors();
    Wait(5);
    RoleActionControl& role = Action(RoleId::Companion);
    ASSERT_EQ(role.CurrentStateType(), RoleStateType::Walk);
    const SteeringAgent& agent = *role.Object().Get<SteeringAgent>();
    // The pair copies both values while agent stays a live reference, so the last check compares
    // the walk before the greeting with the one after it.
    const auto walk = std::pair(agent.Destination(), agent.Speed);

    role.RoleClick();
    Wait(0.5);
    // The second tap falls into the running greeting. 1.4 seconds after it the role still greets
    // on the same spot, and 3.1 seconds after it the role walks again.
    role.RoleClick();
    const Vec3 place = role.Object().Position();
    Wait(1.4);
    EXPECT_EQ(role.CurrentStateType(), RoleStateType::StandByToSayHi);
    EXPECT_EQ(role.Object().Position(), place);
    Wait(1.7);
    EXPECT_EQ(role.CurrentStateType(), RoleStateType::Walk);
    EXPECT_TRUE(std::pair(agent.Destination(), agent.Speed) == walk);
}

TEST_F(RolesTest, RolesKeepToThePaths) {
    StartOutdoors();
    Roles().GiftBagToSummonAll();
    const Footpaths& paths = *Footpaths::Instance;
    for (int second = 0; second < 60; ++second) {
        Wait(1);
        for (const int id : Roles().GetAllRoleID()) {
            // The areas are given in the local space of the footpaths' object, so the world
            // position is converted first.
            const Vec3 at = paths.Object().ToLocal(Roles().Role(id)->Position());
            // Clamping gives the nearest point of the rectangle, so the distance is 0 inside it.
            // With an area from (0, 0) to (2, 1), the point (2.2, 0.5) is 0.2 away and passes,
            // while (2.4, 0.5) needs another area nearby.
            const auto near = [&](const Rect& area) {
                return glm::distance(Vec2(at.x, at.z), glm::clamp(Vec2(at.x, at.z), area.Min(), area.Max())) < 0.3f;
            };
            ASSERT_TRUE(std::ranges::any_of(paths.Areas, near)) << id << " at " << ToText(at);
        }
    }
}

TEST_F(RolesTest, ASavedTaskLastsForItsSpanAndNoLonger) {
    StartOutdoors();
    Wait(5);
    RoleTaskControl& task = Task(RoleId::Companion);
    const auto restore = [&](int age, TaskType type, int row) {
        // Hands a saved record straight to the running control, which stands in for a restart with
        // that record.
        task.init({.RoleID = RoleId::Companion,
                   .TaskRefreshTime = ServiceTime::CurUnixTime() - age,
                   .TaskType = type,
                   .TaskID = row});
    };
    restore(600, TaskType::GiftTask, 0);
    EXPECT_NE(task.TaskType, TaskType::GiftTask);
    restore(0, TaskType::GoldTask, 9999);
    EXPECT_TRUE(task.CurTable);
    // A record 600 seconds old is refused on restoring, but a running task is checked a little
    // later: it still stands at about 600.5 seconds and must be gone at about 601.5.
    restore(599, TaskType::GiftTask, 0);
    Wait(1.5);
    EXPECT_EQ(task.TaskType, TaskType::GiftTask);
    Wait(1);
    EXPECT_NE(task.TaskType, TaskType::GiftTask);
}

TEST_F(RolesTest, ChancesAndRewardsFollowTheLevel) {
    StartQuietly();
    // The first element names the tuple type so that the bare braces after it can convert to it.
    // Levels 17 and 30 share their values, so neither the chance nor the reward moves between
    // them.
    for (const auto& [level, chance, reward] : {std::tuple(1, 42, 8), {10, 33, 50}, {17, 30, 77}, {30, 30, 77}}) {
        EXPECT_EQ(RoleTaskControl::PastimeChance(level), chance);
        EXPECT_EQ(PetRaceWindow::WinnerReward(level), reward);
    }
    for (const int level : {1, 5, 30}) {
        std::set<int> drawn, open;
        // Comparing whole sets catches both a row drawn above the level and an open row that is
        // never drawn. The many draws give rows of low weight their turn.
        for (int i = 0; i < 3000; ++i) drawn.insert(RoleTaskControl::DrawRow(level)->ID);
        for (const RoleTaskTable& row : Main::Instance->TableManager->GetTable<RoleTaskTable>()) {
            if (row.Level <= level) open.insert(row.ID);
        }
        EXPECT_EQ(drawn, open) << level;
    }
}

TEST_F(RolesTest, ATradeIsPaidAsOfferedWhateverBecomesOfTheRole) {
    StartQuietly();
    Store({Aged(Duck, Limited, 0)});
    GoOutdoors();
    // Enough for two trades of 2 goods for 14 coins each: the barn goes 4, 2, 0 and the coins
    // 1000, 1014, 1028.
    Play("give 994101 4");
    const auto offer = [&] {
        Focus(Duck);
        Task(Duck).ShowCurTask(TaskType::GoldTask, Row(1));
        Play("wait 0.1; tap 905301/BackGround; until touchable BuyBtnObj");
    };

    offer();
    // The role changes its wish while the window is open. The window must pay what it showed and
    // leave the new gift task alone.
    Task(Duck).ShowCurTask(TaskType::GiftTask, nullptr);
    Play("tap BuyBtnObj; until not window 3702; expect coins = 1014; expect barn 994101 = 2");
    EXPECT_EQ(Task(Duck).TaskType, TaskType::GiftTask);

    offer();
    Action(Duck).DestroyObj();
    Play("tap BuyBtnObj; tap FirstWin/CloseBtn; expect coins = 1028; expect barn 994101 = 0");
}

TEST_F(RolesTest, AVideoPaysATaskWithoutGoodsEvenAfterTheRoleHasLeft) {
    Play("set option native.isVantrelFM false");
    NewGame();
    Store({Aged(Duck, Limited, 0)});
    GoOutdoors();
    Focus(Duck);
    Task(Duck).ShowCurTask(TaskType::GoldTask, Row(1));
    // About every second tap offers the video.
    for (int tries = 0; tries < 30 && !WindowManager::GetWindow(WindowType::AdsWindow); ++tries) {
        // A tap without the video leads to the task window, which has to go before the next try.
        // At about one chance in two, 30 misses in a row are close to one in a billion.
        WindowManager::CloseWindow(WindowManager::GetWindow(WindowType::PetTaskWindow));
        Task(Duck).Object().GetInChildren<ShowTask>()->TaskClick();
        Wait(0.5);
    }
    Play("expect text \"观看广告获取14个金币\"; tap AdsWindow/OkBtn");
    // The role goes before the video has been watched, so the 14 coins cannot depend on its
    // object.
    Action(Duck).DestroyObj();
    Play("include steps/watch-ad.play; until coins = 1014");
}

TEST_F(RolesTest, AVideoMakesUpAFewMissingGoods) {
    Play("set option native.isVantrelFM false");
    NewGame();
    GoOutdoors();
    WindowManager::OpenWindow(WindowType::PetTaskWindow, {TaskWinType::RoleTask, nullptr, nullptr, Duck, Row(3)});
    // The row asks for 4 goods. With 1 in the barn 3 are missing and no video is offered; with 2
    // it is, and it brings the other 2, so the barn ends at 4.
    Play("give 994101 1; wait 0.5; tap BuyBtnObj; expect text \"X3\"; expect not visible SecondAdsBtn");
    Play("wait 0.5; tap SecondWin/CloseBtn; give 994101 1; wait 0.5; tap BuyBtnObj; wait 0.5; tap SecondAdsBtn");
    Play("include steps/watch-ad.play; until text \"仓库中现在有4个\"; expect diamonds = 100");
}

TEST_F(RolesTest, WishesThatCannotBeMetEndQuietly) {
    StartOutdoors();
    Wait(5);
    Focus(RoleId::Companion);
    RoleTaskControl& task = Task(RoleId::Companion);
    task.ShowCurTask(TaskType::PlayTask, nullptr);
    Play("tap 905201/BackGround");
    EXPECT_TRUE(task.CurTable) << "with no ride it asks for goods";

    // Gifts are drawn from row 40004. Changed like this it yields nothing, and the tap must still
    // remove the bubble and clear the task.
    Play("set row 30009 40004 algorithm 0");
    task.ShowCurTask(TaskType::GiftTask, nullptr);
    Play("tap 905201/BackGround; wait 0.2; expect not visible 905201/BackGround; expect coins = 1000");
    EXPECT_EQ(task.TaskType, TaskType::None);
}

TEST_F(RolesTest, OnlyARacerEndsTheRaceAndBystandersCarryOnAfterIt) {
    StartQuietly();
    Store({Aged(Duck, Limited, 0)});
    GoOutdoors();
    // Far enough from home that Duck is still walking there when the race is over.
    Roles().Role(Duck)->SetPosition({10.34f, 0, 55.66f});
    Action(Duck).SwitchToState(RoleStateType::GoHome, {PetRoleManager::StartPos});
    Roles().PrepareToRace(RoleId::OwnPet(), RewardType::Gold);
    EXPECT_TRUE(Scenes::Find("2/905201")) << "the pet cannot race itself";

    Roles().CreatVisitRole(Panda, false);
    // The bystander stands on the finish itself, and three seconds there must not end the race.
    Scenes::Find("905401(Clone)")->SetPosition(Scenes::Find("RaceEndTrigger")->Position());
    Wait(3);
    EXPECT_TRUE(View().IsRacing);
    Play("until visible RaceResult within 25; wait 2");
    ASSERT_TRUE(Roles().Role(Duck)) << "it is still far from home";
    EXPECT_GT(Roles().Role(Duck)->Get<SteeringAgent>()->RemainingDistance(), 5);
}

TEST_F(RolesTest, TapsSpeedThePetUpToALimitAndItTiresWithoutThem) {
    StartOutdoors();
    Roles().PrepareToRace(RoleId::Companion, RewardType::Exp);
    // Picks the racing pet by its place as the last root but one, so this must directly follow
    // PrepareToRace; another root added in between would shift it.
    const SteeringAgent& pet = *Scenes::Roots().end()[-2]->Get<SteeringAgent>();
    Play("until touchable RaceButton; tap RaceButton");
    EXPECT_FLOAT_EQ(pet.Speed, 1.7f);
    // If every tap added the 0.2 that lies between 1.5 and 1.7, seven would make 2.9, so the limit
    // of 2.5 is surely reached.
    for (int tap = 0; tap < 6; ++tap) Play("tap RaceButton");
    Wait(0.8);
    EXPECT_FLOAT_EQ(pet.Speed, 2.5f);
    Wait(2.2);
    // Here the speed is still falling, hence the tolerance; at the upper and lower limits it rests
    // and can be compared closely.
    EXPECT_NEAR(pet.Speed, 2.1f, 0.05f);
    Wait(3.5);
    EXPECT_FLOAT_EQ(pet.Speed, 1.5f);
}

}  // namespace
}  // namespace tuvo
