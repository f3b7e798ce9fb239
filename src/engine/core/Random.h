#pragma once

#include <cstdint>

// The one source of chance. Main thread only.
namespace engine::Random {

void Seed(std::uint64_t seed);
// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);
float Range(float min, float max);
// In [0, 1).
float Value();

// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace engine::Random
