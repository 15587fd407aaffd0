/*
 * Converts a number into its share of the min-to-max range and shows that as the object's local x
 * scale. The float overload tweens to it; the other two parse valueText and set the scale at once.
 * If there is no range or no readable number, the scale stays as it is.
 */
#include "core/FillerBar.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"

namespace hg {

namespace {

constexpr float tween_seconds = 0.5f;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void FillerBar::updateBar(float v) {
    // Stored even when the bar has no range; the text-driven overloads leave this field alone.
    value = v;
    const auto share = share_of(v);
    if (!share) return;
    // With min 0 and max 200, 50 gives 0.25; 250 gives 1.25 and is clamped to 1.
    engine().tweens().scale_local_x(object(), std::clamp(*share, 0.0f, 1.0f), tween_seconds);
}

void FillerBar::updateBar() {
    const auto number = number_in_value_text();
    if (!number) return;
    const auto share = share_of(*number);
    if (!share) return;
    // No lower clamp is needed, because the next line replaces zero and negative shares.
    const float f = std::min(*share, 1.0f);
    set_scale_x(f <= 0.0f ? defaultScale : f);
}

void FillerBar::updateBar(bool) {
    const auto number = number_in_value_text();
    if (!number) return;
    const auto share = share_of(*number);
    if (!share) return;
    // A default of 0.1 and a share of 0.75 give 0.35; an empty bar gives 1.1, which exceeds full
    // scale.
    set_scale_x(defaultScale + (1.0f - std::clamp(*share, 0.0f, 1.0f)));
}

// None when the bar spans no range: every value would divide by zero.
std::optional<float> FillerBar::share_of(float v) const {
    if (max == min) return std::nullopt;
    return (v - min) / (max - min);
}

std::optional<float> FillerBar::number_in_value_text() const {
    if (!valueText) {
        engine::log::warn("FillerBar on {} has no value text; the bar is left as it is", object().name());
        return std::nullopt;
    }
    const std::string& text = valueText->text;
    const std::string_view digits = trimmed(std::string_view{text}.substr(0, text.find('+')));
    float number = 0.0f;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be consumed: "12a" parses as 12 but stops early, so it is rejected.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        engine::log::warn("FillerBar on {} cannot read a number from \"{}\"; the bar is left as it is",
                          object().name(), text);
        return std::nullopt;
    }
    return number;
}

void FillerBar::set_scale_x(float x) { transform().local_scale.x = x; }

}  // namespace hg
