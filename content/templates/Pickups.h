#pragma once

#include "engine/Template.h"

namespace hg::engine {
class Engine;
class SceneObject;
}  // namespace hg::engine

// The drops a dead guard leaves: each a `Bonus` on a small trigger volume that the player's
// pick-up volume meets. Cash is tagged "CashBonus" so the level's end can pay what is still lying.
namespace hg::content {

const engine::Template& cash_bonus_template();
const engine::Template& health_bonus_template();
const engine::Template& time_bonus_template();
const engine::Template& base_bat_template();
const engine::Template& key_template();

// Gives the inmate (the object whose body meets the drops) his pick-up volume: a collect sound
// and the amount text, which rises in a small-scaled holder just above his head.
void add_bonus_pickup(engine::Engine& engine, engine::SceneObject& inmate);

}  // namespace hg::content
