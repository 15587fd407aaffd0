#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// A volume of the second escape level's first play: whoever walks in brings in the punch
// button with its hand. It goes once it has fired.
class EnableKickTutorial : public engine::Component {
public:
    static constexpr float punch_hand_x = 270.0f;

    engine::Ref<engine::SceneObject> kickButton;
    engine::Ref<engine::SceneObject> PunchButton;
    engine::Ref<engine::SceneObject> PunchHandANim;
    engine::Ref<engine::SceneObject> KickHandAnim;
    engine::Ref<engine::SceneObject> SneakHandAnim;

    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace hg
