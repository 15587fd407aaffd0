#pragma once

#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace hg::engine {

// A full-screen overlay that moves to a colour over a duration of game time; the desktop
// host draws `color()` over the view.
class ScreenFade : public Component {
public:
    void fade_to(const glm::vec4& target, float seconds);
    void set_color(const glm::vec4& color);
    const glm::vec4& color() const { return color_; }
    bool fading() const { return elapsed_ < duration_; }

    void update() override;

private:
    glm::vec4 color_{0.0f};
    glm::vec4 from_{0.0f};
    glm::vec4 to_{0.0f};
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
};

}  // namespace hg::engine
