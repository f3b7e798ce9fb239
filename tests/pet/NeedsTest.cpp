/*
 * Checks the arithmetic behind the pet's needs: how the six meters fall and refill with time, what
 * care, food and outings do to them, and how gains turn into experience, levels and stars. The
 * fixture writes round rates into the settings tables, clears the saved state and then calls Init.
 * Tests mostly move a simulated clock and recalculate, so that expected values can be worked out
 * by hand. Two listeners on the event bus record the announcements that go with the experience.
 */
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/tables/TableManager.h"
#include "framework/Errors.h"
#include "framework/EventBus.h"
#include "pet/CharacterController.h"
#include "pet/MainGameLogic.h"
#include "progression/guide/GuideManager.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using testing::ElementsAre;
using Star = MainXpStar::Type;

// Holds the logic under test together with what the event bus reports: stars keeps the type and
// number of each effect in order, and xpEvents counts the changes announced.
class NeedsTest : public GameFixture {
protected:
    // Every meter falls by 0.025 a second, and the levels are complete at 100, 300, 600 ...
    void SetUp() override {
        GameFixture::SetUp();
        NewGame();
        // Num is the change per thousand seconds, so 25 gives 0.025 a second. The rows must be in
        // place before Init, and the saved values must be cleared before it as well, or Init would
        // carry on from them.
        for (int row = 1011; row <= 1016; ++row) Play(Format("set row 30025 {} Num 25", row));
        Play("set row 30025 1017 Num 500; set row 30025 1018 Num 1500; set row 30025 1019 Num 50");
        Play("set row 30025 1022 Num 50");
        Play("set row 30008 1 needexp 100; set row 30008 2 needexp 300; set row 30008 3 needexp 600");
        MainGameLogic::ClearPrefs();
        needs = Main::Instance->MainGameLogic;
        needs->Init();
        EventBus& bus = *Main::Instance->EventBus;
        bus.AddListener(EventId::XP_CHANGE, [this](const Value&) { ++xpEvents; });
        bus.AddListener(EventId::PLAY_XP_EFFECT, [this](const Value& star) {
            stars.emplace_back(star.As<MainXpStar>().XpType, star.As<MainXpStar>().Num);
        });
    }
    // Moves the clock and recalculates once, without running frames, so the whole span reaches the
    // logic as a single step. Wait, in contrast, lets the game itself run.
    void Pass(double seconds) {
        Clock::Skip(TimeSpan::FromSeconds(seconds));
        needs->RecalculateMeters();
    }
    // Fun, food, teeth, body, pee and sleep.
    using Levels = std::array<float, 6>;
    Levels Meters() const {
        return {needs->FunMeter,        needs->FoodMeter, needs->TeethCleanliness,
                needs->BodyCleanliness, needs->Peeliness, needs->SleepyMeter};
    }
    // The setters take the new level and not a difference: SetAll(50) leaves every meter at 50,
    // whatever it was before.
    void SetAll(float value) {
        for (const auto set : {&MainGameLogic::ChangeFunMeter, &MainGameLogic::ChangeFoodMeter,
                               &MainGameLogic::ChangeTeethCleanliness, &MainGameLogic::ChangeBodyCleanliness,
                               &MainGameLogic::ChangePeeliness, &MainGameLogic::ChangeSleepyMeter}) {
            ((*needs).*set)(value);
        }
    }
    // The id decides which rule applies to a food, and eat is what it adds to the food meter, or
    // takes from it when negative.
    static FoodTable Food(int id, int eat = 0) {
        FoodTable food;
        food.Id = id;
        food.Eat = eat;
        return food;
    }

    Ref<MainGameLogic> needs;
    std::vector<std::pair<Star, int>> stars;
    int xpEvents = 0;
};

