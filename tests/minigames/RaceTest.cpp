/*
 * Runs the race in its real scene and checks driving, scoring, boxes, coins, props and pauses.
 * Enter stops at the start panel with the run prepared, and Start also sets the car moving, so
 * later tests measure from where the car is and not from 0. To make a random track predictable,
 * tests move the boxes out of the way, place the car or a coin by hand and overwrite the car's
 * speeds. Checks on the run's outcome read the shared score board, while those on movement read
 * the objects themselves.
 */
#include "core/Main.h"
#include "core/UserManager.h"
#include "economy/PurchaseManager.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/race/MiniRaceManager.h"
#include "minigames/race/RaceProps.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {

class RaceTest : public GameFixture {
protected:
    // The race's start panel, the run prepared.
    void Enter() {
        NewGame();
        Play("tap MiniGameBtn; until window 3009; drag 500,600 100,600; wait 0.5; drag 500,600 100,600");
        Play("until visible RaceBtn; tap RaceBtn; until scene MiniGameRace; until visible GameStartWin");
        Race = MiniRaceManager::Get();
        ASSERT_TRUE(Race);
    }
    void Start() {
        Enter();
        Play("tap StartBtn; wait 0.1");
    }
    static CommonSmallGameUIDataManager& Board() { return CommonSmallGameUIDataManager::Instance(); }
    RaceCarController& Car() const { return *Race->Car; }
    RaceBoxController& Boxes() const { return *Race->Boxs; }
    RacePropManager& Props() const { return *Race->PropManager; }
    // Every box far ahead, but the one given, on that lane and at that y.
    RaceBox& OnlyBox(RaceDir lane, float y) const {
        // Box 1 goes to 51000, box 2 to 52000 and so on, farther than any test here drives. Box 0
        // is the one handed back, so a caller that places other boxes as well starts from index 1.
        for (std::size_t i = 1; i < Boxes().Boxs.size(); ++i) Boxes().Boxs[i]->SetPos(50000 + 1000.f * i, lane);
        RaceBox& box = *Boxes().Boxs[0];
        box.SetPos(y, lane);
        return box;
    }
    void PutCar(float y) const {
        // Changes y alone, so the car keeps its lane. The distance already scored is not touched
        // either, which the scoring test relies on.
        Vec3 at = Car().Object().LocalPosition();
        at.y = y;
        Car().Object().SetLocalPosition(at);
    }
    void Frames(int count, float seconds) const {
        // Steps frames of a chosen length directly, for tests in which the frame rate itself
        // matters.
        for (int i = 0; i < count; ++i) Frame::Step(seconds);
    }

    MiniRaceManager* Race = nullptr;
};

TEST_F(RaceTest, TheCarSpeedsUpForAMinuteAndScoresEachThousandUnitsWithoutCarryingOver) {
    Enter();
    Car().TimeToMax = 60;
    // The speed grows evenly from 700 to 2000: at 30 of 60 seconds it is 700 + 1300 / 2 = 1350,
    // and after the minute it stays at 2000.
    for (const auto& [seconds, speed] :
         std::vector<std::pair<float, float>>{{0, 700}, {30, 1350}, {60, 2000}, {90, 2000}})
        EXPECT_FLOAT_EQ(Car().SpeedAt(seconds), speed) << seconds;
    Play("tap StartBtn");
    OnlyBox(RaceDir::Right, 90000);
    PutCar(990);
    // One frame that goes from 990 to 2050 scores once and starts counting again at 2050.
    Car().InitSpeed = Car().MaxSpeed = 1060 * 30;
    Play("wait 0.03");
    EXPECT_EQ(Board().ScoreNumber, 100);
    EXPECT_NEAR(Car().LastDistance(), 2050, 1);
    // At speed 0 only PutCar moves the car. From 2050, 3040 is 990 units on and scores nothing,
    // while 3050 makes the full thousand. Had counting gone on from 2000, 3040 would have scored
    // already.
    Car().InitSpeed = Car().MaxSpeed = 0;
    PutCar(3040);
    Play("wait 0.03");
    EXPECT_EQ(Board().ScoreNumber, 100);
    PutCar(3050);
    Play("wait 0.03");
    EXPECT_EQ(Board().ScoreNumber, 200);
}

