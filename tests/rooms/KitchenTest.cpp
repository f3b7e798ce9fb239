/*
 * Feeds the pet from the row of plates and checks which foods stand in view after scrolling,
 * eating, gifts and rewards. Most tests enter through one helper that sets up the stock first,
 * then drag or tap by script and compare the three visible plates from left to right. Foods won
 * while the kitchen is open must appear on the plates without re-entering the room. Others check
 * when a food may be picked up or eaten, and that a held food and the pet's reaction to it are
 * cleared when something interrupts.
 */
#include "core/GameStateManager.h"
#include "farm/barn/BarnManager.h"
#include "framework/EventBus.h"
#include "pet/OwnPet.h"
#include "rooms/kitchen/FoodItemController.h"
#include "rooms/kitchen/FoodUIController.h"
#include "rooms/kitchen/KitchenSceneController.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using testing::ElementsAre;

// The first three are barn goods, counted with the barn; the other two are given to the stock by
// the tests.
constexpr int Egg = 994201, Milk = 994202, Honey = 994206, Dumpling = 400201, Carrot = 400301;

class KitchenTest : public GameFixture {
protected:
    // The set-up runs after the grown pet is loaded, so it can override it, and before the room
    // opens, so that the row is built from it.
    void Enter(std::string_view setUp) {
        Play("include steps/grown-pet.play");
        Play(setUp);
        Play("tap KitchenBtn; until state Kitchen; wait 1");
    }
    static FoodUIController& Row() { return *Scenes::FindFirst<FoodUIController>(); }
    // The foods on the three plates in view, from the left; 0 for an empty plate.
    static std::vector<int> InView() {
        // The map sorts the plates by their place, since scrolling moves them and their order in
        // the list need not match the screen.
        std::map<float, int> byPlace;
        for (const auto& plate : Row().Plates()) {
            const float x = plate->Object().LocalPosition().x;
            // Plates 320 or more from the middle are waiting outside the view.
            if (std::abs(x) < 320) byPlace[x] = plate->Entity ? plate->Entity->FoodId : 0;
        }
        std::vector<int> foods;
        for (const auto& [x, food] : byPlace) foods.push_back(food);
        return foods;
    }
    // Food is set to 10 first so that the pet is hungry enough to eat; the wait covers the meal
    // and the row closing up.
    void FeedLeftPlate() { Play("set food 10; drag 176,830 320,602 0.4; wait 3"); }
};

TEST_F(KitchenTest, TheRowScrollsRoundAndClosesUpAsFoodsRunOut) {
    Enter("give 400201 1; give 400301 1");
    // The whole ring is dumpling, carrot, egg, milk, honey. One step to the right brings its last
    // food in from the left.
    EXPECT_THAT(InView(), ElementsAre(Dumpling, Carrot, Egg));
    Play("tap ButtonRight; wait 0.5");
    EXPECT_THAT(InView(), ElementsAre(Honey, Dumpling, Carrot));
    Play("tap ButtonLeft; wait 0.5");

    FeedLeftPlate();
    // With the dumpling eaten the ring is carrot, egg, milk, honey, and two steps to the right put
    // milk first.
    EXPECT_THAT(InView(), ElementsAre(Carrot, Egg, Milk));
    Play("tap ButtonRight; wait 0.5; tap ButtonRight; wait 0.5");
    EXPECT_THAT(InView(), ElementsAre(Milk, Honey, Carrot));
    Play("tap ButtonLeft; wait 0.5; tap ButtonLeft; wait 0.5");

    FeedLeftPlate();
    EXPECT_THAT(InView(), ElementsAre(Egg, Milk, Honey));
    // Three foods fill the three plates, so there is nothing left to scroll to.
    Play("expect not visible ButtonLeft");
}

TEST_F(KitchenTest, AHeldFoodStaysUnderTheFingerWhileTheRowScrolls) {
    Enter("give 400201 1; give 400301 1");
    Play("press 176,830; move 320,650 0.4");
    ASSERT_EQ(Row().CurFoodItem->Entity->FoodId, Dumpling);
    const SceneObject& food = *Row().CurFoodItem->Object().FindDescendant("FoodSpr");
    // The place in the world is compared, because the food's parent plate moves with the row while
    // the food must not.
    const Vec3 held = food.Position();
    Play("tap ButtonRight; wait 0.5");
    EXPECT_NEAR(glm::distance(food.Position(), held), 0, 0.001f);
    // Let go away from the mouth, it goes back onto its plate.
    Play("release; wait 1");
    // Its rest position relative to the plate, which proves that it went back to its own plate
    // although that has scrolled.
    EXPECT_NEAR(glm::distance(food.LocalPosition(), Vec3(0, -8, 0)), 0, 0.001f);
}

