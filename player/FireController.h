#pragma once

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "player/BulletController.h"

namespace hg {

// A gun: each shot makes a bullet, a muzzle sound and a cartridge case. The inmate's gun
// fires through `fireBullets` while the right stick is deflected; the guards' gunfire is not
// built yet and will drive the same shot (`fire_one_shot`).
class FireController : public engine::Component {
public:
    static constexpr float shell_kick = 80.0f;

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
    float gunFireRate = 0.07f;

    // Called every frame while the player fires.
    void fireBullets();

private:
    bool fire_one_shot();
    void launch(engine::SceneObject& made);
    void spare_the_holder(const engine::SceneObject& made);
    void sound_the_shot();
    void eject_shell();

    bool reported_no_bullet_ = false;
};

}  // namespace hg
