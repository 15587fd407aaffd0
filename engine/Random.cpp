/*
 * Draws uniform numbers from one seeded generator.
 */
#include "engine/Random.h"

namespace hg::engine {

// Without a seed, two device draws fill the upper and lower halves.
Random::Random(std::optional<std::uint64_t> seed)
    : generator_(seed ? *seed
                      : (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()) {
}

int Random::range(int min, int max_exclusive) {
    if (max_exclusive <= min) return min;
    // This distribution includes both ends: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max_exclusive - 1)(generator_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(generator_);
}

}  // namespace hg::engine
