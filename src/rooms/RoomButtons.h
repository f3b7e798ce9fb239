/*
 * Gives the room buttons one shared display and leaves the room, the meter and the urgency to each
 * subclass. The meter becomes a share from 0 to 1, which serves as the target, and the shown
 * percentage moves towards it frame by frame. RoomButtonsController holds the four buttons and
 * treats them as a group.
 */
#pragma once

#include "ui/buttons/ButtonActionController.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

namespace tuvo {

class PercentageLabelController;
struct Room;

// A button that leads to a room and shows the need that is met there: a bar, a percentage, and red while it is urgent.
class RoomButtonController : public GameActionButtonController {
public:
    void Describe(Fields& fields) override;
    void OnPress(bool pressed) override;

    virtual const tuvo::Room* Room() const = 0;

    // From 0 to 1. The display glides to a new value.
    float Percent() const { return percent; }
    void SetPercent(float value);
    // Jumps without a glide, and does so even while BlockProgress is set.
    void ForceShowPercent(float target);
    void ForceShowPercent() { ForceShowPercent(Need()); }
    void ForceHidePercent();
    // Moves the bar alone; percent keeps its value, so the next effective Step overwrites this.
    void SetProgressBarPercent(float value);
    void PlayShowAnim();

    // While set, new values are ignored.
    bool BlockProgress = false;
    Ref<SceneObject> SelectedButtonEffect;

protected:
    // In the meter's own units; Need divides it by MeterMax.
    virtual float Meter() const = 0;
    virtual bool ShouldProgressBarBeRed() const = 0;

private:
    // Starts at the present need, so the bar does not climb from 0 when it first appears.
    void OnBegin() override { ForceShowPercent(); }
    void Tick() override;
    void OnAppPauseChanged(bool paused) override;

    float Need() const;
    void Step();

    float percent = 0;
    float TargetPercent = 0;
    // Share of the bar per second, for one Step a frame.
    float PercentSpeed = 0.6f;
    // Alpha per second: at 3 a full fade takes a third of a second.
    float BackgroundColorTransitionSpeed = 3;
    bool ForceShowPercentOnFirstUpdate = false;
    Ref<Widget> Background;
    Ref<Widget> ProgressState;
    Ref<Sprite> Thumb;
    Ref<tuvo::PercentageLabelController> PercentageLabelController;
    Ref<Animator> OnPressAnim;
};

// The overrides are private in these subclasses, yet Room() stays callable through
// RoomButtonController.
class TerraceButtonController : public ActionButton<GameAction::OpenTerrace, RoomButtonController> {
    const tuvo::Room* Room() const override;
    float Meter() const override;
    bool ShouldProgressBarBeRed() const override;
};

class KitchenButtonController : public ActionButton<GameAction::OpenKitchen, RoomButtonController> {
    const tuvo::Room* Room() const override;
    float Meter() const override;
    bool ShouldProgressBarBeRed() const override;
};

class BathroomButtonController : public ActionButton<GameAction::OpenBathroom, RoomButtonController> {
    const tuvo::Room* Room() const override;
    float Meter() const override;
    bool ShouldProgressBarBeRed() const override;
};

class BedroomButtonController : public ActionButton<GameAction::OpenBedroom, RoomButtonController> {
    const tuvo::Room* Room() const override;
    float Meter() const override;
    bool ShouldProgressBarBeRed() const override;
};

// The four room buttons of the main window.
class RoomButtonsController : public Behaviour {
public:
    Ref<RoomButtonController> Terrace, Kitchen, Bathroom, Bedroom;

    void Describe(Fields& fields) override;

    void Select(Ref<RoomButtonController> button);
    void ForceShowAllPercentLabels();
    void ForceHideAllPercentLabels();
    void BlockPercentProgress(bool block);

private:
    std::array<Ref<RoomButtonController>, 4> All() const { return {Terrace, Kitchen, Bathroom, Bedroom}; }
};

}  // namespace tuvo
