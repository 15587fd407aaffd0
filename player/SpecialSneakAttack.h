#pragma once

#include "engine/SceneObject.h"

namespace hg::engine {
class Collider;
}

namespace hg {

// The zone just behind a guard where a sneaking inmate can take him down silently.
class SpecialSneakAttack : public engine::Component {
public:
    engine::Ref<engine::SceneObject> SpecialSneakButton;  // the HUD's run-time sneak control
    bool once = true;

    void start() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

private:
    void show_button(bool shown);
    void show_punch_hint_in_first_riot_level(engine::SceneObject& inmate);
    void remove_guard();
};

}  // namespace hg
