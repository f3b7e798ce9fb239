/*
 * Leads the pet's animation while a food is held and decides on release whether it is eaten.
 * OnPickUpFood sets the animator flag IsFoodPicked, which makes HandleTouch keep the touches for
 * feeding until OnReleaseFood clears it. What is held is read from the row's CurFoodItem. If the
 * pet slept on entry, mAnimator stays null and the feeding methods do nothing.
 */
#include "rooms/kitchen/KitchenSceneController.h"

#include "data/audio/AudioEnum.h"
#include "engine/render/Camera.h"
#include "framework/EventBus.h"
#include "pet/OwnPet.h"
#include "progression/guide/GuideManager.h"
#include "progression/guide/GuideMessageID.h"
#include "rooms/PetCare.h"
#include "rooms/kitchen/FoodItemController.h"
#include "rooms/kitchen/FoodUIController.h"

namespace tuvo {

namespace {

constexpr int FeedingLayer = -2;
constexpr float AvoidDistance = 350;
constexpr auto CanLook = AbstractCharacterController::Attribute::CanLook;

}  // namespace

void KitchenSceneController::OnEnter() {
    TuvoSceneController::OnEnter();
    // Drops the animator of an earlier visit, so that IsPetAtTable is false when the pet is asleep
    // this time.
    mAnimator = nullptr;
    if (Needs().IsSleeping()) return;
    mAnimator = Pet().Animator;
    MouthTrans = Pet().Model()->FindDescendant("Bone009");
    PetCare::TakeTouchLayer(FeedingLayer, {this, &KitchenSceneController::HandleTouch});
}

void KitchenSceneController::OnExit(bool unload) {
    PetCare::DropTouchLayer(FeedingLayer);
    // A second finger can leave the room while the pet is still dodging a held food.
    if (mAnimator) mAnimator->Speed = 1;
    TuvoSceneController::OnExit(unload);
}

bool KitchenSceneController::HandleTouch(const TouchData& touch) {
    if (!mAnimator || !mAnimator->GetBool("IsFoodPicked")) return TuvoSceneController::HandleTouch(touch);
    MoveFood(touch);
    return true;
}

// The plate has either a stock row or a barn row set, and that picks the matching CanEatFood.
bool KitchenSceneController::WantsHeldFood() const {
    const Ref<FoodItemController> held = FoodUIController ? FoodUIController->CurFoodItem : nullptr;
    return held && (held->Table ? Needs().CanEatFood(held->Table) : Needs().CanEatFood(held->BarnItemTable));
}

Vec3 KitchenSceneController::MouthOnScreen() const { return Camera::Main()->WorldToScreen(MouthTrans->Position()); }

float KitchenSceneController::DistanceMouthToTouch(Vec3 position) const {
    // Scaled to a screen 1136 high: 100 pixels on a screen of 2272 count as 50.
    return glm::distance(position, MouthOnScreen()) * 1136 / Device::ScreenSize().y;
}

// A pet that must go to the toilet dodges any food, wanted or not. One that is merely full gets no
// further than the look attribute.
void KitchenSceneController::MoveFood(const TouchData& touch) {
    Pet().SetCharacterAttribute(CanLook, true);
    const bool mustGo = Needs().MustGoToToilet();
    if (!mustGo && !WantsHeldFood()) return;
    TuvoSceneController::HandleTouch(touch);
    mustGo ? AvoidFood(touch.Position) : ShapeMouth(touch.Position);
}

void KitchenSceneController::AvoidFood(Vec3 position) {
    if (DistanceMouthToTouch(position) > AvoidDistance) return;
    // The quicker animation lasts until the food is released or the room is left.
    mAnimator->Speed = 4;
    const Vec3 finger = position - MouthOnScreen();
    // Exactly level with or straight above or below the mouth there is no diagonal to choose, so
    // the last direction stays.
    if (finger.x == 0 || finger.y == 0) return;
    // The head turns to the opposite corner: a finger up and to the left gives right_down.
    const HeadAvoidDir away = finger.y > 0 ? (finger.x < 0 ? HeadAvoidDir::right_down : HeadAvoidDir::left_down)
                                           : (finger.x < 0 ? HeadAvoidDir::right_up : HeadAvoidDir::left_up);
    mAnimator->SetInt("AvoidFoodDir", static_cast<int>(away));
}

void KitchenSceneController::ShapeMouth(Vec3 position) {
    if (!mAnimator->IsIn("want_to_eat")) return;
    // The distance picks the point in the animation: 200 or more gives 0.1, 150 gives 0.25, 50
    // gives 0.75 and 0 gives 1.
    mAnimator->PlayAt("want_to_eat", std::max(0.1f, 1 - DistanceMouthToTouch(position) / MIN_VAILD_DIS_MOUTH_VIEW));
}

void KitchenSceneController::OnPickUpFood() {
    if (!mAnimator) return;
    const bool wanted = WantsHeldFood();
    mAnimator->SetBool("IsFoodPicked", true);
    mAnimator->SetBool("IsWantToEat", wanted);
    if (Needs().MustGoToToilet()) {
        Pet().Say(AudioEnum::CHARACTER_AVOID_FOOD);
    } else if (!wanted) {
        Pet().Say(AudioEnum::CHARACTER_EAT_NO_MORE);
    }
}

// IsPetAtTable comes first because it guards the use of mAnimator further on.
bool KitchenSceneController::IsAbleToEat(Vec3 position) const {
    return IsPetAtTable() && WantsHeldFood() && !Needs().MustGoToToilet() && mAnimator->IsIn("want_to_eat") &&
           DistanceMouthToTouch(position) <= MIN_VAILD_DIS_MOUTH_VALUE;
}

void KitchenSceneController::OnReleaseFood(Vec3 position) {
    if (!mAnimator) return;
    // Has to be asked before the row's OnReleaseFood, which clears the held food that this test
    // needs.
    const bool isEat = IsAbleToEat(position);
    mAnimator->SetBool("IsDistanceAbleToEat", isEat);
    if (FoodUIController) FoodUIController->OnReleaseFood(isEat);
    if (isEat) {
        if (GuideManager::Instance().IsGuiding()) Main::Instance->EventBus->FireEvent(GuideMessageID::FinishGuideStep);
        mAnimator->SetInt("RandomMouthMove", Random::Range(0, 2));
        // Poke and Avoid states are left to run out; otherwise an uneaten food sends the pet back
        // to standing.
        mAnimator->SetBool("IsMustSleep", Needs().MustSleep());
    } else if (const AnimatorState state = mAnimator->CurrentState(); !state.HasTag("Poke") && !state.HasTag("Avoid")) {
        mAnimator->Play("standby_scence");
    }
    // From here on HandleTouch passes touches to the base class again. This reset also runs for a
    // release with no food in the hand, as when the row is rebuilt.
    mAnimator->SetBool("IsFoodPicked", false);
    mAnimator->SetInt("AvoidFoodDir", static_cast<int>(HeadAvoidDir::normal));
    mAnimator->Speed = 1;
    Pet().SetCharacterAttribute(CanLook, false);
}

void KitchenSceneController::Reset() {
    if (mAnimator && mAnimator->IsIn("mouthmove_leftright")) mAnimator->Play("standby_scence");
}

}  // namespace tuvo
