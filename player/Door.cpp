/*
 * At start, makes the physics world ignore collisions between this object's collider and each wall
 * that is set.
 */
#include "player/Door.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace hg {

void Door::start() {
    auto* leaf = object().get_component<engine::Collider>();
    if (!leaf) return;
    for (const auto* side : {&wall, &wall2})
        if (auto* found = side->get()) engine().physics().ignore_collision(*leaf, *found);
}

}  // namespace hg
