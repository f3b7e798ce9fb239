#pragma once

#include "engine/Engine.h"

// The game uses the engine's names as its own.
namespace tuvo {
using namespace engine;
}  // namespace tuvo
