#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
constexpr std::string_view EnumNames(Ease) {
    return "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic InQuart OutQuart "
           "InOutQuart InBack OutBack InOutBack InElastic OutElastic InOutElastic InBounce OutBounce InOutBounce";
}

// From 0 at t = 0 to 1 at t = 1; the springy ones overshoot on the way.
float Eased(Ease ease, float t);
// On the straight lines between points (time, value), level beyond both ends; `t` itself when there are none.
float CurveAt(const std::vector<Vec2>& curve, float t);

}  // namespace engine
