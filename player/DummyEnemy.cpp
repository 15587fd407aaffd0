/*
 * Winds up a sneak kill once the victim's model has acted it out, and pays for it. Messages
 * arriving by name play the two sounds or ask for the ending; that request waits one second as a
 * scheduled step, then TakeEnemyToIdle drops the reward and, depending on AttackNo, restores
 * normal play through end_kill. The reward comes first, while the victim is still active. end_kill
 * then rewinds the animator, hides the victim and gives cameras, controls and weapon back to the
 * inmate.
 */
#include "player/DummyEnemy.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "player/Bonus.h"
#include "player/Controller3DExample.h"
#include "player/LevelHud.h"

namespace hg {

namespace {
constexpr double idle_delay = 1.0;
constexpr int bat_tutorial_level = 4;
constexpr int key_tutorial_level = 2;
// Both offsets are added to the victim's position unrotated, so they run along the world's axes
// whichever way the victim faces.
const glm::vec3 pickup_offset{0.0f, 0.5f, -1.0f};
const glm::vec3 cash_offset{-1.0f, 0.5f, 0.0f};

void play(SoundManager::Sound sound) {
    if (auto* sounds = SoundManager::GetInstance()) sounds->Play(sound);
}

// A hidden animator takes no transition, so the next kill would find the victim dead already.
void start_over(engine::Animator& anim) {
    const engine::AnimatorController* controller = anim.controller();
    if (!controller || controller->default_state() == engine::AnimatorController::no_state) return;
    anim.play(controller->state(controller->default_state()).state.name);
}

engine::SceneObject* place_pickup(engine::Engine& engine, const engine::Template* pickup, const glm::vec3& at,
                                  const glm::quat& rotation) {
    return pickup ? &engine.instantiate(*pickup, at, rotation) : nullptr;
}
}  // namespace

void DummyEnemy::awake() {
    register_message("DisableSneakMode", [this] { DisableSneakMode(); });
    register_message("PlayBodayFallingSound", [this] { PlayBodayFallingSound(); });
    register_message("PlayNeckBreakingSound", [this] { PlayNeckBreakingSound(); });
    register_step("TakeEnemyToIdle", [this] { TakeEnemyToIdle(); });
}

void DummyEnemy::DisableSneakMode() { schedule("TakeEnemyToIdle", idle_delay); }

void DummyEnemy::PlayBodayFallingSound() { play(SoundManager::Sound::BodayFallingSound); }

void DummyEnemy::PlayNeckBreakingSound() { play(SoundManager::Sound::NeckBreakingSound); }

void DummyEnemy::TakeEnemyToIdle() {
    drop_reward();
    if (AttackNo == special_kill) {
        end_kill("Death");
    } else if (AttackNo == knife_kill) {
        end_kill("Dead");
        show(knife, false);
    }
}

// Two levels replace the cash with their own pickup: level 2 drops the key, and level 4 the bat as
// long as the stored first-bat value is not 1. Once it is 1, level 4 falls through to cash like
// the others. A null template simply leaves nothing behind.
void DummyEnemy::drop_reward() {
    if (Constants::Selected_Level == bat_tutorial_level && PreferenceManager::getFirstTimeBat() != 1) {
        drop(baseBat, pickup_offset);
    } else if (Constants::Selected_Level == key_tutorial_level) {
        drop(key, pickup_offset);
    } else if (auto* cash = place_pickup(engine(), cashBonus, transform().position() + cash_offset,
                                         transform().rotation())) {
        if (auto* bonus = cash->get_component<Bonus>()) bonus->value = cash_reward;
    }
}

// The kill may have been the level's last: then the result panel has the screen, not the controls.
bool DummyEnemy::level_over() const {
    // With no tagged object, or no LevelHud on it, the level counts as still running and end_kill
    // brings the controls back.
    engine::SceneObject* holder = engine().find_with_tag(Constants::T_HUD);
    auto* hud = holder ? holder->get_component<LevelHud>() : nullptr;
    return hud && hud->getLevelOver();
}

void DummyEnemy::drop(const engine::Template* pickup, const glm::vec3& offset) {
    place_pickup(engine(), pickup, transform().position() + offset, transform().rotation());
}

void DummyEnemy::end_kill(std::string_view death_parameter) {
    if (auto* anim = EnemyAnimtor.get()) {
        anim->set_bool(death_parameter, false);
        start_over(*anim);
    }
    // Clearing the parameter and rewinding must both be done by now, since the animator goes
    // inactive together with its object.
    object().set_active(false);
    show(SpecialSneakCamera, false);
    show(NormalCamera, true);
    // The inmate is the victim's parent. Without one, his attack type and weapon are left alone,
    // but cameras, controls and the sneak flag are still restored.
    engine::SceneObject* inmate = object().parent();
    if (inmate)
        if (auto* inmate_anim = inmate->get_component<engine::Animator>())
            inmate_anim->set_integer("AttackType", 0);
    if (!level_over()) show(HudItems, true);
    Constants::sneakAttackStart = false;
    if (inmate)
        if (auto* controller = inmate->get_component<Controller3DExample>()) controller->EnableHandWeapon();
}

}  // namespace hg
