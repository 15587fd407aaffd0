#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Widget.h"

namespace hg::engine {

// A coloured picture of the UI; without a sprite it is a plain rectangle of its colour. The host
// draws the sprites the UI names: "panel", "bar" (rounded, lit), "groove" (a dark slot) and
// the icons, "icon/<name>".
// `fill_amount` (0 to 1) shows that share of it: filled from the left, or clockwise from the
// top for a radial fill (round timers).
class Image : public Widget {
public:
    enum class Fill { Horizontal, Radial };

    std::string sprite;
    glm::vec4 color{1.0f};
    float fill_amount = 1.0f;
    Fill fill = Fill::Horizontal;
};

}  // namespace hg::engine
