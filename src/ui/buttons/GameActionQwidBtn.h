#pragma once

#include "core/GameAction.h"
#include "engine/widgets/touch/TouchBehaviour.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
}

namespace tuvo {

// A button whose click sounds and hands a game action to the current game state.
class GameActionQwidBtn : public TouchBehaviour {
public:
    Ref<SceneObject> ActionData;
    Ref<Animator> ClickAnimator;

    void Describe(Fields& fields) override;
    void OnClick() override;

    virtual GameAction Action() const = 0;
    virtual Value GetActionData() const;
};

// Base of the feature buttons of the main screen.
class MainBannerBtn : public GameActionQwidBtn {};

// Names the action of a button class:
//   class VipButtonController : public ActionButton<GameAction::OpenVipGift> {};
template <GameAction Fired, class Base = GameActionQwidBtn>
class ActionButton : public Base {
public:
    GameAction Action() const override { return Fired; }
};

}  // namespace tuvo
