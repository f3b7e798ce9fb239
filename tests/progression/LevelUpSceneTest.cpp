/*
 * Plays the level-up scene with its two windows: the ladder of levels, UpgradeWin, and the reward
 * window, RewardWin. What the scene shows depends on the data handed to ChangeState and on the
 * state it was entered from, which also decides where it returns to. Tests that need no scene open
 * the reward window directly after starting a new game. The cards of the reward window are kept in
 * static lists, which the tests read after each call that fills them.
 */
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/widgets/Widget.h"
#include "pet/CharacterController.h"
#include "pet/MainGameLogic.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/levelup/LevelUpSceneController.h"
#include "progression/levelup/LevelUpState.h"
#include "progression/levelup/UpgradeWin.h"
#include "progression/rewards/RewardWinControl.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

// The level-up scene, its ladder and the reward window.
class LevelUpSceneTest : public GameFixture {
protected:
    // Enters at level 5 from the kitchen, so that the scene has a room to return to. The data goes
    // to the level-up state unchanged: a level number opens its reward window, an empty value
    // leaves the ladder in front.
    void EnterFromKitchen(const Value& data) {
        Play(
            "include steps/quiet-world.play; include steps/new-game.play; set level 5; tap KitchenBtn; until state "
            "Kitchen; wait 0.5");
        States().ChangeState(States().LevelUpState, data);
        Play("until state LevelUp; wait 0.5");
    }

    static void CloseLadder() { WindowManager::CloseWindow(WindowManager::GetWindow(WindowType::UpgradeWin)); }

    static GameStateManager& States() { return *Main::Instance->GameStateManager; }
};

TEST_F(LevelUpSceneTest, EachOfTheFirstTwentyLevelsUnlocksSomething) {
    NewGame();
    EXPECT_GE(Main::Instance->MainGameLogic->MaxLevel(), 30);
    // With no level-up under way the helper throws instead of unlocking something.
    EXPECT_THROW(Main::Instance->LevelUpHelper->UnlockLevel(), std::exception);
    for (int level = 2; level <= 20; ++level) {
        using Control = RewardWinControl;
        Control::ShowUpgradeReward(level, false);
        const size_t cards =
            Control::StFoodTypeCards.size() + Control::StWardrobeItemCards.size() + Control::StRoomItemCards.size();
        // A level without cards may still pass if it opens an outdoor place, which shows only in
        // its name: it starts with the word for "unlocked".
        const bool opensOutdoors = Main::Instance->MainGameLogic->GetRewardLevelUp(level)->Name3.starts_with("解锁");
        EXPECT_TRUE(cards > 0 || opensOutdoors) << level;
    }
}

TEST_F(LevelUpSceneTest, ACardLeadsToItsShopAndBackAndTheSceneReturnsToTheRoom) {
    EnterFromKitchen(5);
    Play("expect text \"恭喜解锁\"; tap \"星星眼镜\"; until state Wardrobe; wait 0.5");
    // Back from the shop leads to the level-up scene, with the reward window open again, and not
    // straight to the kitchen.
    States().FireAction(GameAction::BackButton);
    Play("until state LevelUp; wait 0.5; expect window 3013");
    States().FireAction(GameAction::CloseLevelUp);
    Play("until state Kitchen; expect not window 3013; expect not window UpgradeWin");
}

TEST_F(LevelUpSceneTest, EnteredFirstFromNoRoomTheSceneReturnsToTheTerrace) {
    Play("include steps/quiet-world.play; include steps/new-game.play; tap KitchenBtn; until state Kitchen; wait 0.5");
    States().ChangeState(States().WardrobeState);
    Play("until state Wardrobe; wait 0.5");
    // The level comes as text here, not as a number, and the ladder opens without a reward window.
    // Neither the wardrobe nor the kitchen visited before it becomes the place to return to.
    States().ChangeState(States().LevelUpState, std::string("5"));
    Play("until state LevelUp; wait 0.5; expect window UpgradeWin; expect not window 3013; expect not window 3005");
    States().FireAction(GameAction::CloseLevelUp);
    Play("until state Terrace; expect not window UpgradeWin");
}

