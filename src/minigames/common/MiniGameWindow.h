#pragma once

#include "minigames/common/MiniGameManager.h"
#include "ui/WindowBase.h"
#include "ui/buttons/GameActionQwidBtn.h"

namespace engine {
class CenterOnChild;
}

namespace tuvo {

// A game's button on the selection window.
class MiniGameBtn : public GameActionQwidBtn {
public:
    MiniGameManager::Game Game = MiniGameManager::Game::None;

    void Describe(Fields& fields) override;
    GameAction Action() const override { return GameAction::OpenMiniGame; }
    Value GetActionData() const override { return Game; }
};

// Where the player picks a mini-game: pages of game buttons, and a dot for each page.
class MiniGameWindow : public WindowBase {
public:
    Ref<CenterOnChild> ContainerCenter;
    std::vector<Ref<SceneObject>> Dots;

    void Describe(Fields& fields) override;
    void CloseBtn();
    // Lights the dot of the page now in the middle, named "Container_" and its number from 1.
    void ScrollFinish(Ref<SceneObject> page);

protected:
    void OnCreate() override;
};

// Shows the mini-game buttons of the main screen once the tutorial is over, so that it is not left halfway. The
// fruit game is played over the terrace alone, so its button shows only there.
class MiniGameEntry : public Behaviour {
public:
    std::vector<Ref<SceneObject>> Buttons;
    std::vector<Ref<SceneObject>> TerraceButtons;

    void Describe(Fields& fields) override;

protected:
    void Tick() override;
};

}  // namespace tuvo
