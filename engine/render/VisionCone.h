#pragma once

#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace hg::engine {

// A guard's field of view as the desktop draws it: a translucent fan on the ground, centred on
// the object's forward, `angle` degrees wide in total and `range` long. Sight checks live in the
// guard's own components; this is only what the player sees.
class VisionCone : public Component {
public:
    float angle = 60.0f;
    float range = 6.0f;
    glm::vec4 color{1.0f, 0.85f, 0.2f, 0.3f};
};

}  // namespace hg::engine
