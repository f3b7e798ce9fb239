/*
 * Plays the bird game through its real scene with scripted taps and waits, then reads the
 * controller, the walls and the shared score board. Tests enter either the guide, where the bird
 * hops and the walls stand, or the flight that the first tap starts. To avoid flying for real,
 * several of them shift the walls' parent object so that chosen pairs lie before or behind the
 * bird, and then let a few frames run. Death, revival, pause and restart are checked for what they
 * keep and what they reset.
 */
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "minigames/bird/FlyBird.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "support/GameFixture.h"

namespace tuvo {

class BirdTest : public GameFixture {
protected:
    // In the guide, the bird hopping on its support.
    void StartGuide() {
        NewGame();
        Play("tap MiniGameBtn; until window 3009; drag 500,600 100,600; until visible BirdBtn; tap BirdBtn");
        Play("until scene MiniGameBird; until visible GameStartWin; tap StartBtn; wait 0.5");
        // The controller belongs to the mini game's scene, so it can be looked up only after the
        // script has waited for that scene.
        Game = Scenes::FindFirst<FlyBirdController>();
        ASSERT_TRUE(Game);
    }
    void StartFlying() {
        StartGuide();
        // The first tap does double duty: it leaves the guide and sets the walls moving.
        Play("tap TouchArea");
    }
    static CommonSmallGameUIDataManager& Board() { return CommonSmallGameUIDataManager::Instance(); }
    float WallsX() const { return Game->WallsRef->Object().LocalPosition().x; }

