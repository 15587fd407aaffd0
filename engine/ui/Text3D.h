#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace hg::engine {

// Text placed in the world, drawn facing the camera at its object's pose.
class Text3D : public Component {
public:
    std::string text;
    float font_size = 1.0f;
    glm::vec4 color{1.0f};
};

}  // namespace hg::engine
