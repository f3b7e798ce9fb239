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
    static constexpr int CST_MAX_CHARACTER_NUM = 3;

    // The feel of falls and hits, in world units and seconds.
    static constexpr float GLOBAL_GRAVITY = 20.0f;
    static constexpr float GLOBAL_GRAVITY_RECIP = 0.05f;
    static constexpr float MIN_AIR_HIT_HEIGHT = 0.3f;
    static constexpr float NORMAL_HIT_HEIGHT_IN_AIR = 0.1f;
    static constexpr float CHARACTER_GROUNDED_TO_STANDUP_TIME = 0.0f;
    static constexpr float CHARACTER_DEAD_PREPARE_TIME = 0.2f;
    static constexpr float PKMODE_HP_ANI_DURATION = 1.0f;
    static constexpr float DISTANCE_TOUCH_PLAYER = 2.56f;

    static constexpr const char* CST_ENEMY_TAG_NAME = "enemy";
    static constexpr const char* CST_BREAKBOX_TAG_NAME = "breakableObject";
    static constexpr const char* CST_PLAYER_TAG_NAME = "player";
};

}  // namespace tuvo
