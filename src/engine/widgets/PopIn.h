#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Lets its object's widget spring up to full size whenever it is shown.
class PopIn : public Behaviour {
private:
    void OnActivate() override;
    void Tick() override;

    float m_elapsed = 0;
};

}  // namespace engine
