#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/LevelData.h"

namespace hg {

// The order in which a mission sends its enemies: each kind's index as often as the mission
// counts that kind, shuffled.
class SADLevelManager {
public:
    explicit SADLevelManager(const LevelData& levelData);

    // The next kind; Constants::NOT_FOUND once every enemy has been sent.
    int generateSADEnemyId();
    // The next kind, starting over from the first once every enemy has been sent.
    int generatePABEnemyId();
    std::optional<EnemyDO> getEnemyData(int kind) const;
    int getTotalEnemies() const { return total_; }

private:
    LevelData levelData_;
    int total_ = 0;
    std::vector<int> order_;
    std::size_t next_ = 0;
};

}  // namespace hg
