#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// Counts the level's guards, runs their deaths and drops, and wins the level at the last one.
class KillBonusManager : public engine::Component {
public:
    int enemyCount = 0;
    int enemiesKilled = 0;

    void giveBonus(engine::SceneObject& GO);
    void SurvialOnDeath(engine::SceneObject& go);
};

}  // namespace hg
