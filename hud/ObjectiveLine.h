#pragma once

#include <string>

#include "core/Constants.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Text;
}

namespace hg {

class LevelObjective;
class KillBonusManager;
class EnemySpawnManager;

// The HUD's line under the timer: the goal the level set, else what a player can count on.
class ObjectiveLine : public engine::Component {
public:
    engine::Ref<engine::Text> line;
    engine::Ref<engine::SceneObject> plate;  // what the line is written on, hidden while it is empty
    engine::Ref<LevelObjective> objective;

    void update() override;

    // The words for a level: its goal when it set one; in survival the kills so far; on an
    // escape level the way out; otherwise the guards left, once they are counted.
    static std::string words(const std::string& goal, Constants::GAME_MODE mode, bool escape_level,
                             int guards_left, int kills);

private:
    KillBonusManager* guards();
    bool escape_level();

    // Found once, not every frame; looked for again only while the scene lacks them.
    engine::Ref<KillBonusManager> guards_;
    engine::Ref<EnemySpawnManager> spawner_;
};

}  // namespace hg
