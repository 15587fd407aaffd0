/*
 * Hits enter through getHitWithDamage, which lowers the health, updates the bar and then reacts by
 * the object's tag. An enemy's death runs through raise_death, which listeners hear of through
 * onDeath; take_down reaches the same point without the reactions. A player's death stays open
 * here: it can bring up the revive screen, and ReviveNo completes it. Both ways of taking damage
 * ignore a character whose health is already gone, so one death is not raised twice.
 */
#include "player/HealthController.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/render/VisionCone.h"
#include "player/AttackAnimationEventReciever.h"
#include "player/Controller3DExample.h"
#include "player/GuardState.h"
#include "player/LevelHud.h"

namespace hg {

namespace {
constexpr float riot_tutorial_floor = 10.0f;
constexpr double hit_flash_seconds = 0.1;
constexpr double hit_reaction_seconds = 1.12;
constexpr int firing_tutorial_riot_level = 7;

// Looked up afresh at each use; callers must handle null, which only leaves a warning in the log.
LevelHud* find_hud(engine::Engine& engine) {
    engine::SceneObject* holder = engine.find_with_tag(Constants::T_HUD);
    LevelHud* hud = holder ? holder->get_component<LevelHud>() : nullptr;
    if (!hud) engine::log::warn("the player's health found no HUD tagged \"{}\"", Constants::T_HUD);
    return hud;
}
}  // namespace

void HealthController::DeathEvent::raise(engine::SceneObject& dying) const {
    // A listener may add another while the event runs.
    const auto listeners = listeners_;
    // Calling an empty std::function throws, so empty ones are passed over.
    for (const auto& listener : listeners)
        if (listener) listener(dying);
}

void HealthController::awake() {
    register_step("DisableHit", [this] {
        if (auto* anim = animator()) anim->set_bool("GotHits", false);
    });
    register_step("PlayEnemyDeathSound", [this] { playSound(DeathSound); });
    register_message("playWalkSound", [this] { playWalkSound(); });
    register_message("playAttackSound", [this] { playAttackSound(); });
    register_message("stopWalkingSound", [this] { stopWalkingSound(); });
}

void HealthController::start() {
    // The health set before start becomes the full value that the bar and the HUD measure against.
    totalHealth = health;
    // The choice is made once, so a character keeps the same attack sound from then on.
    if (!attackSound2.name.empty() && Methods::getRandomNumber(2) == 0) attackSound = attackSound2;
}

void HealthController::getHitWithDamage(float damage, int DeathT) {
    DeathType = DeathT;
    if (health <= 0.0f) return;
    // When the floor holds, only the damage is dropped; the hit still gets its reaction below.
    if (!riot_tutorial_floor_holds()) apply_damage(damage);
    if (object().compare_tag(Constants::BRASK_TAG_PLAYER)) react_as_player();
    if (object().compare_tag(Constants::BRASK_TAG_ENEMY)) react_as_enemy();
}

// The first riot tutorials must not kill the inmate by a trickle of small hits.
bool HealthController::riot_tutorial_floor_holds() const {
    // The test reads the health before the hit. From 12, a hit of 5 lands and leaves 7, and later
    // hits take nothing; a single hit of 12 would still bring it to zero.
    const int riot_level = PreferenceManager::getRiotLevel();
    return (riot_level == 1 || riot_level == 4) && object().compare_tag(Constants::BRASK_TAG_PLAYER) &&
           Constants::SelectedGameMode == Constants::GAME_MODE::RIOT && health <= riot_tutorial_floor;
}

void HealthController::apply_damage(float damage) {
    health = std::max(health - damage, 0.0f);
    show_health_on_bar();
}

void HealthController::show_health_on_bar() {
    engine::SceneObject* bar = healthBar.get();
    if (!bar) return;
    if (health <= 0.0f) {
        bar->transform().local_scale = glm::vec3{0.0f};
        if (auto* frame = healthBarFrame.get()) frame->set_active(false);
    } else if (totalHealth > 0.0f) {
        // Only the length shrinks: 30 left of 120 gives an x scale of 0.25. The check on
        // totalHealth keeps the division from a zero divisor.
        bar->transform().local_scale.x = health / totalHealth;
    }
}

void HealthController::react_as_player() {
    if (health > 0.0f) {
        playSound(hitSound);
        // GotHits is a bool and would stay set, so DisableHit clears it a moment later.
        if (auto* anim = animator()) anim->set_bool("GotHits", true);
        schedule("DisableHit", hit_flash_seconds);
    } else if (Constants::IsRevived) {
        Methods::pauseGame();
        if (auto* hud = find_hud(engine())) hud->enableReviveScreen();
    }
    // The HUD hears of hits at zero health too, and of those whose damage the tutorial floor held
    // back.
    if (PreferenceManager::getCineMaticHasPlayed() == 1)
        if (auto* hud = find_hud(engine())) hud->onPlayerHit(health, totalHealth);
}

void HealthController::react_as_enemy() {
    Methods::playSound(object().get_component<engine::AudioSource>());
    // Set before the health is looked at, so even a killing hit raises it.
    if (auto* ai = object().get_component<GuardState>()) ai->isNeedToChase = true;
    if (health > 0.0f) {
        playSound(hitSound);
        playSound(hitVoice);
        start_routine(hit_reaction());
    } else {
        die_as_enemy();
    }
}

engine::Routine HealthController::hit_reaction() {
    auto* ai = object().get_component<GuardState>();
    // The override lasts for the whole reaction, 1.12 seconds, and is lifted after the wait.
    if (ai) ai->hudOverride = true;
    if (auto* anim = animator()) {
        anim->set_bool("Attacking", false);
        anim->set_trigger("GotHit");
    }
    co_await engine::wait_seconds(hit_reaction_seconds);
    if (ai) ai->hudOverride = false;
}

void HealthController::die_as_enemy() {
    if (auto* anim = animator()) anim->apply_root_motion = true;
    playSound(hitSound);
    playSound(hitVoice);
    schedule("PlayEnemyDeathSound", 0.0);
    raise_death();
}

void HealthController::take_down() {
    if (health <= 0.0f) return;
    // Taking exactly the remaining health gives zero and hides the bar, while going round
    // getHitWithDamage leaves out its sounds and hit animation.
    apply_damage(health);
    raise_death();
}

void HealthController::raise_death() {
    // The dead see nothing.
    for (auto* cone : object().get_components_in_children<engine::VisionCone>(true)) cone->set_enabled(false);
    if (auto* receiver = object().get_component<AttackAnimationEventReciever>())
        receiver->disableWeaponObject();
    if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT &&
        Constants::Selected_Level == firing_tutorial_riot_level)
        --Constants::EnemiesCountFiringTutorial;
    // Listeners come last, so they find the cones off, the weapon disabled and the tutorial's
    // enemy count already lowered.
    onDeath.raise(object());
}