TEST_F(NeedsTest, TimeAwayIsMadeUpAtTheNextStart) {
    needs->ChangeFoodMeter(60);
    // Recalculates so that the level of 60 and its time are on record before the absence begins.
    Pass(0.2);
    Clock::Skip(TimeSpan::FromSeconds(1000));
    // Spoils the value in memory, so Init can only succeed from the saved one: 60 - 1000 * 0.025 =
    // 35. Pee started full and comes to 75.
    needs->FoodMeter = 0;
    needs->Init();
    EXPECT_NEAR(needs->FoodMeter, 35, 0.01);
    EXPECT_NEAR(needs->Peeliness, 75, 0.01);

    // Ten hours would cost 900 points, so the meters must stop at 0.
    Pass(36'000);
    EXPECT_THAT((std::array{needs->FunMeter, needs->FoodMeter, needs->GroomMeter(), needs->SleepyMeter}),
                testing::Each(0));
}

TEST_F(NeedsTest, TimeCountsNeitherBackwardsNorDuringTheTutorial) {
    // A clock set back by a day must not raise or lower anything. The meters must then fall again
    // within seconds, without waiting until the old time is reached.
    Clock::Skip(TimeSpan::FromDays(-1));
    Wait(0.1);
    EXPECT_EQ(needs->FoodMeter, 100);
    Wait(3.2);
    EXPECT_LT(needs->FoodMeter, 100);

    const float before = needs->FoodMeter;
    GuideManager::Instance().SetEnable(true);
    GuideManager::Instance().StartGuide(GuideEnum::GoToPet);
    // These 1000 seconds would cost 25 points. They must not be charged later either, which is why
    // the level is compared again after the guide has ended.
    Pass(1000);
    EXPECT_FALSE(needs->ApplyXpChange(10, true));
    GuideManager::Instance().SetEnable(false);
    Pass(1);
    EXPECT_NEAR(needs->FoodMeter, before, 0.1);
}

// Each meter takes its rate from its own row of the settings, and the care under way spares its own meter only.
TEST_F(NeedsTest, EachMeterFallsByItsOwnRowAndCareSparesOnlyItsOwn) {
    // Gives the rows 10 to 60, so 100 seconds cost 1 point for fun and up to 6 for sleep. A meter
    // that read a neighbour's row would be off by a whole point.
    for (int row = 1011; row <= 1016; ++row) Play(Format("set row 30025 {} Num {}", row, (row - 1010) * 10));
    needs->Init();
    const struct {
        const char* care;
        std::function<void()> start, end;
        Levels after100s;
    } cases[] = {
        {"none", [] {}, [] {}, {99, 98, 97, 96, 95, 94}},
        {"shower", [&] { needs->OnShoweringStart(); }, [&] { needs->OnShoweringEnd(); }, {99, 98, 97, 100, 95, 94}},
        {"teeth",
         [&] { needs->OnTeethCleaningStart(); },
         [&] { needs->OnTeethCleaningEnd(); },
         {99, 98, 100, 96, 95, 94}},
        {"sleep",
         [&] {
             // Sleep needs a tired pet, so this replaces the 100 from SetAll. Asleep, it gains
             // 0.05 a second: 50 + 5 = 55.
             needs->ChangeSleepyMeter(50);
             needs->TurnBedroomLight(false);
         },
         [&] { needs->TurnBedroomLight(true); },
         {99, 98, 97, 96, 95, 55}},
    };
    for (const auto& [care, start, end, after100s] : cases) {
        SetAll(100);
        start();
        Pass(100);
        EXPECT_THAT(Meters(), testing::Pointwise(testing::FloatNear(0.01f), after100s)) << care;
        end();
    }
}

TEST_F(NeedsTest, SummerTimeAddsNoHour) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // One minute before local clocks in this zone jump from 2:00 to 3:00. The 120 seconds across
    // the jump cost 3 points; with the extra hour counted, it would be 3720 seconds and 93 points.
    Clock::Simulate(DateTime::From(2030, 3, 31, 0, 59, 0, DateKind::Utc));
    MainGameLogic::ClearPrefs();
    needs->Init();
    Pass(120);
    EXPECT_NEAR(needs->FoodMeter, 97, 0.01);
}

