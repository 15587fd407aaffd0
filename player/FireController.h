#pragma once

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "player/BulletController.h"
#include "player/GuardState.h"

namespace hg {

// A gun: each shot makes a bullet, a muzzle sound and a cartridge case. The inmate's gun
// fires through `fireBullets` while the right stick is deflected and stops when it is empty; a
// guard's gun fires through `enemyFiring` during the guard's burst (`aiControl.isFiring`),
// never runs dry and leaves its bullets the damage of their template.
class FireController : public engine::Component {
public:
    static constexpr float shell_kick = 80.0f;
    static constexpr double guard_shot_lag = 0.2;

    // The bullet: a body driven by a constant force.
    const engine::Template* rocketConstant = nullptr;
    const engine::Template* bulletSound = nullptr;
    const engine::Template* shell = nullptr;
    engine::Ref<engine::SceneObject> shellPos;
    float bulletSpeed = 0.0f;
    float damage = 0.0f;
    float ammoCount = 0.0f;
    engine::Ref<engine::SceneObject> last_bullet;
    engine::Ref<BulletController> bullet;
    float gunReload = 0.0f;
    engine::Ref<engine::SceneObject> bulletSfx;
    engine::Ref<GuardState> aiControl;
    float gunFireRate = 0.07f;

    // Called every frame while the player fires.
    void fireBullets();
    // Called every frame of a guard's burst; each call fires the step "FiringBullets" 0.2 s later.
    void enemyFiring();
    void FiringBullets();

    void awake() override;

private:
    bool fire_one_shot();
    void launch(engine::SceneObject& made);
    void spare_the_holder(const engine::SceneObject& made);
    void sound_the_shot();
    void eject_shell();

    bool reported_no_bullet_ = false;
};

}  // namespace hg
