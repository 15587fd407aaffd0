#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace hg {

// The camera effect of the gameplay rig (the object tagged "cameraholder"): a shake of the view
// that starts strong and dies away. It moves the eye of the rig's camera, not the rig, so the
// follow script places the camera as always and the shake goes over it. It runs in real time:
// a blow that pauses the game still settles.
class CameraShake : public engine::Component {
public:
    // The stronger of this and a shake already running goes on; `strength` is the first swing
    // in metres.
    void shake(float strength, float seconds);
    bool shaking() const { return left_ > 0.0f; }
    // How far the eye swings now.
    float swing() const;

    void late_update() override;
    void on_disable() override;

private:
    void move_eye(const glm::vec3& offset);

    float strength_ = 0.0f;
    float seconds_ = 0.0f;
    float left_ = 0.0f;
};

}  // namespace hg
