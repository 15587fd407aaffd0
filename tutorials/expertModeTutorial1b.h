#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Stick;
}

namespace hg {

// The sneak step of the first riot level's lesson: the inmate stops, the sneak button comes in
// with its hand, and his first sneak gives him the stick back and opens the lesson's barrier
// (`expertmodetutorial1d`).
class expertModeTutorial1b : public engine::Component {
public:
    engine::Ref<engine::SceneObject> SneakButton;
    engine::Ref<engine::SceneObject> SneakHandAnim;
    engine::Ref<engine::SceneObject> restriction;
    engine::Ref<engine::SceneObject> restrication1;
    engine::Ref<engine::Stick> playerjoystick;

    void on_trigger_enter(engine::Collider& other) override;
    void update() override;

private:
    bool waiting_for_sneak_ = false;
};

}  // namespace hg
