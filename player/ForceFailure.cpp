/*
 * Stores the failure flag when the player enters the trigger; the check for 0 keeps later entries
 * from writing it again.
 */
#include "player/ForceFailure.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

namespace hg {

void ForceFailure::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag(Constants::BRASK_TAG_PLAYER) && PreferenceManager::force_fail() == 0)
        PreferenceManager::set_force_fail(1);
}

}  // namespace hg
