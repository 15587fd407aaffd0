#pragma once

#include <optional>
#include <string_view>

namespace hg::engine {

// Ease curves of the tweens: each maps progress 0..1 to 0 at the start and 1 at the end.
// Back and elastic curves overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

float eased(Ease curve, float progress);

// A curve by the name scene data uses: "linear", "easeOutBounce", "easeInOutSine", ...
std::optional<Ease> ease_named(std::string_view name);

}  // namespace hg::engine