TEST_F(NeedsTest, SleepNeedsTirednessAndEndsWhenRested) {
    // The meter is still at 100, so darkness alone does not put the pet to sleep.
    needs->TurnBedroomLight(false);
    EXPECT_FALSE(needs->IsSleeping());
    needs->ChangeSleepyMeter(80);
    // An urgent need to pee keeps even a tired pet awake.
    needs->ChangePeeliness(10);
    EXPECT_FALSE(needs->EnableSleeping(true));
    needs->ChangePeeliness(100);
    EXPECT_TRUE(needs->EnableSleeping(true));

    // 200 seconds add 10 to the 80. The next 2000 would add 100, but the meter stops at 100 and
    // the pet wakes. The 20 points gained pay 20 experience, without a star.
    Pass(200);
    EXPECT_NEAR(needs->SleepyMeter, 90, 0.01);
    EXPECT_TRUE(needs->IsSleeping());
    Pass(2000);
    EXPECT_FALSE(needs->IsSleeping());
    EXPECT_NEAR(needs->Xp(), 20, 0.01);
    EXPECT_TRUE(stars.empty());
}

TEST_F(NeedsTest, FunEarnsQuietExperienceAndAStrokeEndsWithItsAnimation) {
    needs->ChangeFunMeter(50);
    needs->OnMiniGameStart();
    Pass(3);
    EXPECT_TRUE(stars.empty());
    Pass(3);
    // The stroke takes over from the game, whose gain is paid out at this point as one star
    // effect. Six seconds at 0.5 and two at 1.5 add 3 each, hence 56 and two effects of 3.
    needs->OnPettingStart();
    Pass(2);
    EXPECT_FALSE(needs->IsMakingFun());
    EXPECT_NEAR(needs->FunMeter, 56, 0.01);
    EXPECT_NEAR(needs->Xp(), 6, 0.01);
    EXPECT_THAT(stars, ElementsAre(std::pair(Star::Terrace, 3), std::pair(Star::Terrace, 3)));
    EXPECT_EQ(xpEvents, 0);
}

TEST_F(NeedsTest, GroomingFillsItsOwnMeterUntilAPause) {
    needs->ChangePeeliness(40);
    needs->OnPeeStart();
    EXPECT_THROW(needs->OnShoweringStart(), InvalidOperationError);
    // The last pass finds the meter full. It adds nothing, and the experience below counts just
    // the 60 points from 40 to 100.
    for (const float expected : {60, 80, 100, 100}) {
        Pass(7);
        EXPECT_NEAR(needs->Peeliness, expected, 0.01);
    }
    EXPECT_NEAR(needs->Xp(), 0.5 * 0.7 * 60, 0.01);
    needs->OnPeeEnd();

    needs->ChangeBodyCleanliness(20);
    EXPECT_EQ(needs->OnShoweringStart(), 20);
    // The argument is the progress of the whole wash, from 0 to 1, measured from the level at its
    // start: 20 + 0.5 * 80 = 60. Time does not lower the meter meanwhile.
    needs->OnShower(0.5f);
    EXPECT_THROW(needs->OnShower(1.5f), ArgumentError);
    Pass(100);
    EXPECT_EQ(needs->BodyCleanliness, 60);
    // A pause ends the grooming, so further progress is refused until a new start.
    needs->OnAppPause();
    EXPECT_THROW(needs->OnShower(1), InvalidOperationError);

    // Brushing pays as washing does, but without a star.
    needs->ChangeTeethCleanliness(20);
    EXPECT_THROW(needs->OnTeethClean(0.5f), InvalidOperationError);
    EXPECT_EQ(needs->OnTeethCleaningStart(), 20);
    const double xp = needs->Xp();
    const size_t starsBefore = stars.size();
    const int eventsBefore = xpEvents;
    needs->OnTeethClean(0.5f);
    // Reporting the same progress again gains nothing: the meter stays at 60, and there is one
    // payment of 3 and one event.
    needs->OnTeethClean(0.5f);
    EXPECT_EQ(needs->TeethCleanliness, 60);
    EXPECT_NEAR(needs->Xp() - xp, 0.5 * 0.15 * 40, 0.01);
    EXPECT_EQ(xpEvents - eventsBefore, 1);
    EXPECT_EQ(stars.size(), starsBefore);
}

