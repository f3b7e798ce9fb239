/*
 * Runs the mini-game selection window and the buttons shown outside it. The window learns from its
 * scroll container which page has come to the middle and lights the matching dot. The entry
 * component has no event to wait for: it reads the tutorial and the current game state at every
 * tick and sets its buttons from them.
 */
#include "minigames/common/MiniGameWindow.h"

#include <charconv>

#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "progression/guide/GuideManager.h"
#include "rooms/CommonRoomState.h"
#include "ui/WindowManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(MiniGameBtn);
REGISTER_BEHAVIOUR(MiniGameWindow);
REGISTER_BEHAVIOUR(MiniGameEntry);

void MiniGameBtn::Describe(Fields& fields) {
    GameActionQwidBtn::Describe(fields);
    fields.Add("Game", Game);
}

void MiniGameWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("ContainerCenter", ContainerCenter).Add("Dots", Dots);
    fields.Handler("CloseBtn", this, &MiniGameWindow::CloseBtn);
}

void MiniGameWindow::OnCreate() {
    WindowBase::OnCreate();
    ContainerCenter->Centered.Add({this, &MiniGameWindow::ScrollFinish});
}

void MiniGameWindow::CloseBtn() {
    AudioManager::PlayClick();
    // The cast gives null in a state that is not a common room; then only the window itself is
    // closed.
    if (auto* room = dynamic_cast<CommonRoomState*>(GameStateManager::Instance().CurrentState))
        room->CloseOtherWindow();
    WindowManager::CloseCurrentWindow();
}

void MiniGameWindow::ScrollFinish(Ref<SceneObject> page) {
    constexpr std::string_view prefix = "Container_";
    if (!page || !page->Name.starts_with(prefix)) return;
    int number = 0;
    const std::string_view rest = std::string_view(page->Name).substr(prefix.size());
    // "Container_3" gives 3 and lights Dots[2]. Without digits after the prefix the number stays
    // 0, which matches no dot, so all go dark.
    std::from_chars(rest.data(), rest.data() + rest.size(), number);
    for (std::size_t i = 0; i < Dots.size(); ++i) Dots[i]->SetActive(static_cast<int>(i) + 1 == number);
}

void MiniGameEntry::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Buttons", Buttons).Add("TerraceButtons", TerraceButtons);
}

void MiniGameEntry::Tick() {
    const bool shown = GuideManager::Instance().IsFinishAll();
    const GameStateManager& states = GameStateManager::Instance();
    const bool onTerrace = states.CurrentState == states.TerraceState;
    // Set at every tick, so a visibility given to these buttons elsewhere does not last.
    for (const Ref<SceneObject>& button : Buttons) button->SetActive(shown);
    for (const Ref<SceneObject>& button : TerraceButtons) button->SetActive(shown && onTerrace);
}

}  // namespace tuvo
