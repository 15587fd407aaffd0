#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

// The caged prisoners' animator controller: they stand until the cell block picks their "State",
// an idle of its own (1 standing, 2 cheering the riot on, 4 squaring up, 5 getting up off the
// floor).
namespace hg::content {

namespace prisoner_anim {
inline constexpr const char* Stand = "Stand";
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Cheer = "Cheer";
inline constexpr const char* SquareUp = "SquareUp";
inline constexpr const char* GetUp = "GetUp";
}  // namespace prisoner_anim

std::shared_ptr<const engine::AnimatorController> prisoner_animator();

}  // namespace hg::content
