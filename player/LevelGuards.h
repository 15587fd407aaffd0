#pragma once

#include "engine/Component.h"

namespace hg::engine {
class Engine;
}

namespace hg {

// The level's guards as the escape objects stir them: a camera's alarm sets them on the inmate,
// a gas bomb keeps them near. The spawner, which made them, implements it for every guard of the
// level (everything tagged "EnemyTank").
class LevelGuards : public engine::Component {
public:
    // How near the inmate must come before a guard runs at him.
    virtual void set_run_threshold(float runThreshold) = 0;
    // Every guard goes after the inmate wherever he is.
    virtual void chase_inmate() = 0;
};

// The level's guards as the object tagged "SpawnManager" holds them; null without one.
LevelGuards* level_guards(engine::Engine& engine);
// The damage field of every guard's weapons (the melee hit itself deals a fixed amount).
void set_guard_weapon_damage(engine::Engine& engine, float hitDamage);

}  // namespace hg
