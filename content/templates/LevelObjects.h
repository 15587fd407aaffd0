#pragma once

#include <cstddef>

#include "engine/Engine.h"

namespace hg {
class EnemySpawnManager;
class KillBonusManager;
}  // namespace hg

// The reusable objects of the gameplay scenes that the spawner moves onto a level's markers:
// doors, keys, bombs, gas cylinders, cameras, laser fences, hint spots, wall texts, the escape
// chain's points and the revive point, plus the two partners. They only look and block here;
// what they do when touched comes with the escape levels.
namespace hg::content {

// Every pool holds this many; a level asks for no more of one kind.
inline constexpr std::size_t level_object_pool_size = 8;
inline constexpr const char* laser_fence_tag = "LaserFence";

// Builds every pool, inactive (the escape chain's points active, for the spawner hides them
// where a level has none), under one "LevelObjects" parent, and the partners, and sets them
// on the spawner. The partners walk to the spawner's `playerObject`, so set that first.
void add_level_objects(engine::Engine& engine, EnemySpawnManager& spawner);
// The drops of dead guards.
void add_kill_bonus_templates(KillBonusManager& kills);

const engine::Template& revive_point_template();

}  // namespace hg::content
