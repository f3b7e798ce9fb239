#pragma once

#include "engine/widgets/Label.h"
#include "ui/buttons/GameActionQwidBtn.h"

namespace tuvo {

class SignInButtonController : public ActionButton<GameAction::SignIn> {};
class SignButtonController : public ActionButton<GameAction::RequireSignInInfo> {};
class FourThreeController : public ActionButton<GameAction::OpenFourThreeWindow> {};

// Opens the daily tasks. The object "Dian" under its parent is the dot that says a reward is waiting.
class TaskButtonController : public ActionButton<GameAction::OpenTaskWindow> {
private:
    void OnCreate() override;
    void OnRelease() override;
    void OnTaskStateChange(const Value& showDot);

    Ref<SceneObject> m_dot;
};

// Counts down to the next reward for time played, and pulses when it is ready.
class OnlineButtonController : public ActionButton<GameAction::Online> {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void Tick() override;
    void FreshView();

    Ref<SceneObject> TagObj;
    Ref<Label> OnlineLabel;
    float m_timer = 0;
};

}  // namespace tuvo