// The window of a level-up is asked for by a timer, and a touch in the same frame takes the one action it allows.
TEST_F(LevelUpSceneTest, ALevelUpsWindowComesAfterATouchThatTookItsFrame) {
    Play("include steps/quiet-world.play; include steps/new-game.play");
    for (const char* place : {"wait 0.5; give xp 10", "include steps/go-outdoors.play; give xp 50"}) {
        Play(Format("{}; until sound 2004", place));
        for (int frame = 0; frame < 90; ++frame) {
            // Set before each of the 90 frames, three seconds in all, so the timer finds the
            // frame's one action taken every time. Once this stops, the window must come within
            // 0.2 seconds, which shows that the request was kept and tried again.
            StateManager::ActionTriggeredInUpdate = true;
            Wait(1 / 30.0);
        }
        Play("expect not window 3005; until window 3005 within 0.2; until window 3905 within 40; wait 0.5");
        Play("tap CollectBtn; expect not window 3905");
    }
}

// A level that unlocks nothing shows its star in a frame that closes in around it, and one that unlocks something in
// the whole frame again, each with its close button on the frame's corner.
TEST_F(LevelUpSceneTest, ALevelThatUnlocksNothingShowsItsStarInAFrameFittedAroundIt) {
    NewGame();
    // Looks the window up at each call, because it is closed and shown again between the
    // measurements. Bounds are relative to the window, so the two showings can be compared.
    const auto box = [](std::string_view name) {
        const SceneObject& window = WindowManager::GetWindow(WindowType::RewardWin)->Object();
        return *Widget::BoundsOf(*window.FindDescendant(name), window);
    };
    // How far the close button lies from the frame's top right corner.
    const auto corner = [&] { return box("Dialog").Max() - box("CloseBtn").Center(); };
    RewardWinControl::ShowUpgradeReward(26, false);
    // The rest makes sense only if level 26 unlocks nothing in the content. If that changes, the
    // test stops here and needs another level.
    ASSERT_TRUE(RewardWinControl::StFoodTypeCards.empty() && RewardWinControl::StWardrobeItemCards.empty() &&
                RewardWinControl::StRoomItemCards.empty());
    Play("wait 0.5");
    // Taken as values before the window closes; only the corner is compared with the second
    // showing.
    const Rect bare = box("Dialog"), star = box("UpgradePart"), caption = box("Tips");
    EXPECT_LT(bare.height, 500);
    EXPECT_GT(star.Max().y, caption.Max().y);
    EXPECT_LT(star.Max().y, bare.Max().y);
    EXPECT_GT(caption.Min().y, bare.Min().y);
    const Vec2 bareCorner = corner();
    Play("tap RewardWin/CloseBtn; wait 0.3");

    RewardWinControl::ShowUpgradeReward(6, false);
    Play("wait 0.5; expect text \"樱花墙纸\"");
    EXPECT_GT(box("Dialog").height, 1000);
    EXPECT_NEAR(corner().x, bareCorner.x, 1);
    EXPECT_NEAR(corner().y, bareCorner.y, 1);
}

TEST_F(LevelUpSceneTest, ServerItemsAreSortedIntoRowsAndCards) {
    NewGame();
    // The first two become rows with their amounts and 9101434 a card with its name. The amount of
    // 700012 must not appear, and 9199999 must not upset the rest.
    RewardWinControl::ShowSystemReward(
        std::vector<Cmd::NewsReward>{{990001, 55}, {400101, 66}, {9101434, 1}, {700012, 77}, {9199999, 1}});
    int closed = 0;
    RewardWinControl::SetCloseDelegate([&] { closed += 10; });
    // The second delegate replaces the first: closing counts 1, where both together would give 11.
    RewardWinControl::SetCloseDelegate([&] { ++closed; });
    Play(
        "wait 0.5; expect text \"55\"; expect text \"66\"; expect text \"童子军\"; "
        "expect not text \"77\"");
    Play("tap RewardWin/CloseBtn; expect not window 3013");
    EXPECT_EQ(closed, 1);

    WindowManager::OpenWindow(WindowType::XpBoosterTipWin, {Main::Instance->AddOnManager->GetAddOn(9101434)});
    // The booster's value is in tenths of a percent, so 15 reads as 1.5%.
    Play(
        "set row 30005 9101434 Booster 15; wait 0.5; expect text "
        "\"1.5%\"");
}

