#pragma once

#include "engine/Template.h"

// What the escape levels leave in the world for a moment: the glow where an item was taken and
// the bomb or gas cylinder laid by its button.
namespace hg::content {

enum class Glow { Computer, Key, Cylinder, Bomb, Laser };

// A soft light rising where the item lay; the one who spawns it removes it.
const engine::Template& glow_template(Glow kind);
const engine::Template& laid_bomb_template();
const engine::Template& laid_gas_template();

}  // namespace hg::content
