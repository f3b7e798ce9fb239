#pragma once

namespace tuvo {

// The dirt on the pet's teeth as four pools from 0 to 1: each tool removes its own kind, from either row.
struct TeethDirt {
    struct Rows {
        float Upper = 1;
        float Lower = 1;

        float Mean() const { return (Upper + Lower) / 2; }
    };

    Rows Brush;
    Rows Pick;
    // The meter's dirt when the pools last agreed with it.
    float LastDirtFactor = -1;

    float GetCurrentDirtness() const { return (Brush.Mean() + Pick.Mean()) / 2; }
    // Spreads what the meter has gathered since then over the pools that still have room.
    void CatchUp(float dirtFactor);
};

}  // namespace tuvo
