#pragma once

#include <optional>

#include "core/LevelData.h"

namespace hg {

// Class-wide state of the mission levels that their pooled enemy units read and write.
class LMC {
public:
    static inline int g_enemiesEscaped = 0;
    static inline int totalEnemyUnitsInScene = 0;
    static inline bool gameplayOver = false;
    static inline std::optional<LevelData> currentLevelData;
    static inline bool isTestMode = false;
};

}  // namespace hg
