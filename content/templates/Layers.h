#pragma once

#include "engine/physics/Collider.h"

// The game's collision layers and what each meets. Two colliders make a pair only when each
// meets the other's layer, so what no component listens to (one guard's senses against another
// guard's weapon) is never even tested.
namespace hg::content {

struct CollisionLayer {
    engine::LayerMask layer;
    engine::LayerMask meets;

    void apply_to(engine::Collider& collider) const {
        collider.layer = layer;
        collider.mask = meets;
    }
};

namespace layer_bits {
// The prison, level objects, pickups and projectiles.
inline constexpr engine::LayerMask level = engine::default_layer;
inline constexpr engine::LayerMask inmate = 1u << 1;
inline constexpr engine::LayerMask inmate_weapon = 1u << 2;
inline constexpr engine::LayerMask guard = 1u << 3;
inline constexpr engine::LayerMask guard_weapon = 1u << 4;
inline constexpr engine::LayerMask guard_senses = 1u << 5;
inline constexpr engine::LayerMask bystander = 1u << 6;
}  // namespace layer_bits

inline constexpr CollisionLayer inmate_layer{layer_bits::inmate, engine::every_layer};
// Fists and kicks hurt whatever has health; weapons and a guard's senses ignore them.
inline constexpr CollisionLayer inmate_weapon_layer{
    layer_bits::inmate_weapon,
    engine::every_layer & ~(layer_bits::inmate_weapon | layer_bits::guard_weapon | layer_bits::guard_senses)};
inline constexpr CollisionLayer guard_layer{layer_bits::guard, engine::every_layer};
// A guard's weapon strikes fighters and bystanders only.
inline constexpr CollisionLayer guard_weapon_layer{
    layer_bits::guard_weapon, layer_bits::inmate | layer_bits::guard | layer_bits::bystander};
// Hearing, sight ahead and the sneak-kill zone look for the inmate alone.
inline constexpr CollisionLayer guard_senses_layer{layer_bits::guard_senses, layer_bits::inmate};
inline constexpr CollisionLayer bystander_layer{layer_bits::bystander, engine::every_layer};

}  // namespace hg::content
