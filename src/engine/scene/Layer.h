#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Objects lie on named layers, which cameras and ray casts choose between. A name gets its number on first use.
inline constexpr int DefaultLayer = 0;
inline constexpr int UILayer = 1;  // "UI"

int LayerNamed(std::string_view name);
const std::string& LayerName(int layer);

// A set of layers. In content: "Player Furniture", "all", or "all -UI".
struct LayerMask {
    std::uint32_t Bits = ~0u;

    static LayerMask All() { return {}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return Bits >> layer & 1; }
    bool operator==(const LayerMask&) const = default;
};

bool FromText(std::string_view text, LayerMask& mask);
std::string ToText(LayerMask mask);

}  // namespace engine
