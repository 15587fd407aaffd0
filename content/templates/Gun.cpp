/*
 * Builds a gun whose FireController is wired to the bullet, muzzle sound and shell templates, and
 * hangs a hidden copy on a holder. `attach_gun` goes through `gun_template`, which other builders
 * can also instantiate and then adjust, as the guards do with speed, ammo and fire rate.
 */
#include "content/templates/Gun.h"

#include "content/templates/Projectiles.h"
#include "engine/render/MeshRenderer.h"
#include "player/FireController.h"

namespace hg::content {

namespace {

const glm::vec3 held_at{0.25f, 1.2f, 0.8f};
// Where the cases fly out: behind the muzzle, off to the right.
const glm::vec3 ejection_port{0.08f, 0.05f, -0.25f};

engine::SceneObject& build_gun(engine::Engine& engine) {
    auto& gun = engine.create_object("Gun");
    auto& look = gun.add_component<engine::MeshRenderer>();
    look.size = {0.08f, 0.12f, 0.4f};
    // Shifts the 0.4 long body back so that it runs from -0.35 to 0.05 along z, leaving the
    // object's origin just behind the muzzle.
    look.offset = {0.0f, 0.0f, -0.15f};
    look.color = {0.1f, 0.1f, 0.12f, 1.0f};
    auto& port = engine.create_object("shellPos", &gun);
    port.transform().local_position = ejection_port;
    auto& fire = gun.add_component<FireController>();
    fire.rocketConstant = &bullet_template();
    fire.bulletSound = &muzzle_sound_template();
    fire.shell = &shell_template();
    fire.shellPos = &port;
    fire.bulletSpeed = 25.0f;
    fire.damage = 10.0f;
    fire.ammoCount = 100.0f;
    return gun;
}

}  // namespace

const engine::Template& gun_template() {
    static const engine::Template made{"Gun", build_gun};
    return made;
}

engine::SceneObject& attach_gun(engine::Engine& engine, engine::SceneObject& holder) {
    engine::SceneObject& gun = engine.instantiate(gun_template(), {}, glm::quat{1, 0, 0, 0}, &holder);
    gun.transform().local_position = held_at;
    gun.transform().local_rotation = glm::quat{1, 0, 0, 0};
    gun.set_active(false);
    return gun;
}

}  // namespace hg::content
