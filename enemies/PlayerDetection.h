#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

class EnemyPetrol;

// A guard's detection volume, a child of the guard: a player walking in upright is noticed,
// a sneaking one is not.
class PlayerDetection : public engine::Component {
public:
    engine::Ref<EnemyPetrol> enemyPetrolScript;

    void awake() override;
    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace hg
