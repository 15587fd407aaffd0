/*
 * Switches the doorway's collider on at start if the level matches; elsewhere it stays as the
 * scene set it.
 */
#include "player/EnableDoorCollider.h"

#include "core/Constants.h"
#include "engine/physics/Collider.h"

namespace hg {

void EnableDoorCollider::start() {
    if (levelToCome != Constants::Selected_Level) return;
    if (auto* blocker = col.get()) blocker->set_enabled(true);
}

}  // namespace hg
