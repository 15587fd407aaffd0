/*
 * Fires a gun for two kinds of holder over one shared shot routine. The player's path checks ammo
 * and reload time and then stamps its damage on the new bullet; the guard's path arrives through a
 * delayed step and checks the burst instead of the ammo. fire_one_shot makes the bullet, exempts
 * the holder from it, launches it, then adds sound and shell. Both paths reset the reload time
 * only after a shot was really made.
 */
#include "player/FireController.h"

#include <cmath>

#include "core/Methods.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace hg {

namespace {
// The heading goes into radians with 3.14, not pi: a bullet drifts a hair off the gun's line.
constexpr float rough_pi = 3.14f;
}  // namespace

void FireController::fireBullets() {
    if (ammoCount <= 0.0f) return;
    // Reload time grows only on calls, and the call that passes the limit does not fire yet. At
    // 0.02 s a frame and a rate of 0.07, four calls bring it to 0.08 and the fifth shoots.
    if (gunReload <= gunFireRate) {
        gunReload += engine().time().delta();
        return;
    }
    if (!fire_one_shot()) return;
    // fire_one_shot has just pointed `bullet` at the new shot's controller, so the damage must be
    // written after it.
    if (bullet)
        bullet->damage = damage;
    else
        engine::log::warn("gun {}: its bullet {} has no BulletController", object().name(),
                          last_bullet->name());
    gunReload = 0.0f;
    ammoCount -= 1.0f;
}

void FireController::awake() {
    register_step("FiringBullets", [this] { FiringBullets(); });
}

void FireController::enemyFiring() { schedule("FiringBullets", guard_shot_lag); }

void FireController::FiringBullets() {
    if (gunReload <= gunFireRate) {
        gunReload += engine().time().delta();
        return;
    }
    // The burst is checked when the delayed step runs, not when it was scheduled, so a shot still
    // pending when the burst ends is dropped.
    if (!aiControl || !aiControl->isFiring || !fire_one_shot()) return;
    gunReload = 0.0f;
    ammoCount -= 1.0f;
}

bool FireController::fire_one_shot() {
    if (!rocketConstant) {
        // The trigger is pulled every frame, so the missing template is reported once per gun to
        // keep the log readable.
        if (!reported_no_bullet_)
            engine::log::error("gun {} has no bullet template; it cannot fire", object().name());
        reported_no_bullet_ = true;
        return false;
    }
    engine::SceneObject& made =
        engine().instantiate(*rocketConstant, transform().position(), transform().rotation());
    last_bullet = &made;
    bullet = made.get_component<BulletController>();
    // The collision exemptions are set before the bullet gets its speed.
    spare_the_holder(made);
    launch(made);
    sound_the_shot();
    eject_shell();
    return true;
}

void FireController::launch(engine::SceneObject& made) {
    auto* force = made.get_component<engine::ConstantForce>();
    if (!force) force = &made.add_component<engine::ConstantForce>();
    // bulletSpeed serves twice: as the steady push along the bullet's own z axis and, below, as
    // its starting speed in world axes.
    force->relative_force = {0.0f, 0.0f, bulletSpeed};
    auto* body = made.get_component<engine::Rigidbody>();
    if (!body) {
        engine::log::warn("gun {}: its bullet {} has no body to fly with", object().name(), made.name());
        return;
    }
    // Only the turn about y counts, so shots start out level however the gun is tilted. A heading
    // of 90 degrees becomes 1.57 rad, which sends the bullet almost exactly along x.
    const float heading = transform().euler_angles().y * rough_pi / 180.0f;
    body->set_velocity({std::sin(heading) * bulletSpeed, 0.0f, std::cos(heading) * bulletSpeed});
}

// The gun sits inside its holder's reach; its bullets must not end on the holder itself.
void FireController::spare_the_holder(const engine::SceneObject& made) {
    const auto holder_colliders = object().root().get_components_in_children<engine::Collider>(true);
    const auto bullet_colliders = made.get_components_in_children<engine::Collider>(true);
    for (const engine::Collider* own : holder_colliders)
        for (const engine::Collider* flying : bullet_colliders)
            engine().physics().ignore_collision(*own, *flying);
}

void FireController::sound_the_shot() {
    if (!bulletSound) return;
    engine::SceneObject& sound =
        engine().instantiate(*bulletSound, transform().position(), transform().rotation());
    bulletSfx = &sound;
    Methods::playSound(sound.get_component<engine::AudioSource>());
}

void FireController::eject_shell() {
    if (!shell || !shellPos) return;
    engine::SceneObject& made =
        engine().instantiate(*shell, shellPos->transform().position(), shellPos->transform().local_rotation);
    if (auto* body = made.get_component<engine::Rigidbody>()) body->add_force({0.0f, shell_kick, 0.0f});
}

}  // namespace hg
