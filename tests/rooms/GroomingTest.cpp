/*
 * Exercises washing, brushing and toilet visits, mostly by playing scripted touches in a running
 * game and then reading the live controls. Most bathroom tests load the grown pet, set one need
 * and enter the room, because the need decides what happens there. Several then interrupt the wash
 * or the visit, by leaving, hiding the pet or a closing window, and check that no half-finished
 * state stays behind. The last two repeat the same gesture at different frame rates and compare
 * the results.
 */
#include "core/GameStateManager.h"
#include "engine/core/Device.h"
#include "engine/render/Texture.h"
#include "framework/EventBus.h"
#include "pet/OwnPet.h"
#include "pet/WantToState.h"
#include "rooms/bathroom/FoamControl.h"
#include "rooms/bathroom/ShowerControl.h"
#include "rooms/teeth/TeethDirt.h"
#include "rooms/teeth/WashControl.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

TEST(TeethDirt, NewDirtFillsThePoolsThatHaveRoom) {
    TeethDirt dirt;
    dirt.CatchUp(0.4f);
    EXPECT_FLOAT_EQ(dirt.Brush.Upper, 0.4f);
    EXPECT_FLOAT_EQ(dirt.GetCurrentDirtness(), 0.4f);

    // The factor rises from 0.5 to 0.7 while the pick rows are already full, so the brush rows
    // take the whole rise. Each gets 0.4, which brings the mean of the four rows to the new
    // factor: (0.4 + 0.4 + 1 + 1) / 4 = 0.7.
    dirt = {.Brush = {0, 0}, .Pick = {1, 1}, .LastDirtFactor = 0.5f};
    dirt.CatchUp(0.7f);
    EXPECT_NEAR(dirt.Brush.Lower, 0.4f, 0.001f);
    EXPECT_FLOAT_EQ(dirt.Pick.Upper, 1);

    // A factor below the last one lowers the rows too: a full row comes down to 0.1.
    dirt.CatchUp(0.1f);
    EXPECT_FLOAT_EQ(dirt.Pick.Upper, 0.1f);
}

class BathroomTest : public GameFixture {
protected:
    // The body value has to be set before the room opens, and the wait lets the room settle before
    // the soap is picked up.
    void EnterAndSoap(int body) {
        Play("include steps/grown-pet.play");
        Play(Format("set body {}; tap BathroomBtn; until state Bathroom; wait 1", body));
        Play("press Soap; include steps/soap-all-over.play; release");
    }
};

TEST_F(BathroomTest, AFairlyCleanPetEarnsNothingAndShakesItsFoamOffWhenPoked) {
    EnterAndSoap(35);
    // Two taps: the first starts the shake, the second lands while it runs and must not keep the
    // foam on.
    Play(
        "wait 1; expect coins = 1000; expect body > 99; tap 320,740; until pet shookoff_soap; wait 0.2; tap 320,740; "
        "wait 2");
    EXPECT_FALSE(ShowerControl::Instance->HasFoam());
    // With the foam gone, a tap on the head gets the ordinary reaction again.
    Play("tap 320,450; until pet touch_head");
}

