#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

// The guards' animator controller. Locomotion follows "Translate" (Idle, Walk, Run), with a
// slow close-range stance while "SneakMode" is set and an angry idle while "IsAngry" is set;
// the guard's navigation agent moves the body, so root motion stays off except in a dodge and
// a death. Each attack trigger plays its attack ("TriggerAttack" the taser, "TriggerAttack1"
// the punch, "TriggerAttack2" the baton, "TriggerAttack3" the shot), the melee ones opening and
// closing the weapon window; "Dodge" steps back with the body colliders off; "GotHit" plays the
// hit reaction; "State" 2 kills, falling where struck for "DeathType" 1 and thrown back by
// anything else. An attack or dodge that is cut short closes what it opened.
namespace hg::content {

namespace guard_anim {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* AngryIdle = "AngryIdle";
inline constexpr const char* Walk = "Walk";
inline constexpr const char* Run = "Run";
inline constexpr const char* SneakIdle = "SneakIdle";
inline constexpr const char* SneakWalk = "SneakWalk";
inline constexpr const char* Taser = "Taser";
inline constexpr const char* Punch = "Punch";
inline constexpr const char* BatonSwing = "BatonSwing";
inline constexpr const char* Shoot = "Shoot";
inline constexpr const char* Dodge = "Dodge";
inline constexpr const char* HitReaction = "HitReaction";
inline constexpr const char* Death = "Death";
inline constexpr const char* BlownAway = "BlownAway";

// A patrol walk writes 0.01, a chase the metres moved in a frame, a run 1.
inline constexpr float walk_translate = 0.005f;
inline constexpr float run_translate = 0.5f;
}  // namespace guard_anim

std::shared_ptr<const engine::AnimatorController> guard_animator();

}  // namespace hg::content
