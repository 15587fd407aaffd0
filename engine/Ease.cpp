#include "engine/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace hg::engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float back_overshoot = 1.70158f;

float out_bounce(float t) {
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

float in_power(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float out_power(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
float in_out_power(float t, int power) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * in_power(t, power)
                    : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
}

float in_expo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float out_expo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float in_out_expo(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                    : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

float in_back(float t) { return (back_overshoot + 1.0f) * t * t * t - back_overshoot * t * t; }
float out_back(float t) { return 1.0f - in_back(1.0f - t); }
float in_out_back(float t) {
    constexpr float c = back_overshoot * 1.525f;
    return t < 0.5f ? std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c) / 2.0f
                    : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (2.0f * t - 2.0f) + c) + 2.0f) / 2.0f;
}

float out_elastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * pi / 3.0f)) + 1.0f;
}
float in_elastic(float t) { return 1.0f - out_elastic(1.0f - t); }
float in_out_elastic(float t) {
    return t < 0.5f ? in_elastic(2.0f * t) / 2.0f : (1.0f + out_elastic(2.0f * t - 1.0f)) / 2.0f;
}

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

float eased(Ease curve, float t) {
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return in_power(t, 2);
        case Ease::OutQuad:
            return out_power(t, 2);
        case Ease::InOutQuad:
            return in_out_power(t, 2);
        case Ease::InCubic:
            return in_power(t, 3);
        case Ease::OutCubic:
            return out_power(t, 3);
        case Ease::InOutCubic:
            return in_out_power(t, 3);
        case Ease::InQuart:
            return in_power(t, 4);
        case Ease::OutQuart:
            return out_power(t, 4);
        case Ease::InOutQuart:
            return in_out_power(t, 4);
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(pi * t)) / 2.0f;
        case Ease::InExpo:
            return in_expo(t);
        case Ease::OutExpo:
            return out_expo(t);
        case Ease::InOutExpo:
            return in_out_expo(t);
        case Ease::InBack:
            return in_back(t);
        case Ease::OutBack:
            return out_back(t);
        case Ease::InOutBack:
            return in_out_back(t);
        case Ease::InBounce:
            return 1.0f - out_bounce(1.0f - t);
        case Ease::OutBounce:
            return out_bounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - out_bounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + out_bounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::InElastic:
            return in_elastic(t);
        case Ease::OutElastic:
            return out_elastic(t);
        case Ease::InOutElastic:
            return in_out_elastic(t);
    }
    return t;
}

std::optional<Ease> ease_named(std::string_view name) {
    for (const auto& [known, curve] : names)
        if (known == name) return curve;
    return std::nullopt;
}

}  // namespace hg::engine