    Ref<FlyBirdController> Game;
};

TEST_F(BirdTest, WallsPayAsTheyPassTheLineAndARevivePaysOnTop) {
    StartFlying();
    Walls& walls = *Game->WallsRef;
    // Three pairs left of x = 0, the fourth still ahead.
    walls.Object().SetLocalPosition({-walls.ActiveWallPool.at(3)->X() + 0.3f, 0, 0});
    EXPECT_EQ(walls.GetMidWallIndex(), 3);
    Play("wait 0.05");
    // Each passed pair pays 200 points and one gold: 3 * 200 = 600.
    EXPECT_EQ(Board().ScoreNumber, 600);
    EXPECT_EQ(Board().GoldNumber, 3);
    Game->BirdRef->Dead(-1);
    Play("until visible GameOverWin; tap ReviveBtn; wait 0.05");
    EXPECT_FALSE(Game->IsGuiding());
    // Reviving keeps the score and pays nothing by itself.
    EXPECT_EQ(Board().ScoreNumber, 600);
    // This time the pair at index 2 is put at 0.3, so two pairs are behind: 600 + 2 * 200 = 1000
    // points and 3 + 2 = 5 gold.
    walls.Object().SetLocalPosition({-walls.ActiveWallPool.at(2)->X() + 0.3f, 0, 0});
    Play("wait 0.05");
    EXPECT_EQ(Board().ScoreNumber, 1000);
    EXPECT_EQ(Board().GoldNumber, 5);
}

TEST_F(BirdTest, APairPaysOnlyOnceTheBirdIsClearOfItSoNotTheOneItFliesInto) {
    StartFlying();
    Walls& walls = *Game->WallsRef;
    const auto firstPairAt = [&](float x) {
        // A pair's X is relative to the walls' parent, so the parent goes to the wanted place
        // minus that X. The short wait lets the walls update and score, though they also drift
        // slightly left meanwhile.
        walls.Object().SetLocalPosition({x - walls.ActiveWallPool.at(0)->X(), 0, 0});
        Play("wait 0.05");
    };
    // Ahead of the bird, and then over it as it would be when the bird meets it: not passed yet.
    firstPairAt(-0.1f);
    EXPECT_EQ(Board().ScoreNumber, 0);
    firstPairAt(-1.8f);
    EXPECT_EQ(Board().ScoreNumber, 0);
    // A tenth of a unit further left the pair pays, so the scoring line lies just beyond -1.8,
    // well behind x = 0.
    firstPairAt(-1.9f);
    EXPECT_EQ(Board().ScoreNumber, 200);
    EXPECT_EQ(Board().GoldNumber, 1);

    // Climbing all the way, the bird flies into the upper wall of the first pair: nothing was passed.
    Play("tap PauseBtn; until visible ExitGameWin; tap ExitGameWin/RestartBtn; wait 0.5; tap TouchArea");
    // A tap each quarter second keeps the bird rising until the game is over; its height at the
    // end shows that it was the upper wall that stopped it.
    Play("while not visible GameOverWin then tap TouchArea; wait 0.25");
    EXPECT_GT(Game->BirdRef->Object().LocalPosition().y, 1);
    EXPECT_EQ(Board().ScoreNumber, 0);
    EXPECT_EQ(Board().GoldNumber, 0);
}

TEST_F(BirdTest, GapsStayWithinTheirBoundsAndPairsComeBackAhead) {
    StartFlying();
    Walls& walls = *Game->WallsRef;
    for (int round = 0; round < 200; ++round) {
        walls.Object().SetLocalPosition({walls.Object().LocalPosition().x - 1, 0, 0});
        Play("wait 0.04");
        // The bird may die along the way, so the game is set running again to keep the walls
        // recycling for all 200 rounds.
        if (!Game->IsRunning()) Game->Continue();
    }
    float last = -1e9f;
    for (const Ref<WallPair>& pair : walls.ActiveWallPool) {
        // Five units from a wall's centre to its edge: below is the top of the lower wall, top the
        // underside of the upper one, and the bird flies between them.
        const float below = pair->DownGo->LocalPosition().y + 5, top = pair->UpGo->LocalPosition().y - 5;
        EXPECT_GE(below, walls.mMinRanYPos - 1 - 1e-4f);
        EXPECT_LE(top, walls.mMaxRanYPos + 1e-4f);
        EXPECT_GE(top - below, walls.mBaseYGap - 1e-4f);
        EXPECT_GT(pair->X(), last + walls.mBaseXGap - 1e-4f);
        last = pair->X();
    }
    // Pairs move between the two pools, so their sum must stay at ten however often they are
    // recycled.
    EXPECT_EQ(walls.ActiveWallPool.size() + walls.AvailableWallPool.size(), 10u);
}

TEST_F(BirdTest, NoPauseAfterDeathSoContinueCannotRevive) {
    StartFlying();
    Game->BirdRef->Dead(2);
    EXPECT_FALSE(Board().IsNextBtn);
    // Restarting the run in this state must leave the game over and the bird inactive; otherwise
    // the pause dialog would be a free revive.
    Game->GameReStart();
    EXPECT_TRUE(Board().IsGameOver);
    EXPECT_FALSE(Game->BirdRef->Active());
    // The game over window comes up with a delay, so the pause button is tried in the gap before
    // it shows.
    Play("wait 0.2; tap PauseBtn; expect not visible ExitGameWin; until visible GameOverWin");
    Play("tap ReviveBtn");
    EXPECT_TRUE(Board().IsNextBtn);
    Play("tap PauseBtn; expect visible ExitGameWin");
}

TEST_F(BirdTest, ContinueInTheGuideGoesBackToTheHops) {
    StartGuide();
    const float before = WallsX();
    Play("tap PauseBtn; tap ExitGameWin/ContinueBtn; wait 1");
    EXPECT_TRUE(Game->IsGuiding());
    EXPECT_TRUE(Game->BirdRef->Active());
    EXPECT_EQ(WallsX(), before);
    Play("expect visible GuideGo");
}

TEST_F(BirdTest, ARevivedBirdStartsStillAtHome) {
    StartFlying();
    Play("wait 0.5");
    // The bird has to be falling here, or the zero velocity below would prove nothing.
    ASSERT_LT(Game->BirdRef->Body()->Velocity.y, 0);
    Game->BirdRef->Dead(-1);
    // Calling the purchase callback directly lets no frame pass, so gravity cannot blur the exact
    // comparisons.
    Board().GameOverBtnBuyCallBack();
    EXPECT_EQ(Game->BirdRef->Body()->Velocity, Vec3(0));
    EXPECT_EQ(Game->BirdRef->Object().LocalPosition(), FlyBird::Home);
}

TEST_F(BirdTest, TheGuideHopsOnItsSupportUntilATapPushesTheBirdAndStartsTheWalls) {
    StartGuide();
    const float before = WallsX();
    // Several demonstration hops land on the support, which never kills.
    Play("wait 4");
    EXPECT_TRUE(Game->BirdRef->Active());
    EXPECT_FALSE(Board().IsGameOver);
    EXPECT_EQ(WallsX(), before);
    EXPECT_EQ(Board().ScoreNumber, 0);
    Play("tap TouchArea");
    EXPECT_GT(Game->BirdRef->Body()->Velocity.y, 0);
    EXPECT_FALSE(Game->IsGuiding());
    EXPECT_FALSE(Game->BirdRef->GuideMode());
    EXPECT_TRUE(Game->WallsRef->Running());
    Play("expect not visible GuideGo; expect not visible Finger; wait 0.5");
    EXPECT_LT(WallsX(), before);
}

TEST_F(BirdTest, ThePauseDialogHoldsWallsBirdAndLayersAndTheScoreStandsStillAfterDeath) {
    StartFlying();
    Play("wait 0.3; tap PauseBtn; until visible ExitGameWin");
    const float walls = WallsX(), layer = Game->Layers.at(0)->Object().LocalPosition().x;
    const Vec3 bird = Game->BirdRef->Object().LocalPosition();
    Play("wait 1");
    // Exact equality is meant: while the dialog is open not even a small step is allowed.
    EXPECT_EQ(WallsX(), walls);
    EXPECT_EQ(Game->Layers.at(0)->Object().LocalPosition().x, layer);
    EXPECT_EQ(Game->BirdRef->Object().LocalPosition(), bird);
    Play("tap ExitGameWin/ContinueBtn; wait 0.3");
    EXPECT_LT(WallsX(), walls);
    EXPECT_LT(Game->Layers.at(0)->Object().LocalPosition().x, layer);
    EXPECT_NE(Game->BirdRef->Object().LocalPosition(), bird);

    Game->BirdRef->Dead(-1);
    const int score = Board().ScoreNumber;
    Walls& pairs = *Game->WallsRef;
    // Five pairs are put behind the bird after its death, and none of them may pay.
    pairs.Object().SetLocalPosition({-pairs.ActiveWallPool.at(5)->X() + 0.3f, 0, 0});
    Play("wait 0.2");
    EXPECT_EQ(Board().ScoreNumber, score);
    EXPECT_EQ(Board().GoldNumber, score / Game->ScoreValue);
}

TEST_F(BirdTest, DevelopmentKeysWorkOnlyWhenSwitchedOn) {
    StartFlying();
    Input::PressKey(Key::P);
    Play("wait 0.1");
    EXPECT_TRUE(Game->IsRunning());
    Settings::Set("minigames.devControls", "true");
    Input::PressKey(Key::P);
    Play("wait 0.1");
    EXPECT_FALSE(Game->IsRunning());
    Input::PressKey(Key::SecondaryButton);
    Play("wait 0.1");
    EXPECT_TRUE(Game->IsRunning());
    // The setting is not part of the game's scene, so it is switched off again for the tests that
    // follow.
    Settings::Set("minigames.devControls", "false");
}

}  // namespace tuvo
