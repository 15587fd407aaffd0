#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/SceneObject.h"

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
    // What walls must not hide: the shapes marked to fade do so while they stand between the eye
    // and it.
    Ref<SceneObject> keep_in_view;
    // Moves the eye along its own axes (x right, y up) without moving the object, so a shake is
    // added over whatever placed the camera this frame.
    glm::vec3 shake{0.0f};
};

}  // namespace hg::engine
