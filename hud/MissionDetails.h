#pragma once

#include "engine/Component.h"

namespace hg {

// Kept on the mission screen, which the HUD fills and moves.
class MissionDetails : public engine::Component {};

}  // namespace hg
