/*
 * Holds the vehicle-level player's state and offers the calls that change it: hits, death, the
 * shield, the HUD and gun display, and a scripted look at an enemy. Anything that takes time runs
 * as a routine or a tween, with a flag such as isShieldEnabled telling whether it is under way.
 * Listeners learn of the end of the game and of the shield through the two shared events. start
 * has to run before seeAtEnemy, because it finds the look control.
 */
#include "player/PlayerScript.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/Constants.h"
#include "core/LMC.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Text.h"
#include "player/MouseLook.h"
#include "player/Radar.h"

namespace hg {

namespace {
const glm::vec3 death_pose_degrees{300.0f, 308.0f, 23.0f};
constexpr float shield_spin_degrees_per_second = 10.0f;
constexpr float see_at_enemy_seconds = 1.0f;
// One millionth of a unit each frame, back and forth: enough to keep the physics awake.
constexpr float shake_step = 0.000001f;
}  // namespace

void PlayerScript::start() {
    self.reset(object().get_component<engine::NavMeshAgent>());
    look_.reset(object().get_component_in_children<MouseLook>(true));
}

void PlayerScript::update() {
    // The sign flips before use: the field starts at -1, so the first frame steps by +0.000001 and
    // the second by -0.000001.
    offsetForShake = -offsetForShake;
    transform().local_position.x += offsetForShake * shake_step;
}

void PlayerScript::setDamage(float /*damage*/) {
    if (isDead || isShieldEnabled) return;
    // A new hit replaces the running routine, so the flag falls hitTweenTime after the last hit.
    // With 0.1 s and hits at 0 and 0.06 s, it falls at 0.16 s instead of 0.1 s.
    stop_routine(hit_effect_);
    hit_effect_ = start_routine(hit_effect());
}

engine::Routine PlayerScript::hit_effect() {
    isHitSpriteAnimating = true;
    co_await engine::wait_seconds(hitTweenTime);
    isHitSpriteAnimating = false;
}

void PlayerScript::gameoverFunctionality() {
    // Both flags are set before OnGameOver is raised, so its listeners already see the player as
    // dead.
    isDead = true;
    LMC::gameplayOver = true;
    if (LMC::currentLevelData &&
        LMC::currentLevelData->missionType == LevelData::MissionType::StandAndDeliver) {
        show(guns, false);
        engine().tweens().rotate_local(object(), death_pose_degrees, DEATH_TWEEN_TIME);
    }
    OnGameOver.raise();
}

void PlayerScript::enableShield() {
    // Enabling a shield that is already up changes nothing: its time is not extended and no second
    // spin starts.
    if (isShieldEnabled) return;
    isShieldEnabled = true;
    if (auto* bubble = shield.get())
        engine().tweens().scale_local(*bubble, glm::vec3{1.0f}, SHIELD_TWEEN_TIME);
    spin_ = start_routine(spin_shield());
    start_routine(shield_lifetime());
}

engine::Routine PlayerScript::shield_lifetime() {
    // The level counts as seconds on top of the fixed 5: level 2 gives 7 s. The flag drops at once
    // when they end, so hits register again while the bubble is still shrinking for 2 s.
    co_await engine::wait_seconds(PreferenceManager::getInvisiabilityLevel() + SHIELD_OFFSET_TIME);
    isShieldEnabled = false;
    if (auto* bubble = shield.get())
        engine().tweens().scale_local(*bubble, glm::vec3{0.0f}, SHIELD_TWEEN_TIME);
    stop_routine(spin_);
    OnShieldDisaled.raise();
}

engine::Routine PlayerScript::spin_shield() {
    // The loop has no end of its own; shield_lifetime stops it through spin_.
    for (;;) {
        co_await engine::end_of_frame();
        if (auto wait = Methods::sync(*this)) co_await *wait;
        if (auto* bubble = shield.get()) {
            const float degrees = shield_spin_degrees_per_second * engine().time().delta();
            bubble->transform().local_rotation =
                glm::angleAxis(glm::radians(degrees), glm::vec3{0.0f, 1.0f, 0.0f}) *
                bubble->transform().local_rotation;
        }
    }
}

void PlayerScript::showGuns() { updatePlayerDetails(); }

void PlayerScript::updatePlayerDetails() {
    show(guns, true);
    updateHUD();
    show(HUDItems, true);
    show(GameItems, true);
    engine::log::info("Gun show complete");
    if (auto* stopwatch = timer.get())
        stopwatch->startTime();
    else
        engine::log::warn("PlayerScript: no level timer to start");
}

void PlayerScript::updateHUD() {
    LevelHud* hud = hudScript.get();
    if (!hud) {
        engine::log::warn("PlayerScript on {}: no HUD to update", object().name());
        return;
    }
    if (auto* cash = hud->txtCash.get()) cash->text = std::to_string(hud->collectedCash);
    if (auto* coins = hud->txtCoin.get()) coins->text = std::to_string(PreferenceManager::getPlayerCoins());
}

void PlayerScript::hideGuns() {
    show(HUDItems, false);
    show(guns, false);
}

void PlayerScript::directStart(const glm::vec3& position) {
    transform().set_position(position);
    Methods::stopSound(completeSound.get());
    show(HUDItems, true);
    show(GameItems, true);
    if (auto* map = radar.get())
        map->set_enabled(true);
    else
        engine::log::warn("PlayerScript on {}: no radar to switch on", object().name());
}

void PlayerScript::seeAtEnemy(const engine::SceneObject& enemy) {
    MouseLook* look = look_.get();
    if (!look) {
        engine::log::warn("PlayerScript on {}: no look control to turn", object().name());
        return;
    }
    // Held until onSeeAtEnemyEnd, so the look control does not work against the tween.
    look->isMovementDisabled = true;
    engine::SceneObject& view = look->object();
    glm::vec3 toward = enemy.transform().position() - view.transform().position();
    // The tween sets a local rotation, so the direction is first brought into the parent's space.
    // Measured from forward, (1, 0, 1) then gives a heading of 45 degrees and (1, 0, 0) gives 90.
    if (const engine::SceneObject* parent = view.parent())
        toward = glm::inverse(parent->transform().rotation()) * toward;
    const float heading = glm::degrees(std::atan2(toward.x, toward.z));
    // The callback holds a Ref and checks it, since the player may be gone before the turn is
    // over.
    engine::Ref<PlayerScript> self_ref{this};
    engine()
        .tweens()
        .rotate_local(view, {-look->rotationY, heading, 0.0f}, see_at_enemy_seconds)
        .on_complete([self_ref] {
            if (auto* player = self_ref.get()) player->onSeeAtEnemyEnd();
        });
}

void PlayerScript::onSeeAtEnemyEnd() {
    if (auto* look = look_.get()) look->isMovementDisabled = false;
}

void PlayerScript::loadLoadingScene() { engine().load_scene(Constants::SceneName::Loading); }

void PlayerScript::CalculateEnemyDirection() { Constants::isGotHit = true; }

void PlayerScript::show(const engine::Ref<engine::SceneObject>& target, bool shown) {
    if (auto* found = target.get()) found->set_active(shown);
}

}  // namespace hg
