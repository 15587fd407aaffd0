#pragma once

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {

// A guard's field of view as the desktop draws it: a translucent fan on the ground, centred on
// the object's forward, `angle` degrees wide in total and `range` long, cut short wherever the
// guard's sight is blocked (`cast_vision_fan`). `eye` is where his sight rays start and `seer`
// the one who looks, whose own body never blocks them; unset, the cone's own object is both.
class VisionCone : public Component {
public:
    float angle = 60.0f;
    float range = 6.0f;
    glm::vec4 color{1.0f, 0.85f, 0.2f, 0.3f};
    Ref<SceneObject> eye;
    Ref<SceneObject> seer;
};

}  // namespace hg::engine
