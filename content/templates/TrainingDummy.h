#pragma once

#include "engine/Engine.h"

// A guard-tagged post with health and a solid body, for practice and for tests. It stands with
// its feet at the object's origin.
namespace hg::content {

constexpr float training_dummy_health = 10.0f;

const engine::Template& training_dummy_template();

}  // namespace hg::content
