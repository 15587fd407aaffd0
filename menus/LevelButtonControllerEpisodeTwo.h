#pragma once

#include "core/SharedState.h"
#include "menus/LevelButtonBase.h"

namespace hg {

// A level button of RIOT episode 2.
class LevelButtonControllerEpisodeTwo : public LevelButtonBase {
public:
    static inline int& MaxUnlockedLevel = shared_state.LevelButtonControllerEpisodeTwo_MaxUnlockedLevel;

protected:
    int reached_level() const override;
    int& max_unlocked_level() override { return MaxUnlockedLevel; }
};

}  // namespace hg