// Completes the player's death: sounds, the controller's dead flag, the animator's state, then the
// HUD's game over. It does not raise onDeath.
void HealthController::ReviveNo() {
    playSound(hitSound);
    playSound(DeathSound);
    if (auto* controller = object().get_component<Controller3DExample>()) controller->isDead = true;
    if (auto* anim = animator()) {
        anim->set_bool("Attacking", false);
        anim->apply_root_motion = true;
        anim->set_integer("State", 2);
    }
    if (auto* hud = find_hud(engine())) hud->gameOver();
}

// A one-shot voice, so a hit sound and a voice right after it are both heard.
void HealthController::playSound(const engine::AudioClip& clip) {
    auto* source = object().get_component<engine::AudioSource>();
    if (!source || clip.name.empty()) return;
    // playPoolSound is given only the object, so the clip is lent to its source for the call. The
    // source's own clip must go back, because react_as_enemy plays that source directly.
    const engine::AudioClip own = source->clip;
    source->clip = clip;
    Methods::playPoolSound(&object());
    source->clip = own;
}

void HealthController::playWalkSound() {
    if (!footsteps.name.empty()) playSound(footsteps);
}

void HealthController::playAttackSound() { playSound(attackSound); }

// The object's own animator wins over one in its children; the result may be null, so callers
// check it.
engine::Animator* HealthController::animator() const {
    if (auto* own = object().get_component<engine::Animator>()) return own;
    return object().get_component_in_children<engine::Animator>();
}

}  // namespace hg
