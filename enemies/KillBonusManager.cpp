#include "enemies/KillBonusManager.h"

#include "engine/Log.h"

namespace hg {

void KillBonusManager::giveBonus(engine::SceneObject&) { engine::log::info("kill bonuses are not built yet"); }
void KillBonusManager::SurvialOnDeath(engine::SceneObject&) { engine::log::info("kill bonuses are not built yet"); }

}  // namespace hg
