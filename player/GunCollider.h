#pragma once

#include <cstdint>

#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg {

// The gun pickup of the firing level: taking it brings up the firing stick, and on the riot
// mode's firing lesson a pointer and a message that explain it, with the other attacks locked.
class GunCollider : public engine::Component {
public:
    static constexpr int firing_lesson_level = 7;
    static constexpr float glow_rise = 0.5f;
    static constexpr double hide_delay = 0.1;
    static constexpr double glow_lifetime = 3.0;
    static constexpr double hand_lifetime = 7.0;

    engine::Ref<engine::SceneObject> Firingjoystick;
    const engine::Template* HolyEffect = nullptr;
    std::int32_t LevelToCome = 0;
    engine::Ref<engine::SceneObject> handAnim;
    // The firing lesson's message: its label on its backing.
    engine::Ref<engine::SceneObject> firingMsg;
    engine::Ref<engine::SceneObject> obj;
    // The firing tutorial's object, which locks and unlocks the attack controls; may stay unset.
    engine::Ref<engine::SceneObject> firingTutorial;

    void awake() override;
    void start() override;
    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace hg
