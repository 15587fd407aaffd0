#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// The last volume of the second escape level's first play: whoever walks in brings in the kick
// button with its hand, and the lesson is done for good ("HitPunchTutorial").
class disablekicktutorial : public engine::Component {
public:
    static constexpr float kick_hand_y = 5450.0f;

    engine::Ref<engine::SceneObject> kickanim;
    engine::Ref<engine::SceneObject> KickButton;

    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace hg
