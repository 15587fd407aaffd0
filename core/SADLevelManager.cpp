/*
 * Expands the per-kind counts into a shuffled list once, at construction, then deals from it
 * through a single cursor. Both generate methods advance that cursor, so mixing them draws from
 * one sequence.
 */
#include "core/SADLevelManager.h"

#include "core/Constants.h"
#include "core/Methods.h"
#include "engine/Log.h"

namespace hg {

SADLevelManager::SADLevelManager(const LevelData& levelData) : levelData_(levelData) {
    for (std::size_t kind = 0; kind < levelData_.enemyCount.size(); ++kind) {
        total_ += levelData_.enemyCount[kind];
        // Counts of {2, 0, 1} give 0, 0, 2 before the shuffle and a total of 3.
        for (int i = 0; i < levelData_.enemyCount[kind]; ++i) order_.push_back(static_cast<int>(kind));
    }
    Methods::Shuffle(order_);
}

int SADLevelManager::generateSADEnemyId() {
    if (next_ >= order_.size()) return Constants::NOT_FOUND;
    return order_[next_++];
}

int SADLevelManager::generatePABEnemyId() {
    if (order_.empty()) {
        engine::log::error("SADLevelManager: the mission has no enemies to send");
        return Constants::NOT_FOUND;
    }
    // Wrapping replays the same shuffled order rather than drawing a new one.
    if (next_ >= order_.size()) next_ = 0;
    return order_[next_++];
}

std::optional<EnemyDO> SADLevelManager::getEnemyData(int kind) const {
    if (kind < 0 || static_cast<std::size_t>(kind) >= levelData_.enemyData.size()) {
        engine::log::error("SADLevelManager: no enemyData for kind {}", kind);
        return std::nullopt;
    }
    return levelData_.enemyData[static_cast<std::size_t>(kind)];
}

}  // namespace hg
