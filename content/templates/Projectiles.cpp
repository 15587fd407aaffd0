/*
 * Holds the recipes for what fights throw about: shots, casings, impact marks, blasts, blood,
 * flames and a gunshot sound. Each accessor owns one template, created on first use and kept for
 * the rest of the program, that pairs a name with a builder; the builder assembles an object from
 * colliders, bodies, a script and a plain mesh. Some recipes lead to others: bullets look up their
 * impact by name, while the time bomb's blast and the vehicle's shot take the address of the
 * explosion they refer to. The lookup at the end covers the templates of this group alone.
 */
#include "content/templates/Projectiles.h"

#include <array>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "player/BloodSplatScript.h"
#include "player/Bullet.h"
#include "player/BulletController.h"
#include "player/BulletControllerEnemy.h"
#include "player/DestroyBullet.h"
#include "player/DestroyBulletImpact.h"
#include "player/DestroyScript.h"
#include "player/DestroyShells.h"
#include "player/Explosion.h"
#include "player/ExplosionScript.h"
#include "player/FireEffectParticleScript.h"
#include "player/explosionScript.h"

namespace hg::content {

namespace {

constexpr float bullet_radius = 0.08f;
// Sets the blast's collider and its drawn sphere together, so what is seen stays as large as what
// is touched.
constexpr float blast_radius = 3.0f;
constexpr int blood_drops = 8;

// These colours are shared, so a change shows in several places: brass on bullets and casings,
// soot on impact marks and the door explosion, flame on both other explosions and the fire effect.
const glm::vec4 brass{0.85f, 0.65f, 0.2f, 1.0f};
const glm::vec4 soot{0.15f, 0.15f, 0.15f, 1.0f};
const glm::vec4 flame_colour{1.0f, 0.45f, 0.05f, 0.8f};
const glm::vec4 blood{0.55f, 0.02f, 0.02f, 1.0f};

// Adds a renderer on every call, so it is used once per object. A colour with alpha below 1, such
// as the flame's 0.8, goes through unchanged.
void look(engine::SceneObject& object, engine::MeshRenderer::Shape shape, const glm::vec3& size,
          const glm::vec4& color) {
    auto& mesh = object.add_component<engine::MeshRenderer>();
    mesh.shape = shape;
    mesh.size = size;
    mesh.color = color;
    mesh.casts_shadow = false;
}

// A small body that flies where it is pushed: no gravity, no drag.
engine::SceneObject& flying_body(engine::Engine& engine, const char* name, float radius) {
    auto& object = engine.create_object(name);
    object.add_component<engine::SphereCollider>().radius = radius;
    auto& body = object.add_component<engine::Rigidbody>();
    body.use_gravity = false;
    body.drag = 0.0f;
    body.angular_drag = 0.0f;
    // Added without a force set here, so a freshly built bullet has the component ready but gets
    // no direction or strength from this builder.
    object.add_component<engine::ConstantForce>();
    // Mesh sizes are full widths and the collider takes a radius, hence the doubling: a radius of
    // 0.08 is drawn 0.16 across.
    look(object, engine::MeshRenderer::Shape::Sphere, glm::vec3{2.0f * radius}, brass);
    return object;
}

// Works for any controller with a `bullet_impact` member that can take a template pointer. The
// player's and the enemies' bullets thus differ in controller and name only.
template <class Controller>
engine::SceneObject& build_bullet(engine::Engine& engine, const char* name) {
    auto& object = flying_body(engine, name, bullet_radius);
    // The lookup goes by text, so a misspelt name still compiles and leaves a null impact with a
    // warning in the log. It also calls every accessor, `bullet_template()` included. The builder
    // must therefore run only after its own template has been constructed, since re-entering a
    // static that is still being initialised is undefined behaviour.
    object.add_component<Controller>().bullet_impact = find_template("BulletImpact");
    return object;
}

engine::SceneObject& build_shell(engine::Engine& engine) {
    auto& object = engine.create_object("BulletShell");
    // The collider has the same measures as the mesh below; change both together. Unlike the
    // bullets, this body does not have its gravity switched off here.
    object.add_component<engine::BoxCollider>().size = {0.03f, 0.03f, 0.08f};
    object.add_component<engine::Rigidbody>().mass = 0.5f;
    object.add_component<DestroyShells>();
    look(object, engine::MeshRenderer::Shape::Box, {0.03f, 0.03f, 0.08f}, brass);
    return object;
}

// A handful of drops that burst from where a blow lands.
engine::SceneObject& build_blood_splat(engine::Engine& engine) {
    auto& splat = engine.create_object("BloodSplat");
    // Even drops are 0.2 across and odd ones 0.14, which gives four of each for eight drops. All
    // are children of the splat and get no position here, so they start together at its origin;
    // the script sits on the parent.
    for (int drop = 0; drop < blood_drops; ++drop)
        look(engine.create_object("BloodDrop", &splat), engine::MeshRenderer::Shape::Sphere,
             glm::vec3{drop % 2 == 0 ? 0.2f : 0.14f}, blood);
    splat.add_component<BloodSplatScript>().recycleTime = 1.0f;
    return splat;
}

engine::SceneObject& build_muzzle_sound(engine::Engine& engine) {
    auto& object = engine.create_object("BulletSound");
    object.add_component<engine::AudioSource>().clip = {"GunShot", 0.3f};
    // The object carries nothing but the sound and this timer, so the time-out has to leave the
    // shot enough time to be heard.
    object.add_component<DestroyScript>().timeOut = 1.0f;
    return object;
}

// Dangerous in its first instant only; frozen, so it pushes nothing yet reports every touch.
engine::SceneObject& build_time_bomb_blast(engine::Engine& engine) {
    auto& object = engine.create_object("TimeBombExplosion");
    auto& volume = object.add_component<engine::CapsuleCollider>();
    volume.radius = blast_radius;
    // Twice the radius makes the volume as tall as it is wide: 6 for a radius of 3, the same as
    // the sphere drawn below.
    volume.height = 2.0f * blast_radius;
    auto& body = object.add_component<engine::Rigidbody>();
    body.use_gravity = false;
    body.mass = 1000.0f;
    body.freeze_position = glm::bvec3{true};
    body.freeze_rotation = glm::bvec3{true};
    // The source gets no clip here; the sound is handed to the script instead, in
    // `ExplosionSound`.
    object.add_component<engine::AudioSource>();
    auto& blast = object.add_component<ExplosionScript>();
    // The address stays valid because the accessor returns a static. The reference runs one way,
    // from blast to door explosion, so neither template needs the other while being set up in a
    // circle.
    blast.DoorExplosion = &door_explosion_template();
    blast.ExplosionSound = {"TimeBombExplosion", 2.5f};
    blast.DeathType = 2;
    look(object, engine::MeshRenderer::Shape::Sphere, glm::vec3{2.0f * blast_radius}, flame_colour);
    return object;
}

engine::SceneObject& build_door_explosion(engine::Engine& engine) {
    auto& object = engine.create_object("DoorExplosion");
    // `explosionScript` and the `ExplosionScript` used by the time bomb's blast are two different
    // types, told apart only by the case of the first letter.
    object.add_component<explosionScript>().timeOut = 3.0f;
    look(object, engine::MeshRenderer::Shape::Sphere, glm::vec3{1.5f}, soot);
    return object;
}

engine::SceneObject& build_pooled_explosion(engine::Engine& engine) {
    auto& object = engine.create_object("Explosion");
    auto& burst = object.add_component<Explosion>();
    burst.animationCurve = engine::Ease::InQuad;
    burst.duration = 0.6f;
    // A mesh one unit across makes the object's scale equal to its diameter.
    look(object, engine::MeshRenderer::Shape::Sphere, glm::vec3{1.0f}, flame_colour);
    return object;
}

engine::SceneObject& build_fire_effect(engine::Engine& engine) {
    auto& object = engine.create_object("FireEffect");
    auto& flame = object.add_component<FireEffectParticleScript>();
    flame.recycleTime = 0.8f;
    flame.movementSpeed = 6.0f;
    flame.fireTextures = {"Fire_0", "Fire_1", "Fire_2", "Fire_3"};
    // The list must be filled before this line, as `front()` on an empty one is undefined. The
    // flame so starts on "Fire_0".
    flame.currentMaterial.texture = flame.fireTextures.front();
    look(object, engine::MeshRenderer::Shape::Sphere, glm::vec3{0.4f}, flame_colour);
    return object;
}

engine::SceneObject& build_vehicle_bullet(engine::Engine& engine) {
    auto& object = engine.create_object("VehicleBullet");
    auto& volume = object.add_component<engine::SphereCollider>();
    volume.radius = 0.2f;
    volume.is_trigger = true;
    // A kinematic body is not moved by forces or contacts, and the trigger volume reports touches
    // without blocking. That sets this shot apart from the bullets above, which have a body that
    // can be pushed.
    object.add_component<engine::Rigidbody>().is_kinematic = true;
    auto& shot = object.add_component<Bullet>();
    shot.explosion = &pooled_explosion_template();
    shot.shootDistance = 60.0f;
    shot.shootSpeed = 80.0f;
    look(object, engine::MeshRenderer::Shape::Sphere, glm::vec3{0.4f}, brass);
    return object;
}

}  // namespace

const engine::Template& bullet_template() {
    static const engine::Template made{"Bullet", [](engine::Engine& e) -> engine::SceneObject& {
                                           return build_bullet<BulletController>(e, "Bullet");
                                       }};
    return made;
}

const engine::Template& enemy_bullet_template() {
    static const engine::Template made{"EnemyBullet", [](engine::Engine& e) -> engine::SceneObject& {
                                           return build_bullet<BulletControllerEnemy>(e, "EnemyBullet");
                                       }};
    return made;
}

const engine::Template& bullet_impact_template() {
    static const engine::Template made{
        "BulletImpact", [](engine::Engine& e) -> engine::SceneObject& {
            auto& object = e.create_object("BulletImpact");
            object.add_component<DestroyBulletImpact>();
            look(object, engine::MeshRenderer::Shape::Box, {0.15f, 0.15f, 0.02f}, soot);
            return object;
        }};
    return made;
}

const engine::Template& shell_template() {
    static const engine::Template made{"BulletShell", build_shell};
    return made;
}

// Looks just like the ejected casing of `shell_template()` but has no collider and no rigid body,
// so physics neither moves it nor lets it hit anything.
const engine::Template& pooled_shell_template() {
    static const engine::Template made{
        "PooledShell", [](engine::Engine& e) -> engine::SceneObject& {
            auto& object = e.create_object("PooledShell");
            object.add_component<DestroyBullet>().lifeTime = 1;
            look(object, engine::MeshRenderer::Shape::Box, {0.03f, 0.03f, 0.08f}, brass);
            return object;
        }};
    return made;
}

const engine::Template& muzzle_sound_template() {
    static const engine::Template made{"BulletSound", build_muzzle_sound};
    return made;
}

const engine::Template& time_bomb_blast_template() {
    static const engine::Template made{"TimeBombExplosion", build_time_bomb_blast};
    return made;
}

const engine::Template& door_explosion_template() {
    static const engine::Template made{"DoorExplosion", build_door_explosion};
    return made;
}

const engine::Template& pooled_explosion_template() {
    static const engine::Template made{"Explosion", build_pooled_explosion};
    return made;
}

const engine::Template& blood_splat_template() {
    static const engine::Template made{"BloodSplat", build_blood_splat};
    return made;
}

const engine::Template& fire_effect_template() {
    static const engine::Template made{"FireEffect", build_fire_effect};
    return made;
}

const engine::Template& vehicle_bullet_template() {
    static const engine::Template made{"VehicleBullet", build_vehicle_bullet};
    return made;
}

// Compares the whole name, case included, and returns null after a warning if nothing fits, so
// callers have to expect null. "BulletShell" and "PooledShell" are two entries although their
// meshes match.
const engine::Template* find_template(std::string_view name) {
    // A new template is found by name only once it is listed here. Calling the accessors creates
    // all twelve templates on the first lookup; later lookups just gather the same addresses
    // again.
    const std::array named{
        &bullet_template(),          &enemy_bullet_template(),   &bullet_impact_template(),
        &shell_template(),           &pooled_shell_template(),   &muzzle_sound_template(),
        &time_bomb_blast_template(), &door_explosion_template(), &pooled_explosion_template(),
        &blood_splat_template(),     &fire_effect_template(),    &vehicle_bullet_template()};
    for (const engine::Template* found : named)
        if (found->name == name) return found;
    engine::log::warn("no template is named \"{}\"", name);
    return nullptr;
}

}  // namespace hg::content
