/*
 * Re-aims the agent at the target's current position while both exist.
 */
#include "enemies/AI.h"

#include "engine/navigation/NavMeshAgent.h"

namespace hg {

void AI::update() {
    if (!target || !self || !self->is_active_and_enabled()) return;
    self->set_destination(target->transform().position());
}

}  // namespace hg
