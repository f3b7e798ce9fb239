#include "rooms/teeth/TeethDirt.h"

#include <algorithm>

namespace tuvo {

void TeethDirt::CatchUp(float dirtFactor) {
    if (LastDirtFactor < 0 || LastDirtFactor > dirtFactor) *this = {{0, 0}, {0, 0}, 0};

    // A pool stands for a quarter of the meter. What a full one cannot take is offered again in the next pass.
    constexpr float preDirt = 0.25f;
    float remaining = dirtFactor - LastDirtFactor;
    for (int pass = 0; pass < 10 && remaining > 0; ++pass) {
        const float offer = remaining;
        for (float* pool : {&Brush.Upper, &Brush.Lower, &Pick.Upper, &Pick.Lower}) {
            const float added = std::min(offer, 1 - *pool);
            *pool += added;
            remaining -= added * preDirt;
        }
    }
    LastDirtFactor = dirtFactor;
}

}  // namespace tuvo
