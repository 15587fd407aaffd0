/*
 * Blends an overlay colour evenly from its current value to a target over game time; a duration of
 * zero or less sets it at once, so update never divides by zero.
 */
#include "engine/ScreenFade.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/Engine.h"

namespace hg::engine {

void ScreenFade::fade_to(const glm::vec4& target, float seconds) {
    from_ = color_;
    to_ = target;
    elapsed_ = 0.0f;
    duration_ = std::max(seconds, 0.0f);
    if (duration_ == 0.0f) color_ = target;
}

void ScreenFade::set_color(const glm::vec4& color) {
    color_ = color;
    duration_ = elapsed_ = 0.0f;
}

void ScreenFade::update() {
    if (!fading()) return;
    // The cap ends the blend exactly on the target; 0.5 s into a 2 s fade the factor is 0.25.
    elapsed_ = std::min(elapsed_ + engine().time().delta(), duration_);
    color_ = glm::mix(from_, to_, elapsed_ / duration_);
}

}  // namespace hg::engine
