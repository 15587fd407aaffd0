#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

// The partner's animator controller: Idle on "State" 0, Walk on 1, Death on 2 from anywhere,
// and a short flinch on "GotHit" that clears the flag when it ends. The agent moves her, so no
// state carries root motion.
namespace hg::content {

namespace civilian_anim {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Walk = "Walk";
inline constexpr const char* Flinch = "Flinch";
inline constexpr const char* Death = "Death";
}  // namespace civilian_anim

std::shared_ptr<const engine::AnimatorController> civilian_animator();

}  // namespace hg::content
