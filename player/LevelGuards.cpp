/*
 * Finds the guards and their holder by tag at each call and keeps no list, so a damage value
 * reaches just the guards found at that moment.
 */
#include "player/LevelGuards.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "player/WeaponCollisionCheck.h"

namespace hg {

LevelGuards* level_guards(engine::Engine& engine) {
    auto* holder = engine.find_with_tag(Constants::T_SPAWNMANAGER);
    return holder ? holder->get_component<LevelGuards>() : nullptr;
}

void set_guard_weapon_damage(engine::Engine& engine, float hitDamage) {
    for (auto* guard : engine.find_all_with_tag(Constants::BRASK_TAG_ENEMY))
        for (auto* weapon : guard->get_components_in_children<WeaponCollisionCheck>(true))
            weapon->hitDamage = hitDamage;
}

}  // namespace hg