TEST_F(RaceTest, PressesJumpLanesAndMoveTheHintUntilItGoes) {
    Start();
    Play("expect visible Finger; tap TouchLeft");
    EXPECT_EQ(Car().CurrentState(), RaceCarController::State::Left);
    EXPECT_EQ(Props().Finger->LocalPosition(), RacePropManager::FingerRight);
    Play("tap TouchRight");
    EXPECT_EQ(Car().CurrentState(), RaceCarController::State::Right);
    EXPECT_FLOAT_EQ(Car().Object().LocalPosition().x, Race->RoadRight);
    EXPECT_EQ(Props().Finger->LocalPosition(), RacePropManager::FingerLeft);
    // A second press to the same side leaves the hint in place; the press to the other side after
    // it takes the hint away.
    Play("tap TouchRight; expect visible Finger; tap TouchLeft; expect not visible Finger");
    EXPECT_FLOAT_EQ(Car().Object().LocalPosition().x, Race->RoadLeft);
    // Paused, presses change nothing.
    Play("tap PauseBtn; until visible ExitGameWin");
    // Calls the turn directly, past the buttons that the dialog covers, so the race itself has to
    // refuse it.
    Race->CarTurn(RaceDir::Right);
    EXPECT_EQ(Car().CurrentState(), RaceCarController::State::Left);
}

TEST_F(RaceTest, BoxesKeepTheirSpansComeBackAheadAndBurstShortOfTwoThousand) {
    Enter();
    RaceBoxController& boxes = Boxes();
    EXPECT_EQ(boxes.Boxs[0]->GetState(), RaceDir::Right);
    EXPECT_EQ(boxes.Boxs[0]->Y(), boxes.InitY);
    // Eight boxes are reset five times each. Each reset puts a box beyond the farthest one, so in
    // the end all the gaps come from resets, and sorting by y makes neighbours comparable.
    for (int round = 0; round < 40; ++round) boxes.ResetBox(*boxes.Boxs[static_cast<std::size_t>(round % 8)]);
    std::vector<float> ys;
    for (const Ref<RaceBox>& box : boxes.Boxs) ys.push_back(box->Y());
    std::ranges::sort(ys);
    for (std::size_t i = 1; i < ys.size(); ++i) {
        EXPECT_GE(ys[i] - ys[i - 1], boxes.MinSpan - 0.01f);
        EXPECT_LE(ys[i] - ys[i - 1], boxes.MaxSpan + 0.01f);
    }
    EXPECT_EQ(ys.back(), boxes.CurrentMaxY());
    RaceBox& near = *boxes.Boxs[0];
    RaceBox& far = *boxes.Boxs[1];
    near.SetPos(1500, RaceDir::Left);
    far.SetPos(2500, RaceDir::Left);
    // Seen from y 0, the box at 1500 is within the two thousand and bursts, while the one at 2500
    // stays whole.
    boxes.ExploreBoxs(0);
    EXPECT_FALSE(near.IsIntact());
    EXPECT_TRUE(far.IsIntact());
    // The edges facing the other lane are those the box had when the scene began, in the middle of the road.
    const float right = near.GetBoxCrashX();
    near.SetPos(1500, RaceDir::Right);
    EXPECT_TRUE(near.IsIntact());
    EXPECT_FLOAT_EQ(near.GetBoxCrashX(), 7.5f - 45);
    EXPECT_FLOAT_EQ(right, 7.5f + 45);
}

TEST_F(RaceTest, ABoxEndsTheRunAndARevivePaysOnFromItsOwnLane) {
    Start();
    RaceBox& box = OnlyBox(RaceDir::Left, 600);
    // Stops at the crash, or after 90 short waits, so that a missed crash fails the next check and
    // does not hang the test.
    for (int frame = 0; frame < 90 && !Board().IsGameOver; ++frame) Play("wait 0.03");
    ASSERT_TRUE(Board().IsGameOver);
    EXPECT_FALSE(Board().IsNextBtn);
    EXPECT_EQ(Boxes().OverBox().Get(), &box);
    // Beside the box on the right lane's side, still in its own lane.
    const Vec3 crash = Car().Object().LocalPosition();
    // The box's edge is at 52.5 on this lane, so the car comes to rest at 52.5 + 38 = 90.5, which
    // is not the x of either lane.
    EXPECT_FLOAT_EQ(crash.x, box.GetBoxCrashX() + 38);
    EXPECT_EQ(Car().CurrentState(), RaceCarController::State::Left);
    // The pause button does nothing after the crash, so nothing drives behind the panel.
    Play("tap PauseBtn; expect not visible ExitGameWin; until visible GameOverWin");
    // Taken before the revive, so that the check below shows the car going on at its old pace and
    // not from the starting speed.
    const float speed = Car().SpeedAt(Race->GameTime);
    Play("tap ReviveBtn; wait 0.05");
    EXPECT_TRUE(Board().IsNextBtn);
    EXPECT_GT(box.Y(), crash.y + 2000);
    // Where the presses take it to be: a press on the other side jumps it over.
    EXPECT_FLOAT_EQ(Car().Object().LocalPosition().x, Race->RoadLeft);
    EXPECT_NEAR(Car().Object().LocalPosition().y, crash.y, 100);
    EXPECT_GE(Car().CurrentSpeed(), speed);
    Play("tap TouchRight");
    EXPECT_FLOAT_EQ(Car().Object().LocalPosition().x, Race->RoadRight);
    EXPECT_EQ(Car().CurrentState(), RaceCarController::State::Right);
    for (const Ref<RaceBox>& each : Boxes().Boxs) {
        if (each->Y() < crash.y + 2000) {
            // A box that still lies in the next two thousand units must be burst, or the revived
            // car could crash again at once.
            EXPECT_FALSE(each->IsIntact());
        }
    }
    Play("wait 1; expect not visible GameOverWin");
    EXPECT_FALSE(Board().IsGameOver);
}

