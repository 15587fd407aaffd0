#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace hg::content {

// The clips every character of the cast plays, read once from models/Humanoid in the assets;
// none when that file is missing or broken (the log says why).
std::shared_ptr<const engine::AnimationClips> character_clips();

}  // namespace hg::content
