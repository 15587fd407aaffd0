#pragma once

#include <string>

#include "engine/Component.h"

namespace hg {

// A hint spot of the scene: what it tells the inmate who takes it, and whether its turn to show
// has come. The spawner fills it from the level definition's hint spot
// (`LevelSpawnDef::HintSpot`); the inmate's hint pick-up clears `IsAcTive`.
struct HintDesc : public engine::Component {
    std::string desc;
    // The hint points at the shout button: the bribe, not the pick-up, moves the sequence on.
    bool ShoutIconHint = false;
    // Closing this hint starts the camera lesson.
    bool CameraTutorialHint = false;
    bool IsAcTive = false;
};

}  // namespace hg
