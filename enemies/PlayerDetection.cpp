/*
 * Flags the guard's patrol script when a player who is not sneaking enters the trigger volume.
 */
#include "enemies/PlayerDetection.h"

#include "core/Constants.h"
#include "enemies/EnemyPetrol.h"
#include "engine/physics/Collider.h"
#include "player/Controller3DExample.h"

namespace hg {

void PlayerDetection::awake() { enemyPetrolScript = object().get_component_in_parent<EnemyPetrol>(); }

void PlayerDetection::on_trigger_enter(engine::Collider& other) {
    engine::SceneObject& entering = other.object();
    if (!entering.compare_tag(Constants::BRASK_TAG_PLAYER) || !enemyPetrolScript) return;
    const auto* controller = entering.get_component<Controller3DExample>();
    // Only the moment of entry is checked; a player without this controller is treated as walking.
    if (controller && controller->ifSneakMode) return;
    enemyPetrolScript->CollideToPlayer = true;
}

}  // namespace hg
