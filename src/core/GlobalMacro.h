#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Values that hold for the whole build or the whole run.
struct GlobalMacro {
    // Where the player's files and downloaded bundles go.
    static inline const std::string& dataPath = Device::DataFolder;
    // Width over height; measured at start-up, like the density.
    static inline float screenRatio = 1.777778f;
    static inline float screenDpi = 240;

    static constexpr int GAME_VERSION_INT = 100;
    static constexpr const char* GAME_VERSION_NAME = "1.0.2";
};

}  // namespace tuvo
