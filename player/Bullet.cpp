/*
 * Moves a pooled projectile with one of two routines. Both add to the travelled distance that
 * onSpawn resets, so onSpawn has to come before fire or startFollowShot on each reuse. The
 * straight flight bursts and recycles once it has covered shootDistance; the homing flight
 * recycles without a burst when its target is gone or inactive. Disabling the object stops its
 * routines, so none carries over into the next use.
 */
#include "player/Bullet.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectPool.h"
#include "engine/Engine.h"

namespace hg {

namespace {
constexpr float degrees_per_radian = 57.29578f;

glm::quat looking_along(const glm::vec3& direction) {
    // The up vector must not run parallel to the view direction, so a nearly vertical aim takes z
    // instead of y.
    const glm::vec3 up = std::abs(direction.y) > 0.999f ? glm::vec3{0, 0, 1} : glm::vec3{0, 1, 0};
    // quatLookAt looks down -z; the game's forward is +z.
    return glm::quatLookAt(-direction, up);
}
}  // namespace

void Bullet::onSpawn(bool pIsPlayerBullet, float pDamage) {
    isPlayerBullet = pIsPlayerBullet;
    damage = pDamage;
    travelledDistance = 0.0f;
}

void Bullet::fire() { start_routine(straight_flight()); }

void Bullet::startFollowShot(engine::SceneObject* pTarget, float speed, float tol) {
    target = pTarget;
    X_SPEED = speed;
    Y_SPEED = speed;
    tolerance = tol;
    start_routine(follow_shot());
}

void Bullet::calculateProjectile() {
    if (!target) {
        transform().set_local_euler_angles({0.0f, 0.0f, 90.0f});
        return;
    }
    const glm::vec3 to_target = target->transform().position();
    const glm::vec3 from_origin = transform().position();
    // Undefined against the origin itself; the bullet then points straight on.
    const bool defined = glm::length(to_target) > 0.0f && glm::length(from_origin) > 0.0f;
    const float cosine = defined ? glm::dot(glm::normalize(to_target), glm::normalize(from_origin)) : 1.0f;
    // Rounding can push the cosine slightly past 1, where acos returns NaN, hence the clamp.
    const float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * degrees_per_radian;
    transform().set_local_euler_angles({0.0f, angle, 0.0f});
    lastAngle = angle;
}

void Bullet::on_disable() { stop_all_routines(); }

bool Bullet::target_gone() const { return !target || !target->active_in_hierarchy(); }

void Bullet::burst_and_return() {
    if (explosion) ObjectPool::Spawn(*explosion, transform().position());
    ObjectPool::Recycle(object());
}

void Bullet::turn_toward_target(float dt) {
    const glm::vec3 direction = target->transform().position() - transform().position();
    // A bullet sitting on its target has no direction to normalise, so it keeps its heading.
    if (glm::length(direction) < 1e-6f) return;
    const glm::quat aim = looking_along(glm::normalize(direction));
    // Turns by a share of the remaining angle: 15 times 1/60 s is a quarter per frame. The cap at
    // 1 keeps a long frame from overshooting the aim.
    transform().set_rotation(glm::slerp(transform().rotation(), aim, std::min(follow_turn_rate * dt, 1.0f)));
}

engine::Routine Bullet::straight_flight() {
    // Tested before each step, so the last step may carry the bullet a little past shootDistance.
    while (travelledDistance < shootDistance) {
        const float step = shootSpeed * engine().time().delta();
        transform().translate(transform().forward() * step);
        travelledDistance += step;
        co_await engine::next_frame();
    }
    burst_and_return();
}

engine::Routine Bullet::follow_shot() {
    while (true) {
        co_await engine::end_of_frame();
        // Has to come before the turn, which uses the target without a check of its own, and is
        // repeated because the target can vanish between frames.
        if (target_gone()) {
            ObjectPool::Recycle(object());
            co_return;
        }
        const float dt = engine().time().delta();
        // This distance only times the start of homing and grows with X_SPEED, while the movement
        // below uses shootSpeed. At an X_SPEED of 20, homing starts after about half a second.
        travelledDistance += X_SPEED * dt;
        if (travelledDistance > FOLLOW_SHOT_DELAY_DISTANCE) turn_toward_target(dt);
        transform().translate(transform().forward() * shootSpeed * dt);
    }
}

}  // namespace hg
