#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Stick;
}

namespace hg {

// The sneak, punch and kick lesson of the second escape level, on its first play: the inmate
// stands with punch and kick hidden and a hand on the sneak button; his first sneak gives him
// the stick back. The volumes on his way bring in punch, then kick.
class HitPunchTutorial : public engine::Component {
public:
    static constexpr float crouch_hand_x = 270.0f;

    engine::Ref<engine::SceneObject> WalkColliders;
    engine::Ref<engine::SceneObject> HandAnimCrouch;
    engine::Ref<engine::SceneObject> HandAnimKick;
    engine::Ref<engine::SceneObject> KickButton;
    engine::Ref<engine::SceneObject> PunchButton;
    engine::Ref<engine::Stick> joystick;

    void start() override;
    void update() override;

private:
    bool waiting_for_sneak_ = false;
};

}  // namespace hg
