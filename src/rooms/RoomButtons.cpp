/*
 * Keeps the bar, the label and the red layer of a room button in step with one of the pet's needs.
 * Tick eases the shown percentage towards its target, fades the red layer and then reads the need
 * again to set the next target. The subclasses supply the room, the meter and the test for
 * urgency, and RoomButtonsController passes its calls on to all four buttons.
 */
#include "rooms/RoomButtons.h"

#include "decor/rooms/Room.h"
#include "engine/widgets/Sprite.h"
#include "pet/OwnPet.h"
#include "ui/helpers/PercentageLabelController.h"

namespace tuvo {

REGISTER_BEHAVIOUR(TerraceButtonController);
REGISTER_BEHAVIOUR(KitchenButtonController);
REGISTER_BEHAVIOUR(BathroomButtonController);
REGISTER_BEHAVIOUR(BedroomButtonController);
REGISTER_BEHAVIOUR(RoomButtonsController);

void RoomButtonController::Describe(Fields& fields) {
    GameActionButtonController::Describe(fields);
    // Background and OnPressAnim may be left out, so uses of OnPressAnim test it for null.
    fields.Optional("Background", Background).Add("ProgressState", ProgressState).Add("Thumb", Thumb);
    fields.Add("PercentageLabelController", PercentageLabelController)
        .Add("SelectedButtonEffect", SelectedButtonEffect);
    fields.Optional("OnPressAnim", OnPressAnim).Add("PercentSpeed", PercentSpeed);
    fields.Add("BackgroundColorTransitionSpeed", BackgroundColorTransitionSpeed);
}

void RoomButtonController::OnPress(bool pressed) {
    GameActionButtonController::OnPress(pressed);
    if (pressed && OnPressAnim) OnPressAnim->SetTrigger("PlayClick");
}

void RoomButtonController::PlayShowAnim() {
    if (OnPressAnim) OnPressAnim->SetTrigger("PlayShow");
}

// The clamp keeps the bar within its ends if a meter runs past its range; a meter at half of
// MeterMax gives 0.5.
float RoomButtonController::Need() const { return Clamp01(Meter() / MainGameLogic::MeterMax); }

void RoomButtonController::SetPercent(float value) {
    // Blocking only keeps new targets out: Tick still calls Step, so a glide already under way
    // runs on to its last target.
    if (value == percent || BlockProgress) return;
    TargetPercent = value;
    // Tick steps too, so while the need differs from the display percent moves twice in a frame:
    // at a speed of 0.6 and a frame of 0.02 s, by 0.012 and again by 0.012.
    Step();
}

void RoomButtonController::Step() {
    // Once the target is reached within this tolerance, the label and the bar are no longer
    // touched.
    if (std::abs(percent - TargetPercent) <= 0.0001f) return;
    percent = MoveTowards(percent, TargetPercent, PercentSpeed * Clock::DeltaTime());
    PercentageLabelController->SetPercent(percent);
    SetProgressBarPercent(percent);
}

void RoomButtonController::ForceShowPercent(float target) {
    percent = target;
    PercentageLabelController->ForceShowPercent(target);
    SetProgressBarPercent(target);
    // The alpha is set outright here, while Tick fades it.
    ProgressState->SetAlpha(ShouldProgressBarBeRed() ? 1 : 0);
}

void RoomButtonController::ForceHidePercent() { PercentageLabelController->ForceHidePercent(); }

void RoomButtonController::SetProgressBarPercent(float value) { Thumb->FillAmount = value; }

void RoomButtonController::Tick() {
    // After a resume the first frame jumps to the current need instead of gliding there; the
    // exchange clears the flag so that this happens once.
    if (std::exchange(ForceShowPercentOnFirstUpdate, false)) ForceShowPercent();
    Step();
    ProgressState->SetAlpha(MoveTowards(ProgressState->Alpha(), ShouldProgressBarBeRed() ? 1.0f : 0.0f,
                                        BackgroundColorTransitionSpeed * Clock::DeltaTime()));
    SetPercent(Need());
}

void RoomButtonController::OnAppPauseChanged(bool paused) {
    if (!paused) ForceShowPercentOnFirstUpdate = true;
}

const Room* TerraceButtonController::Room() const { return tuvo::Room::Terrace; }
float TerraceButtonController::Meter() const { return Needs().FunMeter; }
bool TerraceButtonController::ShouldProgressBarBeRed() const { return Needs().MustMakeFun(); }

const Room* KitchenButtonController::Room() const { return tuvo::Room::Kitchen; }
float KitchenButtonController::Meter() const { return Needs().FoodMeter; }
bool KitchenButtonController::ShouldProgressBarBeRed() const { return Needs().MustEat(); }

const Room* BathroomButtonController::Room() const { return tuvo::Room::Bathroom; }
float BathroomButtonController::Meter() const { return Needs().GroomMeter(); }
bool BathroomButtonController::ShouldProgressBarBeRed() const { return Needs().MustGroom(); }

const Room* BedroomButtonController::Room() const { return tuvo::Room::Bedroom; }
float BedroomButtonController::Meter() const { return Needs().SleepyMeter; }
bool BedroomButtonController::ShouldProgressBarBeRed() const { return Needs().MustSleep(); }

void RoomButtonsController::Describe(Fields& fields) {
    fields.Add("Terrace", Terrace).Add("Kitchen", Kitchen).Add("Bathroom", Bathroom).Add("Bedroom", Bedroom);
}

void RoomButtonsController::Select(Ref<RoomButtonController> button) {
    // Exactly the given button keeps its effect; a null one switches off all four.
    for (const auto& other : All()) other->SelectedButtonEffect->SetActive(other == button);
}

void RoomButtonsController::ForceShowAllPercentLabels() {
    for (const auto& button : All()) button->ForceShowPercent();
}

void RoomButtonsController::ForceHideAllPercentLabels() {
    for (const auto& button : All()) button->ForceHidePercent();
}

void RoomButtonsController::BlockPercentProgress(bool block) {
    for (const auto& button : All()) button->BlockProgress = block;
}

}  // namespace tuvo
