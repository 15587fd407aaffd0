/*
 * Moves the partner after her target, tracks her health and reports the level's end to the HUD.
 * `update` follows and redraws the health bar, while triggers deal hits or instant death. The flag
 * `killed` reads the other way round: it is true while she can still follow and be killed, and
 * `die` clears it.
 */
#include "enemies/Civilian.h"

#include <glm/gtc/quaternion.hpp>

#include "core/Constants.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "player/LevelHud.h"

namespace hg {

namespace {
const std::string laser_fence_tag = "LaserFence";
constexpr int standing_state = 0;
constexpr int walking_state = 1;
constexpr int dead_state = 2;

// A sound that is not set is skipped.
void play(const engine::Ref<engine::AudioSource>& sound) {
    if (auto* source = sound.get()) source->play();
}

// The escape levels that first bring a partner along give her more to survive on.
bool is_tough_partner_level() {
    const int level = Constants::Selected_Level;
    return Constants::SelectedGameMode == Constants::GAME_MODE::ESCAPE &&
           (level == 1 || level == 4 || level == 6);
}
}  // namespace

// The flinch ends by its animation event, so the next hit can play it again.
void Civilian::awake() {
    register_message("OnGotHitEnd", [this] {
        if (auto* animator = anim.get()) animator->set_bool("GotHit", false);
    });
}

void Civilian::start() {
    if (is_tough_partner_level()) {
        totalHealth = tough_total_health;
        health = tough_health;
    }
    if ((isEscapeLevel && !isKeyLevel) || ismovingPartnerLevel) enable_agent();
    set_state(standing_state);
}

void Civilian::update() {
    if (is_following()) follow_target();
    show_health();
}

// Once sent to safety she walks there, on a key level too.
bool Civilian::is_following() const {
    // Each way of following needs either `killed` or `ismovingPartnerLevel`, and `die` clears
    // both.
    return (isEscapeLevel && killed && !isKeyLevel) || ismovingPartnerLevel || (checkPointReached && killed);
}

void Civilian::follow_target() {
    auto* goal = target.get();
    auto* agent = self.get();
    if (!goal || !agent) return;
    enable_agent();
    const glm::vec3 goal_position = goal->transform().position();
    agent->set_destination(goal_position);
    set_state(agent->remaining_distance() <= arrived_distance ? standing_state : walking_state);
    glm::vec3 heading = goal_position - transform().position();
    heading.y = 0.0f;
    // Standing on the goal leaves no direction, and normalizing a zero vector would divide by
    // zero.
    if (glm::length(heading) < 1e-4f) return;
    // quatLookAt looks down -z; the game's forward is +z.
    const glm::quat facing = glm::quatLookAt(-glm::normalize(heading), glm::vec3{0.0f, 1.0f, 0.0f});
    // Clamped so that a long frame ends at the wanted facing instead of swinging past it.
    const float blend = glm::clamp(engine().time().delta() * damping, 0.0f, 1.0f);
    transform().set_rotation(glm::slerp(transform().rotation(), facing, blend));
}

void Civilian::show_health() {
    auto* bar = healthBar.get();
    if (!bar) return;
    // Health 3 of 4 draws the bar at 0.75 of its width; at zero or below it vanishes instead of
    // flipping to a negative scale.
    bar->transform().local_scale =
        health > 0.0f && totalHealth > 0.0f ? glm::vec3{health / totalHealth, 1.0f, 1.0f} : glm::vec3{0.0f};
}

void Civilian::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag(Constants::BRASK_TAG_ENEMY_WEAPON)) {
        take_hit();
    } else if (other.object().compare_tag(laser_fence_tag)) {
        health = -1.0f;
        die();
    }
}

void Civilian::take_hit() {
    // The hit that brings health to 0 does not kill; the next one does. With health 3 she takes
    // three hits and dies on the fourth.
    if (health > 0.0f) {
        play(hitSound);
        if (auto* animator = anim.get()) animator->set_bool("GotHit", true);
        health -= 1.0f;
        enable_agent();
    } else if (killed) {
        die();
    }
}

void Civilian::die() {
    play(hitSound);
    play(DeathSound);
    // Clearing this keeps later weapon hits from ending the level again. Together with
    // `ismovingPartnerLevel` below, it stops `update` from replacing the dead state with standing
    // or walking.
    killed = false;
    set_state(dead_state);
    if (auto* lost = hud())
        lost->gameOver();
    else
        engine::log::warn("the partner died but no HUD is there to end the level");
    ismovingPartnerLevel = false;
}

void Civilian::reachSafeArea() {
    checkPointReached = true;
    // The level is won at once, without waiting for her to arrive; the new target only gives her
    // somewhere to walk.
    target = safeArea;
    if (auto* won = hud())
        won->lvlComplete(true);
    else
        engine::log::warn("the partner reached safety but no HUD is there to end the level");
}

void Civilian::set_state(int state) {
    if (auto* animator = anim.get()) animator->set_integer("State", state);
}

void Civilian::enable_agent() {
    if (auto* agent = self.get()) agent->set_enabled(true);
}

LevelHud* Civilian::hud() const {
    auto* holder = engine().find_with_tag(Constants::T_HUD);
    return holder ? holder->get_component<LevelHud>() : nullptr;
}

}  // namespace hg
