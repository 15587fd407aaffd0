/*
 * Maps a tween's progress through a named curve, mostly with glm's easing functions and with local
 * ones for bounce, elastic and the ends of in-out expo. The local "in" forms mirror the "out" form
 * as 1 - out(1 - t), and the in-out forms join two half-size copies at 0.5. Scene data reaches a
 * curve through ease_named() and then eased().
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace hg::engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// glm's bounce bounces at other heights, its in-out bounce starts at one half, and its elastic
// swings at another rate: these three are ours, the curves the scene data was tuned with.
float out_bounce(float t) {
    // Four parabolas of equal steepness. As n equals d squared, the first reaches 1 at t = 1/d,
    // about 0.364. The later ones dip to 0.75, 0.9375 and 0.984375, so the gaps below 1 are 1/4,
    // 1/16 and 1/64, and neighbouring arcs meet at 1.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float out_elastic(float t) {
    // The formula gives about 1.0005 at t = 1, so both ends are returned outright to land a tween
    // exactly on its target.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // The swing halves with each 0.1 of progress and repeats every 0.3.
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * pi / 3.0f)) + 1.0f;
}
float in_elastic(float t) { return 1.0f - out_elastic(1.0f - t); }

// glm's leaves the ends a hair off 0 and 1.
float in_out_expo(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return glm::exponentialEaseInOut(t);
}

// Names are compared exactly, case included. A curve added to the enum needs an entry here and a
// case in eased().
constexpr std::pair<std::string_view, Ease> names[] = {
    {"linear", Ease::Linear},
    {"easeInQuad", Ease::InQuad},
    {"easeOutQuad", Ease::OutQuad},
    {"easeInOutQuad", Ease::InOutQuad},
    {"easeInCubic", Ease::InCubic},
    {"easeOutCubic", Ease::OutCubic},
    {"easeInOutCubic", Ease::InOutCubic},
    {"easeInQuart", Ease::InQuart},
    {"easeOutQuart", Ease::OutQuart},
    {"easeInOutQuart", Ease::InOutQuart},
    {"easeInSine", Ease::InSine},
    {"easeOutSine", Ease::OutSine},
    {"easeInOutSine", Ease::InOutSine},
    {"easeInExpo", Ease::InExpo},
    {"easeOutExpo", Ease::OutExpo},
    {"easeInOutExpo", Ease::InOutExpo},
    {"easeInBack", Ease::InBack},
    {"easeOutBack", Ease::OutBack},
    {"easeInOutBack", Ease::InOutBack},
    {"easeInBounce", Ease::InBounce},
    {"easeOutBounce", Ease::OutBounce},
    {"easeInOutBounce", Ease::InOutBounce},
    {"easeInElastic", Ease::InElastic},
    {"easeOutElastic", Ease::OutElastic},
    {"easeInOutElastic", Ease::InOutElastic},
};

}  // namespace

float eased(Ease curve, float progress) {
    // Progress beyond the ends holds the end value, and glm's functions assert an input within
    // 0..1.
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return glm::quadraticEaseIn(t);
        case Ease::OutQuad:
            return glm::quadraticEaseOut(t);
        case Ease::InOutQuad:
            return glm::quadraticEaseInOut(t);
        case Ease::InCubic:
            return glm::cubicEaseIn(t);
        case Ease::OutCubic:
            return glm::cubicEaseOut(t);
        case Ease::InOutCubic:
            return glm::cubicEaseInOut(t);
        case Ease::InQuart:
            return glm::quarticEaseIn(t);
        case Ease::OutQuart:
            return glm::quarticEaseOut(t);
        case Ease::InOutQuart:
            return glm::quarticEaseInOut(t);
        case Ease::InSine:
            return glm::sineEaseIn(t);
        case Ease::OutSine:
            return glm::sineEaseOut(t);
        case Ease::InOutSine:
            return glm::sineEaseInOut(t);
        case Ease::InExpo:
            return glm::exponentialEaseIn(t);
        case Ease::OutExpo:
            return glm::exponentialEaseOut(t);
        case Ease::InOutExpo:
            return in_out_expo(t);
        case Ease::InBack:
            return glm::backEaseIn(t);
        case Ease::OutBack:
            return glm::backEaseOut(t);
        case Ease::InOutBack:
            return glm::backEaseInOut(t);
        case Ease::InBounce:
            return 1.0f - out_bounce(1.0f - t);
        case Ease::OutBounce:
            return out_bounce(t);
        case Ease::InOutBounce:
            // At t = 0.25 the first half takes out_bounce(0.5) = 0.765625 and returns (1 -
            // 0.765625) / 2, about 0.117. Both halves give 0.5 in the middle.
            return t < 0.5f ? (1.0f - out_bounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + out_bounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::InElastic:
            return in_elastic(t);
        case Ease::OutElastic:
            return out_elastic(t);
        case Ease::InOutElastic:
            // At t = 0.75 the second half takes out_elastic(0.5), about 1.0156, and returns about
            // 1.0078, a slight overshoot.
            return t < 0.5f ? in_elastic(2.0f * t) / 2.0f : (1.0f + out_elastic(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached just for a value that is no enumerator; it then acts as linear.
    return t;
}

std::optional<Ease> ease_named(std::string_view name) {
    for (const auto& [known, curve] : names)
        if (known == name) return curve;
    return std::nullopt;
}

}  // namespace hg::engine
