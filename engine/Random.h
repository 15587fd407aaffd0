#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace hg::engine {

// The game's one random generator: seeded from the OS unless a seed is given.
class Random {
public:
    explicit Random(std::optional<std::uint64_t> seed = std::nullopt);

    void seed(std::uint64_t seed) { generator_.seed(seed); }
    // Uniform integer in [min, max_exclusive); min when the range is empty.
    int range(int min, int max_exclusive);
    // Uniform float in [min, max].
    float range(float min, float max);
    // Uniform float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

    std::mt19937_64& generator() { return generator_; }

private:
    std::mt19937_64 generator_;
};

}  // namespace hg::engine
