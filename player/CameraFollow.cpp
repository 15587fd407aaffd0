/*
 * Places the camera at a world-space offset from its target, which does not turn with the target.
 */
#include "player/CameraFollow.h"

#include "core/Constants.h"
#include "engine/Engine.h"

namespace hg {

void CameraFollow::late_update() {
    // Repeated each frame while unset, so a player who appears later is still found.
    if (!target) target.reset(engine().find_with_tag(Constants::BRASK_TAG_PLAYER));
    if (!target) return;
    const glm::vec3 at = target->transform().position();
    object().transform().set_position(at + offset);
    object().transform().look_at(at + glm::vec3{0.0f, lookHeight, 0.0f});
}

}  // namespace hg