// Foam is bubbles, faintly tinted, with a shine on each: not one flat white blob.
TEST_F(BathroomTest, FoamShowsTintedBubblesWithAShine) {
    EnterAndSoap(10);
    const std::string picture = Device::DataFolder + "/foam.png";
    Play("wait 0.5; screenshot " + picture);
    const std::shared_ptr<Texture> shot = Texture::LoadFile(picture);
    int foam = 0, white = 0;
    // The scanned box is 280 by 500 pixels, 140,000 in all, so foam has to cover more than a third
    // of it.
    for (int y = 380; y < 880; ++y) {
        for (int x = 180; x < 460; ++x) {
            const Color c = shot->Pixel(x, y);
            const float lowest = std::min({c.r, c.g, c.b}), highest = std::max({c.r, c.g, c.b});
            // Foam is pale and nearly grey: the darkest channel is at least 0.78 and the channels
            // lie within 0.24 of each other. Anything darker or more colourful is skipped.
            if (lowest < 0.78f || highest - lowest > 0.24f) continue;
            ++foam;
            if (lowest > 0.97f) ++white;
        }
    }
    ASSERT_GT(foam, 50'000);
    // The shine must be there without taking over: of 60,000 foam pixels, more than 1,200 and
    // fewer than 15,000 may be almost pure white.
    EXPECT_GT(white, foam / 50);
    EXPECT_LT(white, foam / 4);
}

TEST_F(BathroomTest, LeavingWhileProgressLagsEndsTheShower) {
    Play("include steps/grown-pet.play");
    Play("set body 90; tap BathroomBtn; until state Bathroom; wait 1");
    Play("press Soap; move 320,760 0.1; move 320,420 0.3; release; wait 0.1");
    // The wash must still count as running at this point, or leaving the room would prove nothing.
    ASSERT_TRUE(Needs().IsGrooming());
    Play("tap TerraceBtn; until state Terrace");
    EXPECT_FALSE(Needs().IsGrooming());
    // A grooming flag left over from the first visit would keep the pet from starting to pee on
    // this one.
    Play("expect not visible FoamObj; set pee 0; wait 1; tap BathroomBtn; until state Bathroom");
    EXPECT_TRUE(Needs().IsPeeing());
}

TEST_F(BathroomTest, AWindowClosingOverAVisitLeavesThePetOnTheToilet) {
    Play("include steps/grown-pet.play");
    Play("set pee 0; tap BathroomBtn; until state Bathroom; wait 0.5");
    // This is the call made when a window closes over the pet. In the middle of a visit it must
    // not put the pet back at the origin, and the visit must still run to its end.
    Pet().BackFormWindow();
    EXPECT_NE(Pet().Model()->Position(), Vec3(0));
    Play("until sound 2022 within 11; expect pee > 99");
}

TEST_F(BathroomTest, TheThirtiethOfThirtySevenFoamsPaysOnce) {
    Play("include steps/grown-pet.play; set body 10; tap BathroomBtn; until state Bathroom; wait 1");
    // Static, because the listener stays registered after this scope and must not write to a dead
    // local.
    static std::vector<size_t> foamsWhenPaid;
    Main::Instance->EventBus->AddListener(EventId::COIN_CHANGE, [](const Value&) {
        // Each payment records how many foams the pet carries at that moment, so the single value
        // 30 proves both when the payment comes and that it comes once.
        foamsWhenPaid.push_back(Pet().Model()->GetAllInChildren<FoamControl>().size());
    });
    Play("press Soap; include steps/soap-all-over.play; release");
    EXPECT_THAT(foamsWhenPaid, testing::ElementsAre(30));
}

TEST_F(BathroomTest, FoamThatIsRunningOffGoesWhenAWindowHidesThePet) {
    EnterAndSoap(35);
    Play("wait 1; tap 320,740; until pet shookoff_soap");
    // The shake has begun but foam is still on the pet; hiding it now interrupts the run-off
    // halfway.
    ASSERT_TRUE(ShowerControl::Instance->HasFoam());
    Pet().Hide();
    Pet().BackFormWindow();
    Wait(2);
    EXPECT_FALSE(ShowerControl::Instance->HasFoam());
}

TEST_F(BathroomTest, AnUrgeWaitsForTheWashAndThenTakesTheSoapFromTheHand) {
    Play("include steps/grown-pet.play; set body 50; tap BathroomBtn; until state Bathroom; wait 1");
    // The urge comes while the soap is still held and the wash is running.
    Play("press Soap; move 320,760 0.1; move 320,420 0.3; set pee 0");
    ASSERT_TRUE(Needs().IsGrooming());
    // The first call finds the pet grooming and must not start the visit. After two seconds the
    // wash is over, and the second call starts it.
    Pet().BackFormWindow();
    EXPECT_FALSE(ShowerControl::Instance->IsPeeing);

    Wait(2);
    Pet().BackFormWindow();
    // The soap becomes touchable again before the script lets go, which shows that the visit took
    // it out of the hand.
    Play("until touchable Soap; expect not visible FoamObj; release");
    Play("until sound 2022 within 11; expect pee > 99; expect body > 55");
}

TEST_F(BathroomTest, AVisitGoesOnRelievingAfterAPause) {
    Play("include steps/grown-pet.play; set pee 0; tap BathroomBtn; until state Bathroom");
    // A short pause in the middle of the visit must not leave the pet sitting there without
    // relief.
    Play("away 1; until sound 2022 within 11; expect pee > 99");
}

TEST_F(BathroomTest, ThePetComesToTheBasinWithoutItsWishAndAToolGoesBackTheWayItCame) {
    Play("include steps/grown-pet.play; set sleep 30; tap BedroomBtn; until state Bedroom; wait 1");
    // The flag has to be set here, or its absence at the basin would show nothing.
    ASSERT_TRUE(Pet().Animator->GetBool("IsInBedRoom"));
    GameStateManager::Instance().FireAction(GameAction::GoToWant, WantToState::WantToBrushTeeth);
    Play("until window 3203; wait 0.5; expect pet brush_teeth_standby");
    EXPECT_FALSE(Pet().Animator->GetBool("IsInBedRoom"));

    Play("press ToothBrush; move 320,500 0.3; release");
    // Read directly after the release: a time between 0.4 and 0.8 means that the motion back
    // starts partway, where the tool was, and not at either end.
    const AnimatorState putDown = Scenes::Find("ToothBrush")->Get<Animator>()->CurrentState();
    EXPECT_NEAR(putDown.NormalizedTime, 0.6f, 0.2f);
}

// The soap lathers as much of the pet along the same way on a slow device as on a fast one.
TEST_F(BathroomTest, SoapLathersAsMuchAtAnyFrameRate) {
    Play("include steps/grown-pet.play; set body 10; tap BathroomBtn; until state Bathroom; wait 1");
    const auto foams = [] { return Scenes::FindAll<FoamControl>().size(); };
    std::map<int, std::size_t> made;
    for (const int rate : {30, 8}) {
        // Foam already there would only grow.
        ShowerControl::Instance->DeleteAllFoam();
        Play("wait 0.1");
        const std::size_t before = foams();
        // The path takes 1.3 seconds at either rate, which is about 39 frames at 30 a second but
        // only about 10 at 8. Soap applied only at the finger's place in each frame would leave
        // gaps at the slow rate.
        Play(Format("rate {}; press Soap; move 230,420 0.3; move 410,420 0.4; move 440,470 0.1; move 200,470 0.5",
                    rate));
        Play("release; wait 1.5");
        made[rate] = foams() - before;
    }
    // The minimum keeps the comparison from passing with hardly any foam. With 8 foams at 30
    // frames a second, the slow run may make 6 to 10.
    EXPECT_GE(made[30], 8u);
    EXPECT_NEAR(static_cast<double>(made[8]), static_cast<double>(made[30]), made[30] * 0.25);
}

// A second of brushing takes as much dirt on a slow device as on a fast one.
TEST_F(BathroomTest, BrushingCleansAsFastAtAnyFrameRate) {
    Play("include steps/grown-pet.play; set teeth 0; tap BathroomBtn; until state Bathroom; wait 1");
    Play("tap 580,590; until window 3203; wait 0.5");
    // A reference to the live dirt, so that assigning to it below soils the teeth again for each
    // rate.
    TeethDirt::Rows& brush = WashControl::Dirt.Brush;
    std::map<int, float> perSecond;
    for (const int rate : {30, 8, 60}) {
        Play(Format("rate {}; press ToothBrush; move 320,500 0.7", rate));
        // Far from the pay for two thirds of the dirt.
        brush = {1, 1};
        const float started = Clock::Time();
        Play("rub 320,500 0.8");
        // The dirt removed is divided by the time that really passed, since a slow rate can
        // overrun the 0.8 seconds asked for. Rows left at 0.7 each after 0.8 seconds give 0.6 /
        // 0.8 = 0.75 a second.
        perSecond[rate] = (2 - brush.Upper - brush.Lower) / (Clock::Time() - started);
        Play("release; wait 1");
    }
    EXPECT_GT(perSecond[30], 0.2f);
    EXPECT_NEAR(perSecond[8], perSecond[30], perSecond[30] * 0.15f);
    EXPECT_NEAR(perSecond[60], perSecond[30], perSecond[30] * 0.15f);
}

}  // namespace
}  // namespace tuvo
