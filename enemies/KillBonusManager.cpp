/*
 * Follows guards from placement to removal. After the first physics step the guards are collected
 * and, outside survival, counted and subscribed to; in survival a guard is subscribed to when it
 * is passed to SurvialOnDeath(). A death then reaches giveBonus(), which may drop a pickup, starts
 * the timed routine that switches off and later destroys the body, updates the counters and ends
 * the level when none remain. enemyCount ties the two halves together, so it must be filled before
 * deaths are reported.
 */
#include "enemies/KillBonusManager.h"

#include <string>

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "enemies/AIController.h"
#include "enemies/EnemySpawnManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "player/Bonus.h"
#include "player/HealthController.h"
#include "player/LevelHud.h"
#include "player/bloodSpillScript.h"

namespace hg {

namespace {
constexpr float chance_drop_odds = 0.5f;
constexpr int dead_state = 2;

bool is_survival() { return Constants::SelectedGameMode == Constants::GAME_MODE::SURVIVAL; }

engine::Animator* animator_of(engine::SceneObject& object) {
    if (auto* own = object.get_component<engine::Animator>()) return own;
    return object.get_component_in_children<engine::Animator>(true);
}
}  // namespace

void KillBonusManager::start() {
    // A HUD already assigned is kept; the tag lookup is only a fallback.
    if (!hud)
        if (auto* found = engine().find_with_tag(Constants::T_HUD))
            hud.reset(found->get_component<LevelHud>());
    start_routine(count_guards());
}

// The spawner has placed the guards by the first physics step.
engine::Routine KillBonusManager::count_guards() {
    co_await engine::next_physics_step();
    KillObjects.clear();
    for (engine::SceneObject* guard : engine().find_all_with_tag(Constants::BRASK_TAG_ENEMY))
        KillObjects.emplace_back(guard);
    // Survival keeps a fixed count that new guards do not raise, so clearing the first group does
    // not end the game.
    if (is_survival()) {
        enemyCount = survival_enemy_count;
        co_return;
    }
    for (const auto& guard : KillObjects) {
        ++enemyCount;
        if (auto* health = guard->get_component<HealthController>()) subscribe(*health);
    }
}

void KillBonusManager::SurvialOnDeath(engine::SceneObject& go) {
    if (auto* health = go.get_component<HealthController>())
        subscribe(*health);
    else
        engine::log::warn("guard {} has no health, so its death is never counted", go.name());
}

void KillBonusManager::subscribe(HealthController& health) {
    // The handler holds a Ref rather than a bare this, and resolves it at each death, so a manager
    // that is gone by then is skipped.
    engine::Ref<KillBonusManager> manager{this};
    health.onDeath.add([manager](engine::SceneObject& dying) {
        if (auto* alive = manager.get()) alive->giveBonus(dying);
    });
}

void KillBonusManager::giveBonus(engine::SceneObject& GO) {
    // canGiveBonus governs the pickup alone; the death is animated and counted either way.
    if (auto* health = GO.get_component<HealthController>(); health && health->canGiveBonus)
        drop_bonus(GO, *health);
    start_routine(AnimateDeath(engine::Ref<engine::SceneObject>{&GO}));
    count_kill();
    // The count is tested after count_kill() has lowered it, so with one guard left this kill
    // brings it to 0 and wins, unless the level is an escape level.
    if (enemyCount == 0 && !level_is_escape()) {
        if (auto* won = hud.get())
            won->lvlComplete(false);
        else
            engine::log::warn("the last guard died but no HUD is there to end the level");
    }
}

void KillBonusManager::drop_bonus(engine::SceneObject& dying, const HealthController& health) {
    const glm::vec3 at = dying.transform().position();
    const glm::quat rotation = dying.transform().rotation();
    switch (health.characterType) {
        case HealthController::ObjectType::ENEMY:
            drop_for_enemy(health, at, rotation);
            break;
        case HealthController::ObjectType::FURNITURE:
            drop_for_furniture(health, at, rotation);
            break;
        case HealthController::ObjectType::PLAYER:
            break;
    }
}

void KillBonusManager::drop_for_enemy(const HealthController& health, const glm::vec3& at,
                                      const glm::quat& rotation) {
    // Bats and keys appear 0.5 above the body's position; the other pickups appear at it.
    const glm::vec3 raised = at + glm::vec3{0.0f, raised_drop, 0.0f};
    switch (health.dropType) {
        case Bonus::BonusType::TIME:
            drop(TimeBonus, at, rotation, health.dropValue);
            break;
        case Bonus::BonusType::HEALTH:
            drop(healthBonus, at, rotation, health.dropValue);
            break;
        case Bonus::BonusType::CASH:
            drop(cashBonus, at, rotation, health.dropValue);
            break;
        case Bonus::BonusType::BASEBAT:
            // No bat is dropped while this preference reads 1.
            if (PreferenceManager::getFirstTimeBat() != 1) drop(baseBat, raised, rotation, health.dropValue);
            break;
        case Bonus::BonusType::KEY:
            drop(key, raised, rotation, health.dropValue);
            break;
        case Bonus::BonusType::NONE:
            break;
    }
}

// Broken furniture sometimes leaves health or time behind, each on an even chance.
void KillBonusManager::drop_for_furniture(const HealthController& health, const glm::vec3& at,
                                          const glm::quat& rotation) {
    engine::Random& random = engine().random();
    // Up to three separate draws decide: 0.8, 0.6, 0.3 drops health but no time, while a first
    // draw of 0.5 already ends it with nothing.
    if (random.value() <= chance_drop_odds) return;
    if (random.value() > chance_drop_odds) drop(healthBonus, at, rotation, health.dropValue);
    if (random.value() > chance_drop_odds) drop(TimeBonus, at, rotation, health.dropValue);
}

void KillBonusManager::drop(const engine::Template* pickup, const glm::vec3& at, const glm::quat& rotation,
                            int value) {
    if (!pickup) return;
    engine::SceneObject& made = engine().instantiate(*pickup, at, rotation);
    // The value comes from the dying object, so one template can serve drops of different worth.
    if (auto* bonus = made.get_component<Bonus>()) bonus->value = value;
}

void KillBonusManager::count_kill() {
    ++Constants::NumberOfEnemyKilled;
    ++enemiesKilled;
    if (is_survival()) ++Constants::lastSurvKilled;
    --enemyCount;
    // The bar shows this manager's own kills, not the running total in Constants.
    if (auto* bar = killedbar.get()) bar->text = std::to_string(enemiesKilled);
}

// A missing spawner, component or definition counts as an ordinary level, so the last kill still
// wins it.
bool KillBonusManager::level_is_escape() const {
    auto* holder = engine().find_with_tag(Constants::T_SPAWNMANAGER);
    auto* spawner = holder ? holder->get_component<EnemySpawnManager>() : nullptr;
    return spawner && spawner->def && spawner->def->isEscapeLevel;
}

// The guard may be destroyed by other code during a wait, so the Ref is resolved anew after each
// one. Blood spills 1 second after death and the body goes 6 seconds later, at 7.
engine::Routine KillBonusManager::AnimateDeath(engine::Ref<engine::SceneObject> GO) {
    if (auto* guard = GO.get()) switch_off_guard(*guard);
    co_await engine::wait_seconds(blood_after);
    if (auto* guard = GO.get())
        if (auto* blood = guard->get_component_in_children<bloodSpillScript>(true)) blood->spillBlood();
    co_await engine::wait_seconds(removed_after_blood);
    if (auto* guard = GO.get()) engine().destroy(*guard);
}

void KillBonusManager::switch_off_guard(engine::SceneObject& guard) {
    if (auto* ai = guard.get_component<AIController>()) {
        ai->hudOverride = true;
        ai->isDead = true;
        ai->stopRandomAttack();
        ai->set_enabled(false);
    }
    if (auto* body = guard.get_component<engine::CapsuleCollider>()) body->set_enabled(false);
    if (auto* agent = guard.get_component<engine::NavMeshAgent>()) agent->set_enabled(false);
    auto* health = guard.get_component<HealthController>();
    if (auto* anim = animator_of(guard)) {
        anim->set_bool("IsAngry", false);
        anim->set_bool("Attacking", false);
        anim->set_integer("State", dead_state);
        anim->set_integer("DeathType", health ? health->DeathType : 0);
        // With the agent disabled, the death animation itself moves the body.
        anim->apply_root_motion = true;
    }
}

}  // namespace hg
