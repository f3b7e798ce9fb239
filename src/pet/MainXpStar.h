#pragma once

namespace tuvo {

// The payload of `PLAY_XP_EFFECT`: whose room's star flies, and the experience it shows.
struct MainXpStar {
    enum class Type { Terrace, Kitchen, Bathroom, Bedroom };

    Type XpType = Type::Terrace;
    int Num = 0;
};

}  // namespace tuvo
