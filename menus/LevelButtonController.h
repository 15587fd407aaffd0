#pragma once

#include "core/SharedState.h"
#include "menus/LevelButtonBase.h"

namespace hg {

// A level button of ESCAPE or of RIOT episode 1.
class LevelButtonController : public LevelButtonBase {
public:
    static inline int& MaxUnlockedLevel = shared_state.LevelButtonController_MaxUnlockedLevel;

protected:
    int reached_level() const override;
    int& max_unlocked_level() override { return MaxUnlockedLevel; }
};

}  // namespace hg
