#pragma once

#include <string_view>

#include "engine/Template.h"

// Bullets, impacts, cartridge cases, blasts and the pooled effects. Each template is one
// object with a fixed address for the life of the process, as pools tell templates apart by it.
namespace hg::content {

const engine::Template& bullet_template();         // the inmate's bullet
const engine::Template& enemy_bullet_template();   // a guard's bullet
const engine::Template& bullet_impact_template();  // "BulletImpact"
const engine::Template& shell_template();          // a spent case pushed out of a gun
const engine::Template& pooled_shell_template();   // the cases the pool handler hands out
const engine::Template& muzzle_sound_template();
const engine::Template& time_bomb_blast_template();
const engine::Template& door_explosion_template();
const engine::Template& pooled_explosion_template();
const engine::Template& blood_splat_template();
const engine::Template& fire_effect_template();
const engine::Template& vehicle_bullet_template();

// The templates the game loads by name ("BulletImpact", ...); none for an unknown name.
const engine::Template* find_template(std::string_view name);

}  // namespace hg::content