class RaceSweepTest : public RaceTest, public testing::WithParamInterface<int> {};

TEST_P(RaceSweepTest, TheForwardMoveMeetsWhatOneFrameWouldJumpOver) {
    const float fps = static_cast<float>(GetParam());
    Start();
    // A thousand units a frame: only a swept move sees the coin and the box that it passes between two frames.
    Car().InitSpeed = Car().MaxSpeed = 1000 * fps;
    Race->Coins->Coins[0]->SetPos(1300, RaceDir::Left);
    OnlyBox(RaceDir::Left, 2500);
    Frames(4, 1 / fps);
    EXPECT_EQ(Board().GoldNumber, 1);
    EXPECT_TRUE(Board().IsGameOver);
}

INSTANTIATE_TEST_SUITE_P(AtBothFrameRates, RaceSweepTest, testing::Values(30, 60));

TEST_F(RaceTest, ARunPreparedAgainTouchesNothingOnTheWayBack) {
    Start();
    Props().UseProp();
    Race->UsePropEffect();
    // PropSpeed is set too, because the prop is acting. It also lets the car burst boxes on its
    // way, so three seconds at 3000 bring it well past 5000 without a crash.
    Car().InitSpeed = Car().MaxSpeed = Car().PropSpeed = 3000;
    Play("wait 3");
    ASSERT_GT(Car().GetCurrentY(), 5000);
    // Puts the car back to 0 over all that it has passed. A move that swept this way back would
    // take coins, hit boxes and shift road segments, so all of these are checked below.
    Race->GameInit();
    Play("wait 0.1");
    EXPECT_EQ(Board().ScoreNumber, 0);
    EXPECT_EQ(Board().GoldNumber, 0);
    EXPECT_FALSE(Board().IsGameOver);
    for (const Ref<RaceBox>& box : Boxes().Boxs) EXPECT_TRUE(box->IsIntact());
    const auto& roads = Race->Roads->Roads;
    for (std::size_t i = 0; i < roads.size(); ++i) EXPECT_EQ(roads[i]->Object().LocalPosition().y, 1168.f * i);
    EXPECT_EQ(Car().Object().LocalPosition(), Vec3(Race->RoadLeft, 0, 0));
}

TEST_F(RaceTest, TheSegmentLeftBehindGoesOnTopAndCoinsBehindBringTheNextDraw) {
    Start();
    OnlyBox(RaceDir::Right, 90000);
    const auto& roads = Race->Roads->Roads;
    const float first = roads[0]->Object().LocalPosition().y;
    Play("tap TouchLeft");
    // At 700 units a second or more the car covers at least 1400, which is more than one segment
    // of 1168.
    Play("wait 2");
    EXPECT_EQ(roads[0]->Object().LocalPosition().y, first + 3 * 1168.f);
    EXPECT_EQ(Race->Roads->TopRoad.Get(), roads[0].Get());
    // Both coins reach the trigger in one step: the first draw moves both, and the second contact is dropped.
    const float drawn = Race->Coins->CurrentMaxY();
    for (const Ref<RaceCoin>& coin : Race->Coins->Coins) coin->SetPos(drawn, coin->Dir);
    // Puts the car 280 units past both coins, so they are left behind and not taken; the gold
    // stays at 0.
    PutCar(drawn + 280);
    Play("wait 0.1");
    EXPECT_FLOAT_EQ(Race->Coins->CurrentMaxY(), drawn + Race->Coins->ShowSpan);
    EXPECT_EQ(Board().GoldNumber, 0);
}

