#include "enemies/EnemySpawnManager.h"

#include "engine/Log.h"

namespace hg {

void EnemySpawnManager::EnableEnemies() { engine::log::info("enemy spawning is not built yet"); }
void EnemySpawnManager::OnReviveYesPressed() { engine::log::info("survival waves are not built yet"); }

}  // namespace hg
