/*
 * Declares the manager that turns guard deaths into drops, kill counts and the end of the level.
 * Giving a death to giveBonus() is what moves enemyCount towards 0; the drop helpers read what to
 * spawn from the dying object's HealthController.
 */
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg::engine {
class Text;
}

namespace hg {

class LevelHud;
class HealthController;

// Counts the level's guards, runs their deaths and drops, and wins the level at the last one.
class KillBonusManager : public engine::Component {
public:
    // Large enough that survival would need 10000 deaths before the count reaches 0.
    static constexpr int survival_enemy_count = 10000;
    static constexpr float raised_drop = 0.5f;
    static constexpr double blood_after = 1.0;
    // Counted from the blood, not from the death, so the body lasts 7 seconds in all.
    static constexpr double removed_after_blood = 6.0;

    std::vector<engine::Ref<engine::SceneObject>> KillObjects;
    engine::Ref<LevelHud> hud;
    // A null template means that kind of pickup is simply not dropped.
    const engine::Template* healthBonus = nullptr;
    const engine::Template* cashBonus = nullptr;
    const engine::Template* TimeBonus = nullptr;
    const engine::Template* baseBat = nullptr;
    const engine::Template* key = nullptr;
    engine::Ref<engine::Text> killedbar;
    // Guards left to kill; it falls as enemiesKilled rises.
    int enemyCount = 0;
    int enemiesKilled = 0;

    void giveBonus(engine::SceneObject& GO);
    void SurvialOnDeath(engine::SceneObject& go);
    engine::Routine AnimateDeath(engine::Ref<engine::SceneObject> GO);

    void start() override;

private:
    engine::Routine count_guards();
    void subscribe(HealthController& health);
    void drop_bonus(engine::SceneObject& dying, const HealthController& health);
    void drop_for_enemy(const HealthController& health, const glm::vec3& at, const glm::quat& rotation);
    void drop_for_furniture(const HealthController& health, const glm::vec3& at, const glm::quat& rotation);
    void drop(const engine::Template* pickup, const glm::vec3& at, const glm::quat& rotation, int value);
    void count_kill();
    bool level_is_escape() const;
    void switch_off_guard(engine::SceneObject& guard);
};

}  // namespace hg
