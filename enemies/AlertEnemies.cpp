/*
 * When the player enters, hides four scene objects, turns off its own box collider and raises the
 * global super move flag. A missing object or collider is logged and the remaining steps still
 * run.
 */
#include "enemies/AlertEnemies.h"

#include "core/Constants.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"

namespace hg {

void AlertEnemies::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag(Constants::BRASK_TAG_PLAYER)) return;
    hide(forceCollider, "forceCollider");
    hide(KickButton, "KickButton");
    hide(PunchButton, "PunchButton");
    hide(SneakButton, "SneakButton");
    // With the box off, walking through it again does not repeat the swap.
    if (auto* box = object().get_component<engine::BoxCollider>())
        box->set_enabled(false);
    else
        engine::log::warn("AlertEnemies on {} has no box collider to switch off", object().name());
    Constants::EnableSuperMoveBtn = true;
}

void AlertEnemies::hide(const engine::Ref<engine::SceneObject>& shown, const char* what) const {
    if (shown)
        shown->set_active(false);
    else
        engine::log::warn("AlertEnemies on {}: {} is missing", object().name(), what);
}

}  // namespace hg
