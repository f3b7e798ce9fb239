/*
 * Numbers layers by their place in one growing list of names, and turns sets of them into bit
 * masks and back.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr int LayerCount = 32;

// The order matters: it must match DefaultLayer and UILayer. A deque keeps the references from
// LayerName valid as names are added.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default", "UI"};
    return names;
}

}  // namespace

int LayerNamed(std::string_view name) {
    const int layer = static_cast<int>(std::ranges::find(Names(), name) - Names().begin());
    // Index 32 is reached only by a new name when the list is full, as a mask has 32 bits.
    if (layer == LayerCount) throw std::length_error(Format("No room for layer \"{}\"", name));
    if (layer == std::ssize(Names())) Names().emplace_back(name);
    return layer;
}

const std::string& LayerName(int layer) { return Names().at(layer); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names) mask.Bits |= 1u << LayerNamed(name);
    return mask;
}

bool FromText(std::string_view text, LayerMask& mask) {
    mask.Bits = 0;
    // Words apply from left to right: "all -UI" clears bit 1, but "-UI all" ends with every bit
    // set. Unknown names become new layers.
    for (const std::string& word : Words(text)) {
        if (word.starts_with('-')) {
            mask.Bits &= ~LayerMask::Of({word.substr(1)}).Bits;
        } else {
            mask.Bits |= word == "all" ? LayerMask::All().Bits : LayerMask::Of({word}).Bits;
        }
    }
    return true;
}

std::string ToText(LayerMask mask) {
    std::vector<std::string> names;
    // Bits without a named layer are left out.
    for (int layer = 0; layer < std::ssize(Names()); ++layer) {
        if (mask.Contains(layer)) names.push_back(LayerName(layer));
    }
    return Join(names, " ");
}

}  // namespace engine
