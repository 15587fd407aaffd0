/*
 * Declares the victim's side of a sneak kill: the kill number selects how it ends, and the
 * references name what has to be switched back afterwards.
 */
#pragma once

#include <string_view>

#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg::engine {
class Animator;
}

namespace hg {

// The stand-in victim that plays a sneak kill in place of the real guard and leaves the reward.
class DummyEnemy : public engine::Component {
public:
    static constexpr int knife_kill = 8;
    static constexpr int special_kill = 9;
    static constexpr int cash_reward = 100;

    engine::Ref<engine::Animator> EnemyAnimtor;
    engine::Ref<engine::SceneObject> SpecialSneakCamera;
    engine::Ref<engine::SceneObject> NormalCamera;
    engine::Ref<engine::SceneObject> HudItems;
    engine::Ref<engine::SceneObject> knife;
    // Compared with the two constants above when the kill ends, to pick the animator parameter to
    // clear; only knife_kill also hides the knife.
    int AttackNo = special_kill;
    // The three pickup templates are not owned here, and a null one means no pickup.
    const engine::Template* baseBat = nullptr;
    const engine::Template* key = nullptr;
    const engine::Template* cashBonus = nullptr;

    void DisableSneakMode();
    void PlayBodayFallingSound();
    void PlayNeckBreakingSound();
    void TakeEnemyToIdle();

    void awake() override;

private:
    void drop_reward();
    void drop(const engine::Template* pickup, const glm::vec3& offset);
    void end_kill(std::string_view death_parameter);
    bool level_over() const;
};

}  // namespace hg
