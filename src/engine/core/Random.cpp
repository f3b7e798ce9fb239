#include "engine/core/Random.h"

#include <random>

namespace engine::Random {
namespace {

// The standard's distributions differ between libraries, so only the generator's raw numbers are used.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Seed(std::uint64_t seed) { Generator().seed(seed); }

int Range(int min, int max) {
    if (min == max) return min;
    const std::int64_t span = std::int64_t(max) - min;
    const auto offset = static_cast<std::int64_t>(Generator()() % std::abs(span));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Range(float min, float max) { return min + (max - min) * Value(); }
float Value() { return static_cast<float>(Generator()() >> 40) / (1 << 24); }

}  // namespace engine::Random
