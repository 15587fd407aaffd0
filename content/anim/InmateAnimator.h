#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

// The inmate's animator controller and the menu preview's.
//
// The inmate: locomotion picked by "Translate" (Idle, or Aim while "Fire"; Walk; Run) whose root
// motion carries the body; one attack state per "AttackType" entered while "Attacking", each
// opening and closing its weapon windows and calling the controller's end handler near its end;
// a hit reaction on "GotHits" or "GotHit"; and Death on "State" 2 from anywhere. An attack
// always plays out, so its windows close and its end handler runs; hits do not cut it short.
// After the super move the inmate holds a stance until "Attacking" clears (1 s later).
//
// The preview: Idle, Walk while "Translate" is up, Attack while "Attacking".
//
// The stand-in victim of the special sneak kill: Idle, and Death while "Death" is set, whose
// events play the neck and the fall and hand the scene back (DisableSneakMode) at its end.
namespace hg::content {

namespace inmate_anim {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Aim = "Aim";
inline constexpr const char* Walk = "Walk";
inline constexpr const char* Run = "Run";
inline constexpr const char* Punch = "Punch";
inline constexpr const char* Kick = "Kick";
inline constexpr const char* DownDefense = "DownDefense";
inline constexpr const char* SuperMove = "SuperMove";
inline constexpr const char* SuperMoveRecover = "SuperMoveRecover";
inline constexpr const char* SneakKick = "SneakKick";
inline constexpr const char* SneakAttack = "SneakAttack";
inline constexpr const char* KnifeSneakKill = "KnifeSneakKill";
inline constexpr const char* SpecialSneakKill = "SpecialSneakKill";
inline constexpr const char* HitReaction = "HitReaction";
inline constexpr const char* Death = "Death";

// "Translate" is 0 or at least 2.4, so 1 splits standing from walking.
inline constexpr float walk_translate = 1.0f;
// Past three quarters of the stick the inmate runs.
inline constexpr float run_translate = 4.5f;
inline constexpr float walk_speed = 1.6f;
inline constexpr float run_speed = 4.2f;
}  // namespace inmate_anim

std::shared_ptr<const engine::AnimatorController> inmate_animator();

namespace preview_anim {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Walk = "Walk";
inline constexpr const char* Attack = "Attack";
}  // namespace preview_anim

std::shared_ptr<const engine::AnimatorController> menu_preview_animator();

namespace victim_anim {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Death = "Death";
}  // namespace victim_anim

std::shared_ptr<const engine::AnimatorController> sneak_victim_animator();

}  // namespace hg::content
