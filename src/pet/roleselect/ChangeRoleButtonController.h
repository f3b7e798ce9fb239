#pragma once

#include "ui/buttons/GameActionQwidBtn.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

// Calls the other pet to the terrace. It shows that pet's face, and says so when it cannot come before tomorrow.
class ChangeRoleButtonController : public ActionButton<GameAction::ChangeRole> {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnRelease() override;

    void OnRoleChange();
    void OnRefusal();

    Ref<Sprite> Icon;
    Ref<SceneObject> TipObject;
    Ref<Label> TipLabel;
};

}  // namespace tuvo
