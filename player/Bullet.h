#pragma once

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg {

// The pooled projectile of the vehicle levels: flies straight for a distance and bursts, or
// homes in on a target after a short straight start.
class Bullet : public engine::Component {
public:
    static constexpr float FOLLOW_SHOT_DELAY_DISTANCE = 10.0f;
    static constexpr float follow_turn_rate = 15.0f;

    bool isPlayerBullet = false;
    // A pooled Explosion, spawned where a straight shot ends.
    const engine::Template* explosion = nullptr;
    float shootDistance = 0.0f;
    float shootSpeed = 0.0f;
    float damage = 0.0f;
    float BULLET_Z = 5.0f;
    float X_SPEED = 15.0f;
    float Y_SPEED = 10.0f;
    engine::Ref<engine::SceneObject> target;
    float tolerance = 0.0f;
    float travelledDistance = 0.0f;
    float lastAngle = 0.0f;

    void onSpawn(bool pIsPlayerBullet, float pDamage);
    void fire();
    void startFollowShot(engine::SceneObject* pTarget, float speed, float tol);
    void calculateProjectile();
    float getBulletDamage() const { return damage; }

    void on_disable() override;

private:
    bool target_gone() const;
    void burst_and_return();
    void turn_toward_target(float dt);
    engine::Routine straight_flight();
    engine::Routine follow_shot();
};

}  // namespace hg
