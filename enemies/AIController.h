#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// A guard's decision maker. Only the fields that the player's hits, the spawner and the HUD
// write are here so far; the guard reads them once its chase and attack logic exists.
class AIController : public engine::Component {
public:
    float runThreshold = 4.0f;
    bool hudOverride = false;
    bool isDead = false;
    std::string PrimaryTarget_Tag;
    bool isEnabled = false;
    bool isNeedToChase = false;
    bool isAttacking = false;
    bool isNormalEnemy = false;
    engine::Ref<engine::SceneObject> lineofsight;

    void MoveToDefaultLocation();
    void OnAttackStart() { isAttacking = true; }
    void OnAttackEnd() { isAttacking = false; }
    void stopRandomAttack();

    void start() override;
};

}  // namespace hg
