#pragma once

#include "engine/Component.h"

namespace hg {

// The first riot level's lesson as the HUD sees it: when a first level is won it shows its
// tutorial guard for a moment. `ExpertModeTutorialModeLevel1` (the tutorials') is the one
// implementation; a scene without it is skipped.
class FirstLevelLesson : public engine::Component {
public:
    virtual void enableLevelCompleteEnemy() = 0;
};

}  // namespace hg