TEST_F(RaceTest, ACoinDrawnInsideABoxMovesPastItAndPaysOnce) {
    Start();
    OnlyBox(RaceDir::Right, 90000);
    // Both lanes are blocked at 4000, so the first coin meets a box whichever lane it is drawn for
    // and has to move on by BoxHeightRange.
    for (std::size_t i : {0u, 1u}) Boxes().Boxs[i]->SetPos(4000, i == 0 ? RaceDir::Left : RaceDir::Right);
    Race->Coins->InitCoins();
    RaceCoin& coin = *Race->Coins->Coins[0];
    EXPECT_FLOAT_EQ(coin.Y(), 4000 + Race->BoxHeightRange);
    const int score = Board().ScoreNumber;
    Race->EatCoin(coin);
    EXPECT_EQ(Board().GoldNumber, 1);
    EXPECT_EQ(Board().ScoreNumber, score + 100);
    EXPECT_TRUE(coin.IsEated);
    EXPECT_EQ(coin.GetCoinPosition(), coin.Dir == RaceDir::Right ? Vec3(0.2f, -0.25f, 0) : Vec3(-0.2f, -0.25f, 0));
}

TEST_F(RaceTest, ATakenCoinFliesOnTheScreenToTheCoinCounter) {
    Start();
    OnlyBox(RaceDir::Right, 90000);
    const Ref<SceneObject> flights = Scenes::Find("CoinPartent");
    const Ref<SceneObject> counter = Scenes::Find("CoinEndGo");
    const SceneObject& screen = WidgetRoot::First()->Object();
    const Vec2 half = WidgetRoot::ScreenSize() / 2.f;
    for (const RaceDir lane : {RaceDir::Left, RaceDir::Right}) {
        RaceCoin& coin = *Race->Coins->Coins[lane == RaceDir::Left ? 0 : 1];
        // Far enough ahead that the car does not reach the coin within the second watched here;
        // the coin is taken by the direct call alone.
        coin.SetPos(Car().GetCurrentY() + 3000, lane);
        Race->EatCoin(coin);
        Ref<SceneObject> flying;
        for (int frame = 0; frame < 30; ++frame) {
            Frame::Step(1.f / 30);
            for (const Ref<SceneObject>& child : flights->Children()) {
                // Only an active child is picked up, and the reference is kept once the coin has
                // landed and gone inactive. That ends the loop and still allows its last position
                // to be compared with the counter.
                if (child->ActiveSelf()) flying = child;
            }
            if (!flying || !flying->ActiveSelf()) break;
            const Vec3 at = screen.ToLocal(flying->Position());
            EXPECT_LE(std::abs(at.x), half.x) << frame;
            EXPECT_LE(std::abs(at.y), half.y) << frame;
        }
        ASSERT_TRUE(flying);
        EXPECT_FALSE(flying->ActiveSelf()) << "the coin lands within a second";
        EXPECT_NEAR(glm::distance(flying->Position(), counter->Position()), 0, 1e-3f);
    }
    Play("expect text \"2\"");
}

TEST_F(RaceTest, PropsAreFreeFirstThenPricedByUseAndWithoutDiamondsThePauseGoesToTheShop) {
    Start();
    const int price = Race->Table()->ItemPrice;
    UserManager& user = *Main::Instance->UserManager;
    const int diamonds = user.GetDiamond();
    RacePropBtn& button = *Props().PropBtn;
    Play("tap PropBtn");
    EXPECT_TRUE(Props().IsUsingProp());
    EXPECT_EQ(user.GetDiamond(), diamonds);
    Play(Format("expect not visible PropCount; expect text \"{}\"", price));
    // Cooling down, a press does nothing.
    Play("tap PropBtn");
    EXPECT_EQ(user.GetDiamond(), diamonds);
    // Ends the cooldown without waiting, since a cooling button ignores presses.
    button.ResetState();
    Play("tap PropBtn");
    EXPECT_EQ(user.GetDiamond(), diamonds - price);
    Play(Format("expect text \"{}\"", 2 * price));
    button.ResetState();
    Play("tap PropBtn");
    // The second bought prop costs twice the price, so the two together cost price + 2 * price.
    EXPECT_EQ(user.GetDiamond(), diamonds - 3 * price);
    // A new run prices the next bought prop at the table's price again.
    Play("tap PauseBtn; tap ExitGameWin/RestartBtn; wait 0.1");
    // Leaves one diamond less than the price: with 70 diamonds and a price of 10, 61 are spent and
    // 9 remain.
    Main::Instance->PurchaseManager->ConsumeDiamond(user.GetDiamond() - price + 1);
    Play("tap PropBtn; until window 3002");
    EXPECT_TRUE(Race->IsPause());
    EXPECT_FALSE(Props().IsUsingProp());
    EXPECT_EQ(user.GetDiamond(), price - 1);
}