TEST_F(LevelUpSceneTest, TheBoosterBannerTellsTheBonusForThreeSecondsAfterAGainWhileThePetIsAwake) {
    NewGame();
    // Waits longer than the banner's three seconds, so that one raised by the gift itself cannot
    // be taken for the one tested below.
    Play("give 9101008 1; wait 3.5");
    MainGameLogic& pet = *Main::Instance->MainGameLogic;
    ASSERT_GT(pet.ChargeXpBoost(), 0);
    const std::string bonus = Format("+{:.1f}%", pet.ChargeXpBoost());

    Play(Format("give xp 1; wait 0.2; expect visible boosterBanner; expect text \"{}\"", bonus));
    // A second gain while it shows does not keep it up longer.
    Play("wait 2; give xp 1; wait 1; expect not visible boosterBanner");

    Play("set sleep 10");
    ASSERT_TRUE(pet.SetSleeping(true, false));
    Play("give xp 1; wait 0.5; expect not visible boosterBanner");
}

TEST_F(LevelUpSceneTest, TheLadderShowsEveryLevelAndWhatALockedOneHolds) {
    EnterFromKitchen({});
    // The rung of the highest level exists, so the ladder is built to its top. Level 6 is the
    // first one locked for a player at level 5.
    EXPECT_TRUE(Scenes::Find(Format("{}/Background", Main::Instance->MainGameLogic->MaxLevel())));
    Play(
        "expect not visible Level7/Flower; tap \"6\"; wait 0.5; expect text "
        "\"未解锁\"; tap RewardWin/CloseBtn");
    Play("tap UpgradeWin/CloseBtn; until state Kitchen");
}

TEST(UpgradeWinTest, HasRoomForItsTopLevels) {
    // One block holds 15 levels and two hold at least 33, so the blocks do not all add the same
    // number.
    for (const auto& [levels, blocks] : {std::pair{15, 1}, {16, 2}, {33, 2}, {35, 3}})
        EXPECT_EQ(UpgradeWin::BlocksFor(levels), blocks) << levels;
}

TEST_F(LevelUpSceneTest, TheMarkerClimbsAndTheRewardWindowThenEndsTheLevelUp) {
    EnterFromKitchen({});
    // Must be set before the ladder opens, which is why the one shown on entering is closed and a
    // new one opened. The marker then starts at 4, the level below the player's, and the close
    // button takes no touch while it climbs.
    Main::Instance->LevelUpHelper->IsAutoUp = true;
    CloseLadder();
    WindowManager::OpenWindow(WindowType::UpgradeWin);
    Wait(0.2);
    Play("expect visible 4/TuvoTrans; expect not touchable UpgradeWin/CloseBtn; until window 3013 within 3; wait 0.3");
    Play("expect not touchable RewardWin/CloseBtn; until touchable RewardWin/CloseBtn within 4");
    Play("tap RewardWin/CloseBtn; until state Kitchen; expect not window 3013");
}

TEST_F(LevelUpSceneTest, ThePartysGiftOpensOnlyAfterTheSong) {
    EnterFromKitchen({});
    // The party stands behind the ladder.
    CloseLadder();
    LevelUpSceneController& scene = States().LevelUpState->SceneController();
    scene.ShowBirthDayParty(true);
    Play("wait 2; expect pet party; expect not touchable Gift; tap 510,810");
    // Play throws when a tap meets something that takes no touch, so the exception is the proof
    // here. The tap by coordinates before it is not checked that way and simply has no effect.
    EXPECT_THAT([&] { Play("tap Gift"); },
                testing::ThrowsMessage<driver::Failure>(testing::HasSubstr("takes no touch")));
    EXPECT_TRUE(scene.IsPartyShow());
    EXPECT_TRUE(Scenes::Find("Party")->Find("Deng")->ActiveInScene());
    // The same point as before now opens the gift, 28 seconds or more after the party began, and
    // this ends the party.
    Play("wait 26; tap 510,810");
    EXPECT_FALSE(scene.IsPartyShow());
    // The pet's slots must be back at full size once the party is over.
    EXPECT_EQ(Main::Instance->TuvoCharacter->TuvoSlotController->Object().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace tuvo
