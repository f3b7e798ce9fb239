#pragma once

#include "ui/buttons/GameActionQwidBtn.h"

namespace tuvo {

enum class HandleTouch { Down, Up };
constexpr std::string_view EnumNames(HandleTouch) { return "Down Up"; }

// A button that acts on the press or on the click, and can ignore touches just after it was created.
class ButtonActionController : public TouchBehaviour {
public:
    HandleTouch HandleTouchEvent = HandleTouch::Down;
    bool DelayedTouch = false;
    Ref<Animator> PressAnim;

    void Describe(Fields& fields) override;
    void OnPress(bool pressed) override;
    void OnClick() override;

protected:
    void OnCreate() override;
    virtual bool DelayTouch() const;
    virtual void HandleOnTouchDown() = 0;
    virtual void HandleOnTouchUp() = 0;

private:
    void Act(HandleTouch moment);

    double AwakeTime = 0;
};

// Such a button that hands a game action to the current game state.
class GameActionButtonController : public ButtonActionController {
public:
    Ref<SceneObject> ActionData;

    void Describe(Fields& fields) override;

    virtual GameAction Action() const = 0;
    virtual Value GetActionData() const;

protected:
    void HandleOnTouchDown() override;
    void HandleOnTouchUp() override;
};

}  // namespace tuvo