TEST_F(RaceTest, ThePropBurstsBoxesAndAtItsEndThoseWithinTwoThousandEvenWhileTheRaceIsPaused) {
    Start();
    RaceBox& hit = OnlyBox(RaceDir::Left, 900);
    Play("tap PropBtn; wait 1");
    EXPECT_FALSE(hit.IsIntact());
    EXPECT_FALSE(Board().IsGameOver);
    // The race's own pause leaves the banner running.
    Race->GamePause();
    RaceBox& near = *Boxes().Boxs[1];
    RaceBox& far = *Boxes().Boxs[2];
    // The paused car stands still, so these distances of 1500 and 2500 still hold when the prop
    // ends.
    near.SetPos(Car().GetCurrentY() + 1500, RaceDir::Left);
    far.SetPos(Car().GetCurrentY() + 2500, RaceDir::Left);
    Play(Format("wait {}", Race->Table()->EffectTime));
    EXPECT_FALSE(Props().IsUsingProp());
    EXPECT_FALSE(near.IsIntact());
    EXPECT_TRUE(far.IsIntact());
    EXPECT_FALSE(Props().Banner->Object().ActiveSelf());
}

TEST_F(RaceTest, TheCooldownRunsThroughTheRacesOwnPauseButNotThroughTheWindowsPause) {
    Start();
    OnlyBox(RaceDir::Right, 90000);
    Play("tap PropBtn");
    RacePropBtn& button = *Props().PropBtn;
    const int cold = button.ColdTime();
    Race->GamePause();
    Play("wait 2.1");
    // The cooldown counts whole seconds, and the extra tenth of the wait makes sure that the
    // second one has passed.
    EXPECT_EQ(button.ColdTime(), cold - 2);
    Race->GameResume();
    Play("tap PauseBtn; until visible ExitGameWin; wait 3");
    EXPECT_EQ(button.ColdTime(), cold - 2);
    EXPECT_TRUE(Props().IsUsingProp());
    EXPECT_EQ(button.PropBackground->Tint, Color::Black());
    EXPECT_EQ(button.PropIcon->Tint, Color::Black());
    Play("tap ExitGameWin/ContinueBtn");
    Play(Format("wait {}", cold));
    EXPECT_FALSE(button.IsColding());
    EXPECT_EQ(button.PropBackground->Tint, Color::White());
}

TEST_F(RaceTest, TheFlashOnlyShowsWhenAskedAndTheEndOfThePropTakesItAway) {
    Start();
    Race->StartEffectFlash();
    EXPECT_TRUE(Car().PropEffectFlash->ActiveSelf());
    // Starting the effect puts out a flash that is already showing, so a flash meant for the end
    // of the prop has to be asked for after it.
    Race->UsePropEffect();
    EXPECT_FALSE(Car().PropEffectFlash->ActiveSelf());
    Race->StartEffectFlash();
    Race->PropDone();
    EXPECT_FALSE(Car().PropEffectFlash->ActiveSelf());
    EXPECT_FALSE(Car().PropEffect->ActiveSelf());
    EXPECT_TRUE(Car().Smoke->ActiveSelf());
}

TEST_F(RaceTest, RoadsideFlowersStayOnTheirStripAndTheBenchTakesTheLargerFreePart) {
    Enter();
    FlowerRandom& strip = *Race->Roads->Roads[0]->LeftFlower;
    for (int draw = 0; draw < 200; ++draw) {
        strip.RandomFlower();
        const float bed = strip.FlowerBig->LocalPosition().y;
        ASSERT_GE(bed, -380);
        ASSERT_LE(bed, 380);
        if (strip.BenchBig->ActiveSelf()) {
            const float bench = strip.BenchBig->LocalPosition().y;
            // The bench keeps 200 units from the bed, on the side with more room. With the bed at
            // 100, above it only 300 to 380 is left, so the bench goes between -380 and -100.
            EXPECT_TRUE(bed < 0 ? bench >= bed + 200 && bench <= 380 : bench >= -380 && bench <= bed - 200) << bed;
        }
        for (const Ref<SceneObject>& flower : {strip.FlowerWhite, strip.FlowerPurple, strip.FlowerSmall}) {
            EXPECT_LE(std::abs(flower->LocalPosition().y), 470);
        }
    }
}

}  // namespace tuvo
