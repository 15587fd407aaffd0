#pragma once

#include <optional>
#include <vector>

#include "core/LevelSpawnDef.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

class HudScript;

// Fills the gameplay scene from its level definition and runs the survival waves.
class EnemySpawnManager : public engine::Component {
public:
    bool survival_mode_started = false;
    engine::Ref<HudScript> HUDscript;
    std::optional<LevelSpawnDef> def;
    engine::Ref<engine::SceneObject> wife;
    engine::Ref<engine::SceneObject> GirlFriend;
    std::vector<engine::Ref<engine::SceneObject>> enemyObjects;

    void EnableEnemies();
    void OnReviveYesPressed();
};

}  // namespace hg
