#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Shows pictures one after another on its object's sprite, from the first each time it is shown, and round again.
// It runs on game time, so it stands still while the game is paused. A picture named twice in a row stays twice as
// long.
class SpriteAnimation : public Behaviour {
public:
    std::vector<std::string> Frames;
    float FramesPerSecond = 10;

    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void Tick() override;
    void Show() const;

    float m_elapsed = 0;
};

}  // namespace engine
