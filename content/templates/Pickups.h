#pragma once

#include "engine/Template.h"

// The drops a dead guard leaves: each a `Bonus` on a small trigger volume that the player's
// pick-up volume meets. Cash is tagged "CashBonus" so the level's end can pay what is still lying.
namespace hg::content {

const engine::Template& cash_bonus_template();
const engine::Template& health_bonus_template();
const engine::Template& time_bonus_template();
const engine::Template& base_bat_template();
const engine::Template& key_template();

}  // namespace hg::content
