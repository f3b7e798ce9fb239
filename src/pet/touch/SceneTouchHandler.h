#pragma once

#include "pet/touch/SceneTouchController.h"

namespace tuvo {

// Makes a gesture on its object's collider fire a game action. An object may have several.
class SceneTouchHandler : public Behaviour {
public:
    // Either may be changed at any time.
    GameAction Action = GameAction::None;
    SceneTouchController::TouchGesture Gesture = SceneTouchController::TouchGesture::Poke;

    void Describe(Fields& fields) override;
    virtual GameAction GetAction() const { return Action; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;

private:
    struct Registration {
        GameAction action;
        SceneTouchController::TouchGesture gesture;
        const Collider* collider;
    };

    std::optional<Registration> m_registered;
};

}  // namespace tuvo
