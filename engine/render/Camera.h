#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace hg::engine {

// The view the desktop renderer draws from: the object's world pose, looking along its forward
// (+z) with its up (+y). The game's camera rig is an object named "cameraholder" that the camera
// scripts move and turn; the camera sits on its child tagged "MainCamera", so the view follows
// the rig through the hierarchy. Without a camera the renderer looks at the origin from above.
class Camera : public Component {
public:
    float field_of_view = 60.0f;  // vertical, degrees
    float near_plane = 0.1f;
    float far_plane = 200.0f;
    glm::vec3 background{0.09f, 0.11f, 0.15f};
};

}  // namespace hg::engine
