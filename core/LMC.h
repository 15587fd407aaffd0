#pragma once

#include <optional>

#include "core/LevelData.h"
#include "core/SharedState.h"

namespace hg {

// Class-wide state of the mission levels that their pooled enemy units read and write.
class LMC {
public:
    static inline int& g_enemiesEscaped = shared_state.lmc.g_enemiesEscaped;
    static inline int& totalEnemyUnitsInScene = shared_state.lmc.totalEnemyUnitsInScene;
    static inline bool& gameplayOver = shared_state.lmc.gameplayOver;
    static inline std::optional<LevelData>& currentLevelData = shared_state.lmc.currentLevelData;
    static inline bool& isTestMode = shared_state.lmc.isTestMode;
};

}  // namespace hg