TEST_F(KitchenTest, PotionsWonInTheWinterBoxStandOnThePlatesOnceItCloses) {
    Enter("set option native.isShowPromotion true");
    // The potions arrive while the box still covers the kitchen; the plates are checked only after
    // it closes.
    Play("tap ActivityBtnRef; until window 3914; give 400103 2; tap WinterBoxWindow/CloseBtn; wait 0.5");
    EXPECT_THAT(InView(), ElementsAre(400103, Egg, Milk));
}

TEST_F(KitchenTest, APotionOfALevelUpStandsOnThePlatesOnceItIsCollected) {
    Enter("include steps/quiet-world.play; set level 16");
    // A standing rule that closes the reward window whenever it comes up, so that it cannot block
    // the wait for the level-up window.
    Play("whenever window 3804 then tap ExRewardWindow/okBtn");
    Play("give xp 1500; until window 3905 within 30; wait 0.5; tap CollectBtn; wait 0.5");
    EXPECT_THAT(InView(), ElementsAre(400101, Egg, Milk));
}

TEST_F(KitchenTest, ThePotionsOfTheThirdSignInStandOnThePlatesAtOnce) {
    Play("include steps/grown-pet.play");
    for (int day = 1; day <= 3; ++day) {
        // The kitchen is opened just before the third sign-in, so the plates are already standing
        // when its potions arrive.
        if (day == 3) Play("tap KitchenBtn; until state Kitchen; wait 1");
        Play("tap SignInBtnRef; until text \"签到成功\"; wait 0.5; tap SignOk; tap SignWindow/CloseBtn");
        if (day < 3) Play("away 1d; wait 2; if window 3305 then tap SignWindow/CloseBtn");
    }
    EXPECT_THAT(InView(), ElementsAre(400101, Egg, Milk));
}

TEST_F(KitchenTest, APotionFromTheAdBoxStandsOnThePlatesOnceTheBoxIsOpened) {
    // Only the third entry keeps a weight, which makes the draw from the box predictable.
    Enter("set row 30009 40005 weight \"0|0|10000|0\"");
    Play("tap TopHeadAdsObj; include steps/watch-ad.play; until window 3806; wait 0.5");
    EXPECT_THAT(InView(), ElementsAre(400101, Egg, Milk));
}

TEST_F(KitchenTest, AFoodThatComesWhileAnotherIsHeldWaitsForItToBeLetGo) {
    Enter("set food 10");
    // The potion comes while the egg is in the hand. Rebuilding the row at once would take the egg
    // away, so the potion must wait until the egg has been let go.
    Play("press plate0; move 320,650 0.4; give 400102 1; wait 0.5");
    ASSERT_TRUE(Row().CurFoodItem);
    EXPECT_EQ(Row().CurFoodItem->Entity->FoodId, Egg);
    Play("move 320,602 0.2; release; wait 1");
    EXPECT_THAT(InView(), ElementsAre(400102, Egg, Milk));
    // The egg was really eaten, one of three, and four foods in the row bring the arrow back.
    Play("expect barn 994201 = 2; expect visible ButtonLeft");
}

TEST_F(KitchenTest, AfterTheLastFoodTheMiddlePlateLeadsToTheFarm) {
    Enter("give 400201 1");
    for (const int id : {Egg, Milk, Honey}) Main::Instance->BarnManager->UseItems(id, 3);
    // The goods were used up behind the row's back, so the plates have to be rebuilt by hand.
    FoodUIController::RefreshKitchen();
    FeedLeftPlate();
    EXPECT_THAT(InView(), ElementsAre(0, 0, 0));
    // The table stands in front of the pet: a tap on one of its plates pokes no part of the pet hidden behind it.
    Play("forget; tap plate1; until text \"仓库空了，快去乐园获取作物吧！\"; wait 0.3; expect not sound 3514");
}

