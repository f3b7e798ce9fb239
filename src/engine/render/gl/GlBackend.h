#pragma once

#include <memory>

#include "engine/render/Backend.h"

namespace engine {

// On the GL ES 3 context that is current. Throws when its shaders do not compile there. `showsBoxes` as for
// `Graphics::OpenOnCurrentContext`.
std::unique_ptr<Backend> MakeGlBackend(bool showsBoxes = false);
// On a context of its own that needs no display; null when there is none to be had.
std::unique_ptr<Backend> MakeOffscreenGlBackend();

}  // namespace engine
