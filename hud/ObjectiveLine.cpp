/*
 * Rewrites the HUD line every frame from the level's goal, the game mode and the kill counters,
 * and shows its plate only while there are words. The choice of words is a static function of its
 * arguments alone; update gathers those, passing an empty goal or zero counts when an object is
 * absent.
 */
#include "hud/ObjectiveLine.h"

#include "core/LevelObjective.h"
#include "enemies/EnemySpawnManager.h"
#include "enemies/KillBonusManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace hg {

std::string ObjectiveLine::words(const std::string& goal, Constants::GAME_MODE mode, bool escape_level,
                                 int guards_left, int kills) {
    // The first match wins, so a set goal replaces even the survival count. Past the other cases,
    // 3 guards left gives "3 guards left", 1 gives the singular and 0 gives no words.
    if (!goal.empty()) return goal;
    if (mode == Constants::GAME_MODE::SURVIVAL) return "Guards down: " + std::to_string(kills);
    if (escape_level) return "Find the way out";
    if (guards_left <= 0) return "";
    return guards_left == 1 ? "1 guard left" : std::to_string(guards_left) + " guards left";
}

void ObjectiveLine::update() {
    engine::Text* shown = line.get();
    if (!shown) return;
    const LevelObjective* set = objective.get();
    const KillBonusManager* counted = guards();
    shown->text = words(set ? set->goal() : std::string{}, Constants::SelectedGameMode, escape_level(),
                        counted ? counted->enemyCount : 0, counted ? counted->enemiesKilled : 0);
    // The plate is switched only when its state disagrees with the text, not every frame.
    if (engine::SceneObject* under = plate.get(); under && under->active_self() == shown->text.empty())
        under->set_active(!shown->text.empty());
}

KillBonusManager* ObjectiveLine::guards() {
    if (!guards_) guards_.reset(engine().find_object_of_type<KillBonusManager>());
    return guards_.get();
}

bool ObjectiveLine::escape_level() {
    if (!spawner_) spawner_.reset(engine().find_object_of_type<EnemySpawnManager>());
    const EnemySpawnManager* spawner = spawner_.get();
    return spawner && spawner->def && spawner->def->isEscapeLevel;
}

}  // namespace hg
