#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

// While its object is shown, paints what templates of windows and scenes show when they open, one widget or model a
// frame: sprites and text into the atlas, and the pictures on models. So the first picture of one opened from here has
// less to paint. It waits `Delay` seconds first, to leave alone the frames that show its own scene. What the
// templates' code shows is not known to it. With nothing drawing, it does nothing. What the atlas forgets at a change
// of scene is painted again, after the same wait.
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
    // The atlas's count of forgettings when the templates were listed.
    std::optional<int> m_listedAt;
    std::vector<Ref<Behaviour>> m_waiting;
};

}  // namespace engine
