#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class Sprite;

// While its object is shown, paints into the atlas the sprites that interface templates show when they open, one a
// frame, so that the first picture of a window or scene opened from here has less to paint. It waits `Delay` seconds
// first, to leave alone the frames that show its own scene. What a template's code shows is not known to it.
class PaintAhead : public Behaviour {
public:
    std::vector<std::string> Templates;
    float Delay = 1;

    void Describe(Fields& fields) override;

protected:
    void OnActivate() override;
    void Tick() override;

private:
    float m_waited = 0;
    bool m_listed = false;
    std::vector<Ref<Sprite>> m_sprites;
};

}  // namespace engine
