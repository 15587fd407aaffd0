#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// The gameplay camera: keeps `offset` from the player and looks at it. The spawner turns the
// offset for the level's camera angle.
class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    glm::vec3 offset{0.0f, 9.0f, -7.0f};
    // How far above the target's feet the camera looks.
    float lookHeight = 1.0f;

    void late_update() override;
};

}  // namespace hg
