/*
 * Runs a blast on two timers set at start: its collider goes off after 0.1 s, and the whole object
 * after 5 s. Between start and the first timer, collisions deal damage to enemies and open blocked
 * doors. The sound is started along with the timers.
 */
#include "player/ExplosionScript.h"

#include "core/Constants.h"
#include "core/Methods.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "player/HealthController.h"

namespace hg {

void ExplosionScript::awake() {
    // Despite the step's name nothing is destroyed: only the collider goes, and the effect stays
    // in view until the second step.
    register_step("DestroyNow", [this] { stop_hurting(); });
    register_step("DisableEffect", [this] { object().set_active(false); });
}

void ExplosionScript::start() {
    schedule("DestroyNow", deadly_seconds);
    schedule("DisableEffect", visible_seconds);
    play_explosion_sound();
}

void ExplosionScript::on_collision_enter(const engine::Collision& collision) {
    engine::SceneObject& other = collision.object();
    if (other.compare_tag(Constants::BRASK_TAG_ENEMY)) {
        if (auto* health = other.get_component<HealthController>())
            health->getHitWithDamage(blast_damage, DeathType);
    }
    if (other.compare_tag("BlockedDoor")) blow_open(other);
}

void ExplosionScript::stop_hurting() {
    if (auto* blast = object().get_component<engine::CapsuleCollider>())
        blast->set_enabled(false);
    else
        engine::log::warn("blast {} has no capsule collider to switch off", object().name());
}

// Needs both an audio source on this object and a named clip; lacking either, the blast is silent.
void ExplosionScript::play_explosion_sound() {
    auto* source = object().get_component<engine::AudioSource>();
    if (!source || ExplosionSound.name.empty()) return;
    source->clip = ExplosionSound;
    Methods::playSound(source);
}

// The door is hidden before the template is checked, so the passage opens even when there is no
// effect to show. The effect appears 0.5 above the door's position.
void ExplosionScript::blow_open(engine::SceneObject& door) {
    door.set_active(false);
    if (!DoorExplosion) {
        engine::log::warn("blast {} has no door explosion template", object().name());
        return;
    }
    engine().instantiate(*DoorExplosion,
                         door.transform().position() + glm::vec3{0.0f, door_effect_rise, 0.0f});
}

}  // namespace hg
