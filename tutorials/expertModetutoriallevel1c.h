#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Stick;
}

namespace hg {

// The punch step of the first riot level's lesson: the inmate stops, the punch button's hand
// shows and the sneak button goes; his punch gives him the stick and the sneak button back.
class expertModetutoriallevel1c : public engine::Component {
public:
    engine::Ref<engine::SceneObject> PunchButton;
    engine::Ref<engine::SceneObject> SneakButton;
    engine::Ref<engine::SceneObject> HandAttakAnim;
    engine::Ref<engine::Stick> playerjoystick;

    void on_trigger_enter(engine::Collider& other) override;
    void update() override;

private:
    bool punched() const;

    bool waiting_for_punch_ = false;
};

}  // namespace hg
