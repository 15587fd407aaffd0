/*
 * Deactivates an object tagged BlockedDoor when it enters the trigger, without destroying it.
 */
#include "player/explosionScript1.h"

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

namespace hg {

void explosionScript1::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag("BlockedDoor")) other.object().set_active(false);
}

}  // namespace hg
