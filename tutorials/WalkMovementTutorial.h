#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Stick;
}

namespace hg {

// The walking lesson of the first escape level, on its first play: the walk volumes show, a
// hand shows the stick's push forward, and punch and kick stay on screen but take no press
// until the lesson is done (`removehand`).
class WalkMovementTutorial : public engine::Component {
public:
    static constexpr float straight_hand_y = 5503.0f;

    engine::Ref<engine::Stick> joystick;
    engine::Ref<engine::SceneObject> WalkColliders;
    engine::Ref<engine::SceneObject> StraightHandanim;
    engine::Ref<engine::SceneObject> KickButton;
    engine::Ref<engine::SceneObject> PunchButton;

    void start() override;
    void update() override;

private:
    void set_attacks_pressable(bool pressable);

    bool attacks_locked_ = false;
};

}  // namespace hg