TEST_F(KitchenTest, OnlyFoodNearTheMouthOfAPetAtEaseIsEaten) {
    Enter("set food 50");
    Play("press plate0; move 320,602 0.4");
    const KitchenSceneController& kitchen = Row().SceneController();
    // The reach of the mouth ends between 79.5 and 80.5 from its centre.
    EXPECT_TRUE(kitchen.IsAbleToEat(kitchen.MouthOnScreen() + Vec3(79.5f, 0, 0)));
    EXPECT_FALSE(kitchen.IsAbleToEat(kitchen.MouthOnScreen() + Vec3(80.5f, 0, 0)));

    // An urge makes the pet turn its head away from the food. Letting go right at the mouth then
    // feeds nothing: all three eggs remain, and the animation speed is back to 1.
    Play("set pee 0; move 260,540 0.2; wait 0.5; expect pet avoid_right_down; move 320,602 0.1; release; wait 1");
    Play("expect barn 994201 = 3");
    EXPECT_EQ(Pet().Animator->Speed, 1);
}

TEST_F(KitchenTest, APressAndReleaseInOneFrameLeavesNothingHeld) {
    Enter("set food 50");
    // Both phases are handed over directly, with no frame between them, which a script could not
    // ensure. The plate that scripts press at 176,830 lies at 176,306 here.
    Row().HandleTouch({{176, 306, 0}, 0, TouchPhase::Began});
    Row().HandleTouch({{176, 306, 0}, 0, TouchPhase::Ended});
    // The food is still held right after the release; a later frame has to let it go.
    ASSERT_TRUE(Row().CurFoodItem);
    Wait(0.2);
    EXPECT_FALSE(Row().CurFoodItem);
}

TEST_F(KitchenTest, APetThatWakesInAnotherRoomCannotBeFed) {
    Play("include steps/grown-pet.play");
    Play("set sleep 30; tap BedroomBtn; until state Bedroom; wait 1; tap 600,600; wait 1");
    Play("tap KitchenBtn; until state Kitchen; away 5h; wait 1");
    // The pet must be awake, so that the refusal below cannot come from its sleep.
    ASSERT_FALSE(Needs().IsSleeping());
    Row().HandleTouch({{176, 306, 0}, 0, TouchPhase::Began});
    EXPECT_FALSE(Row().CurFoodItem);
}

TEST_F(KitchenTest, AMealIsChewedAloudAndEarnsAKitchenStar) {
    Enter("set food 50");
    static std::vector<MainXpStar::Type> stars;
    Main::Instance->EventBus->AddListener(EventId::PLAY_XP_EFFECT,
                                          [](const Value& star) { stars.push_back(star.As<MainXpStar>().XpType); });
    Play("drag plate0 320,602 0.4; wait 0.3");
    Animator& pet = *Pet().Animator;
    // The chewing motion is picked at random and each has its own sound, so the expected sound
    // follows from the value the animator holds.
    Play(pet.GetInt("RandomMouthMove") == 0 ? "expect sound 3518" : "expect sound 3517");
    EXPECT_THAT(stars, ElementsAre(MainXpStar::Type::Kitchen));

    // The pet is put into a chewing motion by force, to show that Reset brings it back to standing
    // from there.
    pet.Play("mouthmove_leftright");
    Wait(0.1);
    Row().SceneController().Reset();
    Play("wait 0.1; expect pet standby_scence");
}

TEST_F(KitchenTest, AHeldFoodIsLetGoWhenThePlatesAreRebuiltOrTheRoomIsLeft) {
    Enter("set food 50");
    Play("press plate0; move 320,650 0.4; expect pet want_to_eat");
    // Rebuilding the plates drops the held food: the pet stops wanting it, and the later release
    // uses up no egg.
    Row().UpdateViews();
    Play("wait 0.5; expect not pet want_to_eat; release; expect barn 994201 = 3");

    Play("set pee 0; press plate0; move 260,540 0.4");
    // With an urge, the held food speeds up the pet's animation. Leaving the room in that moment
    // must restore the speed, or the pet would move too fast on the terrace.
    ASSERT_GT(Pet().Animator->Speed, 1);
    GameStateManager::Instance().FireAction(GameAction::OpenTerrace);
    Play("until state Terrace");
    EXPECT_EQ(Pet().Animator->Speed, 1);
}

}  // namespace
}  // namespace tuvo
