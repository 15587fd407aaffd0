#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Widget.h"

namespace hg::engine {

// A text label of the UI.
class Text : public Widget {
public:
    enum class Alignment { Left, Center, Right };

    std::string text;
    float font_size = 24.0f;
    glm::vec4 color{1.0f};
    Alignment alignment = Alignment::Center;

    Text() { raycast_target = false; }
};

}  // namespace hg::engine
