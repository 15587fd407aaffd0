#pragma once

#include <cstddef>

#include <glm/vec4.hpp>

#include "engine/Engine.h"

namespace hg {
class EnemySpawnManager;
class KillBonusManager;
}  // namespace hg

// The reusable objects of the gameplay scenes that the spawner moves onto a level's markers:
// doors, keys, bombs, gas cylinders, cameras, laser fences, hint spots, wall texts, the escape
// chain's points and the revive point, plus the two partners and the guiding arrow. Each carries
// the tag the inmate's escape reactions know it by; locked doors tell about their key, blocked
// doors about the bomb, fences blink, cameras' cones raise the alarm.
namespace hg::content {

// Every pool holds this many; a level asks for no more of one kind.
inline constexpr std::size_t level_object_pool_size = 8;
inline constexpr const char* laser_fence_tag = "LaserFence";
// A camera's light cone, calm and alarmed.
inline const glm::vec4 camera_cone_colour{1.0f, 0.85f, 0.2f, 0.3f};
inline const glm::vec4 camera_alarm_colour{1.0f, 0.1f, 0.1f, 0.45f};

// Builds every pool, inactive (the escape chain's points active, for the spawner hides them
// where a level has none), under one "LevelObjects" parent, and the partners, and sets them
// on the spawner. The partners walk to the spawner's `playerObject` and the arrow floats over
// it, so set that first.
void add_level_objects(engine::Engine& engine, EnemySpawnManager& spawner);
// The drops of dead guards.
void add_kill_bonus_templates(KillBonusManager& kills);

const engine::Template& revive_point_template();

}  // namespace hg::content
