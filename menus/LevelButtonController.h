#pragma once

#include "menus/LevelButtonBase.h"

namespace hg {

// A level button of ESCAPE or of RIOT episode 1.
class LevelButtonController : public LevelButtonBase {
public:
    static inline int MaxUnlockedLevel = 1;

protected:
    int reached_level() const override;
    int& max_unlocked_level() override { return MaxUnlockedLevel; }
};

}  // namespace hg
