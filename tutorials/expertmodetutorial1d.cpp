/*
 * Polls two shared sneak flags and removes its own object once both hold.
 */
#include "tutorials/expertmodetutorial1d.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace hg {

void expertmodetutorial1d::update() {
    auto* barrier = object().get_component<engine::BoxCollider>();
    if (!barrier) return;
    // An earlier sneak is not enough: he must also be sneaking now.
    const bool may_pass = Constants::isSneakPressedFirstTime && Constants::isSneakMode == 1;
    barrier->is_trigger = may_pass;
    if (may_pass) engine().destroy(object());
}

}  // namespace hg
