#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// A trigger volume that, the first time the player walks in, swaps the attack buttons for the
// super move. It needs a box collider on its own object.
class AlertEnemies : public engine::Component {
public:
    engine::Ref<engine::SceneObject> forceCollider;
    engine::Ref<engine::SceneObject> KickButton;
    engine::Ref<engine::SceneObject> PunchButton;
    engine::Ref<engine::SceneObject> SneakButton;

    void on_trigger_enter(engine::Collider& other) override;

private:
    void hide(const engine::Ref<engine::SceneObject>& shown, const char* what) const;
};

}  // namespace hg