TEST_F(NeedsTest, EachFoodIsRefusedByItsOwnRule) {
    // Each id looks at one meter. 400201 is refused when food is nearly full, 400101 and 400103
    // when sleep is, and 400102 when food is nearly empty. The other meter is set to a value that
    // would mislead a rule reading the wrong one.
    const struct {
        int id;
        float food, sleepy;
        bool eaten;
    } cases[] = {
        {400201, 99.7f, 0, false},  {400201, 99.5f, 100, true}, {400101, 0, 99.7f, false}, {400101, 100, 99, true},
        {400102, 0.3f, 100, false}, {400102, 100, 100, true},   {400103, 100, 100, false}, {400103, 100, 99, true},
    };
    for (const auto& [id, food, sleepy, eaten] : cases) {
        needs->ChangeFoodMeter(food);
        needs->ChangeSleepyMeter(sleepy);
        const FoodTable row = Food(id);
        EXPECT_EQ(needs->CanEatFood(&row), eaten) << id << " " << food << " " << sleepy;
    }
}

TEST_F(NeedsTest, EatingPaysOnlyForWhatTheMeterGains) {
    needs->ChangeFoodMeter(90);
    const FoodTable meal = Food(400201, 30), juice = Food(400102, -120);
    // From 90 the meal can add only 10 of its 30, which pays half, 5, and costs the teeth 10. The
    // juice stops at 0 instead of -30 or lower and pays nothing.
    needs->OnFoodEat(&meal);
    needs->OnFoodEat(&juice);
    EXPECT_EQ(needs->FoodMeter, 0);
    EXPECT_EQ(needs->TeethCleanliness, 90);
    EXPECT_NEAR(needs->Xp(), 5, 0.001);
    EXPECT_THAT(stars, ElementsAre(std::pair(Star::Kitchen, 5)));
}

// Rest, then hunger, then fun, then cleanliness: the meal costs the teeth before the wash cleans them.
TEST_F(NeedsTest, AFoodOfEveryKindRaisesEachMeterInTurnWithItsOwnStar) {
    // From 50, rest and fun stop at 100, so their 80 and 60 gain just 50 each. The teeth lose the
    // 20 that the meal adds and then gain 30 from the wash: 50 - 20 + 30 = 60.
    SetAll(50);
    FoodTable food = Food(400201, 20);
    food.Sleep = 80;
    food.Play = 60;
    food.Wash = 30;
    needs->OnFoodEat(&food);
    EXPECT_THAT(Meters(), testing::Pointwise(testing::FloatNear(0.001f), Levels{100, 70, 60, 80, 80, 100}));
    // 50 of rest and 50 of fun as they are, half of the 20 of hunger and of the 30 that the groom meter gains.
    EXPECT_NEAR(needs->Xp(), 50 + 10 + 50 + 15, 0.01);
    EXPECT_THAT(stars, ElementsAre(std::pair(Star::Bedroom, 50), std::pair(Star::Kitchen, 10),
                                   std::pair(Star::Terrace, 50), std::pair(Star::Bathroom, 15)));
    EXPECT_EQ(xpEvents, 4);
}

TEST_F(NeedsTest, ARestedPetStopsActingTired) {
    CharacterController& pet = *Main::Instance->TuvoCharacter;
    FoodTable potion = Food(400101);
    potion.Sleep = 100;
    const std::function<void()> cures[] = {[&] { needs->AdsRewardSleepyFull(); }, [&] { needs->OnFoodEat(&potion); }};
    for (const auto& cure : cures) {
        needs->ChangeSleepyMeter(10);
        // Reset makes the animator take up the low meter. The assertion after it ensures that
        // there is a flag for the cure to clear.
        pet.Reset();
        ASSERT_TRUE(pet.Animator->GetBool("IsMustSleep"));
        cure();
        EXPECT_FALSE(pet.Animator->GetBool("IsMustSleep"));
    }
}

TEST_F(NeedsTest, LevelsFollowExperienceUpToTheCap) {
    // Level 2 runs from 100 to 300, so 150 is (150 - 100) / 200 = 0.25 of the way. Without the
    // second argument set, no event is sent.
    needs->ChangeXp(150, false);
    EXPECT_EQ(needs->Level(), 2);
    EXPECT_FLOAT_EQ(needs->LevelProgress(), 0.25f);
    // Just short of 300 already counts as level 3, so rounding in the sum cannot hold a level
    // back.
    EXPECT_EQ(needs->GetLevelForXp(299.9995), 3);
    EXPECT_EQ(needs->GetLevelForXp(1e9), needs->MaxLevel());

    EXPECT_TRUE(needs->ChangeXp(1e9, true));
    // At the cap nothing can be gained: the call reports false, and the single event stays that of
    // the gain before it.
    EXPECT_FALSE(needs->ChangeXp(200, true));
    EXPECT_EQ(needs->Xp(), needs->MaxLevelTable()->needexp);
    EXPECT_TRUE(needs->IsMaxLevel());
    EXPECT_FLOAT_EQ(needs->LevelProgress(), 1);
    EXPECT_EQ(xpEvents, 1);
    needs->SetXP(0);
    EXPECT_EQ(needs->Level(), 1);
}

