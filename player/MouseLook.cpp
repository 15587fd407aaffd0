/*
 * Turns the input axes into a rotation each frame, in the mode that axes selects. Heading is read
 * back from the transform, while pitch is summed in rotationY.
 */
#include "player/MouseLook.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/physics/Rigidbody.h"

namespace hg {

void MouseLook::start() {
    // Only the aim turns this object; collisions must not spin it.
    if (auto* body = object().get_component<engine::Rigidbody>()) body->freeze_rotation = glm::bvec3{true};
}

void MouseLook::update() {
    if (isMovementDisabled) return;
    const engine::Input& input = engine().input();
    const float heading = transform().local_euler_angles().y;
    switch (axes) {
        case RotationAxes::MouseX:
            turn_heading(input.axis("Mouse X") * sensitivityX);
            break;
        case RotationAxes::MouseXAndY:
            // Summing in a field lets the limits act on a plain signed angle: 55 plus 15 is cut to
            // 60.
            rotationY = std::clamp(rotationY + input.axis("Mouse Y") * sensitivityY, minimumY, maximumY);
            set_pitch_and_heading(heading + input.axis("Mouse X") * sensitivityX);
            break;
        case RotationAxes::MouseY:
            rotationY = std::clamp(rotationY + input.axis("Mouse Y") * sensitivityY, minimumY, maximumY);
            set_pitch_and_heading(heading);
            break;
    }
}

void MouseLook::turn_heading(float degrees) {
    // Multiplying from the left turns about the parent's vertical axis, so an existing tilt is
    // kept.
    transform().local_rotation =
        glm::angleAxis(glm::radians(degrees), glm::vec3{0.0f, 1.0f, 0.0f}) * transform().local_rotation;
}

void MouseLook::set_pitch_and_heading(float heading_degrees) {
    // A positive turn about x tips the +z forward down, so the minus makes a positive rotationY
    // look up.
    transform().set_local_euler_angles({-rotationY, heading_degrees, 0.0f});
}

}  // namespace hg
