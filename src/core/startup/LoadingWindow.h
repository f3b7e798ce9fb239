#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace tuvo {

// The loading screen. It loads the managers, the interface, the pet and the entry state's scene one after the other,
// waits a moment for the server, and then removes itself and the logo.
class LoadingWindow : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // Hands the pet its model. A missing one is reported, and loading goes on.
    static void LoadCharacter();

private:
    void OnBegin() override;
    void Tick() override;

    Routine LoadSequence();
    float Progress() const;
    void LoadingDone();
    void NumberOkClick();
    void DoneNumber();

    Ref<engine::Slider> Slider;
    Ref<Label> ProgressLabel;
    Ref<Label> TipsLabel;
    // A notice that one sales channel wants read before play.
    Ref<SceneObject> NumberWindow;

    std::shared_ptr<SceneLoad> m_async;
    std::shared_ptr<SceneLoad> asyncUI;
    std::shared_ptr<SceneLoad> asyncRoom;
    bool isLoadedCharacter = false;
    bool m_isDone = false;
    float m_timeLapsed = 0;
};

}  // namespace tuvo
