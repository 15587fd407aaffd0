#pragma once

#include "engine/Component.h"

namespace hg {

// The revive point: the pose the player is put back at after a revive.
class ReviveCollisionCheck : public engine::Component {};

}  // namespace hg