TEST_F(NeedsTest, StarsAreWholeAndExperienceWaitsForTheFirstWakeUp) {
    // Fractions are cut and not rounded, so 2.9 shows 2. The 1.0 after it shows no effect at all.
    needs->PlayXpEffect(Star::Kitchen, 2.9f);
    needs->PlayXpEffect(Star::Kitchen, 1.0f);
    EXPECT_THAT(stars, ElementsAre(std::pair(Star::Kitchen, 2)));

    GuideManager& guides = GuideManager::Instance();
    guides.SetEnable(true);
    ASSERT_FALSE(guides.IsGuiding());
    ASSERT_FALSE(guides.IsFinish(GuideEnum::BedroomGetup));
    // No guide is running here. Experience is held back merely because guides are enabled and
    // BedroomGetup is unfinished.
    EXPECT_FALSE(needs->ApplyXpChange(10, true));
    guides.FinishGuide(GuideEnum::BedroomGetup, true);
    EXPECT_TRUE(needs->ApplyXpChange(10, true));
    EXPECT_EQ(needs->Xp(), 10);
}

TEST_F(NeedsTest, OutingsAskForEnergyAndNeverTakeItBelowNothing) {
    Play("set row 30025 1005 Num 20; set row 30025 1007 Num 5");
    // An outing needs more than 1 of sleep: exactly 1 is refused, and 1.01 is enough. The farm
    // then takes 1 and leaves 0.01.
    needs->ChangeSleepyMeter(1);
    EXPECT_FALSE(needs->CanPlayGame() || needs->CanVisitFarm() || needs->CanVisitUser());
    needs->ChangeSleepyMeter(1.01f);
    EXPECT_TRUE(needs->CanPlayGame() && needs->CanVisitFarm() && needs->CanVisitUser());
    needs->ChangeSleepyMeterByFarm();
    EXPECT_NEAR(needs->SleepyMeter, 0.01, 0.0001);

    needs->ChangeSleepyMeter(20);
    // The level must also exceed the cost of a box, so exactly 20 is refused. Stealing costs 5 and
    // leaves 15.
    EXPECT_FALSE(needs->CanOpenBox());
    EXPECT_TRUE(needs->CanPetSteal());
    needs->ChangeSleepBySteal();
    EXPECT_EQ(needs->SleepyMeter, 15);
    Play("expect native event 1070");
    // The deduction does not ask CanOpenBox first. Charged against 15, it stops at 0.
    needs->ChangeSleepByOpenBox();
    EXPECT_EQ(needs->SleepyMeter, 0);
}

TEST_F(NeedsTest, TheLightPutsToSleepOnlyATiredPetAndAlwaysWakesIt) {
    // The light goes out at any level, but at 95 the pet is not tired enough to sleep.
    needs->ChangeSleepyMeter(95);
    needs->TurnBedroomLight(false);
    EXPECT_FALSE(needs->IsBedroomLightOn());
    EXPECT_FALSE(needs->IsSleeping());
    needs->TurnBedroomLight(true);
    needs->ChangeSleepyMeter(50);
    needs->TurnBedroomLight(false);
    EXPECT_TRUE(needs->IsSleeping());
    needs->TurnBedroomLight(true);
    EXPECT_FALSE(needs->IsSleeping());
    // At 50 the pet is tired enough, so it is the light that keeps it awake here.
    EXPECT_FALSE(needs->EnableSleeping(true));
}

TEST_F(NeedsTest, TheBackKeyAsksBeforeQuitting) {
    // The game must still be running while the question is on screen, and quits after the
    // confirming tap.
    Play("back; until text \"你确定要退出游戏吗？\"; expect not quit; wait 0.5; tap \"确定\"; expect quit");
}

}  // namespace
}  // namespace tuvo
