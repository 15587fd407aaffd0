#include "content/templates/Guards.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "content/anim/GuardAnimator.h"
#include "content/templates/Gun.h"
#include "content/templates/Layers.h"
#include "content/templates/Projectiles.h"
#include "core/Constants.h"
#include "enemies/AIController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyPetrol.h"
#include "enemies/PlayerDetection.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/VisionCone.h"
#include "hud/MoveToIdlePosition.h"
#include "hud/SavePosition.h"
#include "player/AttackAnimationEventReciever.h"
#include "player/Billboard.h"
#include "player/FireController.h"
#include "player/HealthController.h"
#include "player/SpecialSneakAttack.h"
#include "player/WeaponCollisionCheck.h"
#include "player/bloodSpillScript.h"

namespace hg::content {

namespace {

using Kind = AIController::animationType;
using Shape = engine::MeshRenderer::Shape;

constexpr float body_radius = 0.35f;
constexpr float body_height = 1.8f;
// Patrol pace; a chase drives the agent faster.
constexpr float patrol_speed = 1.5f;
// Where a chasing guard halts: within its attack threshold, out of the player's body.
constexpr float stopping_distance = 1.1f;
constexpr float attack_threshold = 2.0f;
// A gun guard opens fire from here as it closes in.
constexpr float shooting_threshold = 7.0f;
constexpr float sneak_threshold = 3.0f;
// Close enough to hear, sneaking or not: ahead and at the sides of the guard, but short of the
// take-down zone on his back, so a sneaking inmate there stays unheard.
constexpr float hearing_radius = 1.0f;
const glm::vec3 hearing_at{0.0f, 0.9f, 0.5f};
// Ahead of the guard, where an upright player is noticed.
constexpr float detection_radius = 3.0f;
constexpr float detection_ahead = 3.0f;
const glm::vec3 detection_at{0.0f, 0.9f, detection_ahead};
const glm::vec3 eye_at{0.0f, 1.6f, 0.3f};
// The weapon reaches from the chest to just past the stopping distance.
const glm::vec3 weapon_at{0.0f, 1.1f, 0.75f};
const glm::vec3 weapon_reach{0.5f, 0.6f, 0.9f};
const glm::vec3 gun_at{0.25f, 1.2f, 0.6f};
constexpr float cone_angle = 60.0f;
const glm::vec4 calm_cone{0.2f, 0.9f, 0.3f, 0.3f};
// The cone reaches as far as the guard notices the inmate.
constexpr float cone_range = detection_ahead + detection_radius;
constexpr float nearest_sight = 1.0f;
constexpr float guard_bullet_speed = 20.0f;
constexpr float guard_gun_ammo = 30.0f;
// Each guard bullet hurts for 10: at the player's rate one burst would empty a full health bar.
constexpr float guard_gun_fire_rate = 0.45f;
// The health bar floats over the head, facing the camera; the guard's health shortens it toward
// its left end, and it is gone when he is.
constexpr float health_bar_height = 2.35f;
constexpr float health_bar_length = 0.8f;
const glm::vec3 health_bar_size{health_bar_length, 0.11f, 0.03f};
const glm::vec4 health_bar_color{0.9f, 0.12f, 0.1f, 1.0f};
// A dark plate behind the bar shows how much health is lost; the billboard's +z points away
// from the camera.
const glm::vec3 health_back_size{health_bar_length + 0.06f, 0.17f, 0.02f};
const glm::vec3 health_back_at{0.0f, 0.0f, 0.03f};
const glm::vec4 health_back_color{0.08f, 0.08f, 0.1f, 1.0f};

// The model's uniform and what its hand holds tell the attack style apart; a smart guard's
// red cap and armbands mark him out.
struct KindLook {
    Kind kind;
    const char* name;
    const char* model;
};

constexpr std::size_t kind_count = 5;

const std::array<KindLook, kind_count>& kind_looks() {
    static const std::array<KindLook, kind_count> looks{{
        {Kind::punch, "Puncher", "GuardPunch"},
        {Kind::stick, "BatonGuard", "GuardStick"},
        {Kind::taser, "TaserGuard", "GuardTaser"},
        {Kind::random, "Brawler", "GuardRandom"},
        {Kind::gun, "Gunner", "GuardGun"},
    }};
    return looks;
}

struct GuardKind {
    KindLook look;
    bool smart;
    bool riot;
};

engine::MeshRenderer& add_look(engine::SceneObject& object, Shape shape, const glm::vec3& size,
                               const glm::vec4& color, const glm::vec3& offset = {}) {
    auto& look = object.add_component<engine::MeshRenderer>();
    look.shape = shape;
    look.size = size;
    look.color = color;
    look.offset = offset;
    return look;
}

engine::SceneObject& child(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                           const glm::vec3& at = {}) {
    auto& made = engine.create_object(name, &parent);
    made.transform().local_position = at;
    return made;
}

void add_model(engine::SceneObject& guard, const GuardKind& kind) {
    guard.add_component<engine::ModelRenderer>().model =
        std::string{"models/"} + (kind.smart ? "Smart" : "") + kind.look.model;
}

engine::CapsuleCollider& add_body(engine::SceneObject& guard, const GuardKind& kind) {
    auto& body = guard.add_component<engine::CapsuleCollider>();
    body.radius = body_radius;
    body.height = body_height;
    body.center = {0.0f, body_height / 2.0f, 0.0f};
    guard_layer.apply_to(body);
    add_model(guard, kind);
    return body;
}

void add_agent(engine::SceneObject& guard) {
    auto& agent = guard.add_component<engine::NavMeshAgent>();
    agent.speed = patrol_speed;
    agent.angular_speed = 360.0f;
    agent.stopping_distance = stopping_distance;
}

void add_health_bar(engine::Engine& engine, engine::SceneObject& guard, HealthController& health) {
    auto& bar = child(engine, guard, "HealthBarHolder", {0.0f, health_bar_height, 0.0f});
    bar.add_component<Billboard>();
    add_look(child(engine, bar, "HealthBarBack", health_back_at), Shape::Box, health_back_size,
             health_back_color)
        .casts_shadow = false;
    auto& fill = child(engine, bar, "HealthBar", {-health_bar_length / 2.0f, 0.0f, 0.0f});
    add_look(fill, Shape::Box, health_bar_size, health_bar_color, {health_bar_length / 2.0f, 0.0f, 0.0f})
        .casts_shadow = false;
    health.healthBar.reset(&fill);
    health.healthBarFrame.reset(&bar);
}

void add_health(engine::Engine& engine, engine::SceneObject& guard) {
    guard.add_component<engine::AudioSource>();
    auto& health = guard.add_component<HealthController>();
    health.characterType = HealthController::ObjectType::ENEMY;
    health.canGiveBonus = true;
    health.hitSound = {"GuardHit", 0.3f};
    health.hitVoice = {"GuardHitVoice", 0.4f};
    health.DeathSound = {"GuardDeath", 1.0f};
    health.attackSound = {"GuardAttack", 0.3f};
    health.footsteps = {"GuardFootstep", 0.3f};
    add_health_bar(engine, guard, health);
}

WeaponCollisionCheck& add_weapon(engine::Engine& engine, engine::SceneObject& guard,
                                 engine::CapsuleCollider& body) {
    auto& weapon = child(engine, guard, "Weapon", weapon_at);
    // The tag is how a partner in the way knows she was struck.
    weapon.set_tag(Constants::BRASK_TAG_ENEMY_WEAPON);
    auto& reach = weapon.add_component<engine::BoxCollider>();
    reach.is_trigger = true;
    reach.size = weapon_reach;
    guard_weapon_layer.apply_to(reach);
    reach.set_enabled(false);
    // A moving trigger: static triggers never meet static bodies.
    auto& carrier = weapon.add_component<engine::Rigidbody>();
    carrier.is_kinematic = true;
    carrier.use_gravity = false;
    auto& check = weapon.add_component<WeaponCollisionCheck>();
    check.self.reset(&body);
    check.bloodSplat = &blood_splat_template();
    return check;
}

void add_weapon_events(engine::Engine& engine, engine::SceneObject& guard, WeaponCollisionCheck& weapon) {
    auto& receiver = guard.add_component<AttackAnimationEventReciever>();
    receiver.isPlayer = false;
    receiver.weapon.reset(&weapon);
    auto& swing = child(engine, guard, "SwingSound").add_component<engine::AudioSource>();
    swing.clip = {"GuardSwing", 0.4f};
    receiver.swingSound.reset(&swing);
}

void add_trigger_sphere(engine::SceneObject& holder, float radius, const glm::vec3& center = {}) {
    auto& sphere = holder.add_component<engine::SphereCollider>();
    sphere.is_trigger = true;
    sphere.radius = radius;
    sphere.center = center;
    guard_senses_layer.apply_to(sphere);
}

void add_volumes(engine::Engine& engine, engine::SceneObject& guard, const GuardKind& kind) {
    guard.add_component<EnemyPetrol>();
    auto& hearing = child(engine, guard, "PetrolVolume");
    add_trigger_sphere(hearing, hearing_radius, hearing_at);
    hearing.add_component<EnemyPetrol::Volume>();
    auto& detection = child(engine, guard, "PlayerDetection");
    add_trigger_sphere(detection, detection_radius, detection_at);
    detection.add_component<PlayerDetection>();
    if (!kind.riot) return;
    auto& sneak_zone = child(engine, guard, "SpecialSneakAttack");
    // Its own start sets the zone's place and size.
    add_trigger_sphere(sneak_zone, 0.9f);
    sneak_zone.add_component<SpecialSneakAttack>();
}

void add_sight(engine::Engine& engine, engine::SceneObject& guard, AIController& ai) {
    auto& eye = child(engine, guard, "RayCastPosition", eye_at);
    ai.RayCastPositions.emplace_back(&eye);
    auto& sight = child(engine, guard, "lineofsight", {0.0f, 0.05f, 0.0f});
    auto& cone = sight.add_component<engine::VisionCone>();
    cone.angle = cone_angle;
    cone.range = cone_range;
    cone.color = calm_cone;
    cone.eye.reset(&eye);
    cone.seer.reset(&guard);
    ai.lineofsight.reset(&sight);
    ai.minimumDistance = nearest_sight;
}

void add_blood_pool(engine::Engine& engine, engine::SceneObject& guard) {
    auto& pool = child(engine, guard, "BloodPool", {0.0f, 0.01f, 0.0f});
    add_look(pool, Shape::Plane, {2.0f, 1.0f, 2.0f}, {0.45f, 0.02f, 0.02f, 1.0f}).casts_shadow = false;
    pool.add_component<bloodSpillScript>().bloodSpill.reset(&pool);
}

void add_gun(engine::Engine& engine, engine::SceneObject& guard, AIController& ai) {
    engine::SceneObject& gun = engine.instantiate(gun_template(), {}, glm::quat{1, 0, 0, 0}, &guard);
    gun.transform().local_position = gun_at;
    gun.transform().local_rotation = glm::quat{1, 0, 0, 0};
    // The model holds its own pistol.
    gun.get_component<engine::MeshRenderer>()->set_enabled(false);
    auto& fire = *gun.get_component<FireController>();
    fire.rocketConstant = &enemy_bullet_template();
    fire.bulletSpeed = guard_bullet_speed;
    fire.ammoCount = guard_gun_ammo;
    fire.gunFireRate = guard_gun_fire_rate;
    fire.aiControl.reset(&ai);
    ai.fireController.reset(&fire);
}

// The guard's own swing passes through its own volumes.
void spare_own_volumes(engine::Engine& engine, engine::SceneObject& guard,
                       const WeaponCollisionCheck& weapon) {
    const auto* reach = weapon.object().get_component<engine::BoxCollider>();
    for (const engine::Collider* volume : guard.get_components_in_children<engine::Collider>(true))
        if (volume->is_trigger && volume != reach) engine.physics().ignore_collision(*reach, *volume);
}

AIController& add_brain(engine::SceneObject& guard, const GuardKind& kind, engine::Animator& anim) {
    auto& ai = guard.add_component<AIController>();
    ai.Anim.reset(&anim);
    ai.type = kind.look.kind;
    ai.SmartEnemy = kind.smart;
    ai.isNormalEnemy = !kind.smart;
    ai.AttackThreshold = kind.look.kind == Kind::gun ? shooting_threshold : attack_threshold;
    ai.SneakThreshHold = sneak_threshold;
    ai.PrimaryTarget_Tag = Constants::BRASK_TAG_PLAYER;
    ai.isNeedToChase = !kind.riot;
    return ai;
}

engine::SceneObject& build_guard(engine::Engine& engine, const GuardKind& kind) {
    auto& guard = engine.create_object(std::string{kind.smart ? "Smart" : ""} + kind.look.name);
    guard.set_tag(Constants::BRASK_TAG_ENEMY);
    engine::CapsuleCollider& body = add_body(guard, kind);
    add_agent(guard);
    auto& anim = guard.add_component<engine::Animator>();
    anim.set_controller(guard_animator());
    add_health(engine, guard);
    WeaponCollisionCheck& weapon = add_weapon(engine, guard, body);
    add_weapon_events(engine, guard, weapon);
    AIController& ai = add_brain(guard, kind, anim);
    guard.add_component<SavePosition>();
    guard.add_component<EnemyController>();
    add_volumes(engine, guard, kind);
    // An office guard can be bribed; the bribe wakes his walk to the quiet spot.
    if (!kind.riot) guard.add_component<MoveToIdlePosition>().set_enabled(false);
    add_sight(engine, guard, ai);
    add_blood_pool(engine, guard);
    if (kind.look.kind == Kind::gun) add_gun(engine, guard, ai);
    spare_own_volumes(engine, guard, weapon);
    return guard;
}

using TemplateList = std::vector<const engine::Template*>;

// Normal guards first, then smart ones, in the attack-style order of the table above.
TemplateList make_templates(bool riot) {
    static std::vector<std::unique_ptr<engine::Template>> kept;
    TemplateList made;
    for (bool smart : {false, true}) {
        for (const KindLook& look : kind_looks()) {
            const GuardKind kind{look, smart, riot};
            kept.push_back(std::make_unique<engine::Template>(
                engine::Template{std::string{riot ? "Riot" : ""} + (smart ? "Smart" : "") + look.name,
                                 [kind](engine::Engine& engine) -> engine::SceneObject& {
                                     return build_guard(engine, kind);
                                 }}));
            made.push_back(kept.back().get());
        }
    }
    return made;
}

}  // namespace

const std::vector<const engine::Template*>& guard_templates() {
    static const TemplateList made = make_templates(false);
    return made;
}

const std::vector<const engine::Template*>& riot_guard_templates() {
    static const TemplateList made = make_templates(true);
    return made;
}

}  // namespace hg::content
