#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Collider;
class Stick;
}  // namespace hg::engine

namespace hg {

// The sneak lesson's volume on the second riot level: punch and kick wait hidden until the
// inmate walks in, stops and sneaks as the hand shows him; then they come back and the lesson
// is done for good ("Tutorial2Key").
class SneakTutorial : public engine::Component {
public:
    engine::Ref<engine::SceneObject> SneakButtonHandAnim;
    engine::Ref<engine::SceneObject> PunchBtn;
    engine::Ref<engine::SceneObject> KickBtn;
    engine::Ref<engine::Stick> PlayerJoystick;
    engine::Ref<engine::Collider> collider;

    void start() override;
    void update() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    void end_lesson();

    bool waiting_for_sneak_ = false;
};

}  // namespace hg
