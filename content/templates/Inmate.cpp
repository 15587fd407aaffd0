/*
 * Assembles the whole inmate as one object tree: body, health, animator, weapons, outfits, gun and
 * the props of the sneak kill. `build_inmate` runs the helpers in an order that matters, because
 * later ones read what earlier ones left: weapons look up the character controller, the victim
 * copies the knife reference, and the close camera is handed to the victim. Controller3DExample
 * gathers most of the references. Once an inmate is built, `hand_sneak_kill_the_scene` adds the
 * references that belong to the scene.
 */
#include "content/templates/Inmate.h"

#include <optional>
#include <string>
#include <utility>

#include "content/anim/InmateAnimator.h"
#include "content/templates/Equipment.h"
#include "content/templates/Gun.h"
#include "content/templates/Layers.h"
#include "content/templates/Pickups.h"
#include "content/templates/Projectiles.h"
#include "core/Constants.h"
#include "core/StoreGoods.h"
#include "engine/AudioSource.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "player/AttackAnimationEventReciever.h"
#include "player/Controller3DExample.h"
#include "player/DummyEnemy.h"
#include "player/EquippedOutfit.h"
#include "player/FireController.h"
#include "player/HealthController.h"
#include "player/WeaponCollisionCheck.h"

namespace hg::content {

namespace {

// The weapon boxes start 0.25 ahead of the centre, inside this radius, so they overlap the
// inmate's own shape.
constexpr float body_radius = 0.4f;
constexpr float body_height = 1.8f;
// A fist or a held weapon reaches this box ahead of the chest; a kick the one ahead of the knee.
const glm::vec3 hand_reach_at{0.0f, 1.2f, 0.65f};
const glm::vec3 hand_reach{0.5f, 0.5f, 0.8f};
// A held weapon's reach starts at the front of the chest; its grip sits in the right hand.
const float chest_front = hand_reach_at.z - hand_reach.z / 2.0f;
// Measured from the weapon object, which itself sits at `hand_reach_at`: the grip ends up at 0.3,
// 1.1, 0.1 in the inmate's space.
const glm::vec3 grip_in_hand{0.3f, -0.1f, -0.55f};
const glm::vec3 leg_reach_at{0.0f, 0.5f, 0.7f};
const glm::vec3 leg_reach{0.4f, 0.4f, 0.9f};
const glm::vec3 knife_at{0.3f, 1.1f, 0.4f};
// The victim stands with his back to the inmate, one pace ahead.
const glm::vec3 victim_at{0.0f, 0.0f, 0.9f};
// Stands to the side, slightly behind the inmate, and aims between him at z 0 and the victim at z
// 0.9.
const glm::vec3 sneak_camera_at{3.2f, 2.3f, -0.6f};
const glm::vec3 sneak_camera_looks_at{0.0f, 0.9f, 0.6f};

// The name serves twice, as the child object's name and as the name of the clip it plays.
engine::AudioSource& sound_child(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                                 float length) {
    auto& holder = engine.create_object(name, &parent);
    auto& source = holder.add_component<engine::AudioSource>();
    source.clip = {name, length};
    return source;
}

WeaponCollisionCheck& weapon_child(engine::Engine& engine, engine::SceneObject& inmate,
                                   const std::string& name, const glm::vec3& at, const glm::vec3& reach) {
    auto& weapon = engine.create_object(name, &inmate);
    weapon.transform().local_position = at;
    auto& box = weapon.add_component<engine::BoxCollider>();
    box.is_trigger = true;
    box.size = reach;
    inmate_weapon_layer.apply_to(box);
    // The box starts switched off, so a weapon that is merely present strikes nothing until its
    // collider is enabled.
    box.set_enabled(false);
    // A moving trigger: static triggers never meet static bodies.
    auto& carrier = weapon.add_component<engine::Rigidbody>();
    carrier.is_kinematic = true;
    carrier.use_gravity = false;
    auto& check = weapon.add_component<WeaponCollisionCheck>();
    // The character controller must already be on the inmate, so `add_body` has to run before any
    // weapon is made. It tells the check which collider belongs to the wielder.
    check.self.reset(inmate.get_component<engine::CharacterController>());
    check.bloodSplat = &blood_splat_template();
    check.isPlayer = true;
    return check;
}

// A hand weapon deals its good's damage as far ahead as its good reaches; without the store's
// goods every blow is the fixed melee hit at a fist's reach.
void arm_hand_weapon(engine::Engine& engine, WeaponCollisionCheck& weapon, int number,
                     const StoreGoods* goods) {
    attach_weapon_model(engine, weapon.object(), number).transform().local_position = grip_in_hand;
    const StoreGood* good = goods ? goods->find(StoreGood::Kind::Weapon, number) : nullptr;
    // The model is already attached by now, so a weapon with no matching good still shows; it just
    // keeps the box from `weapon_child` and its default `store_damage`.
    if (!good) return;
    weapon.store_damage = good->damage;
    auto& reach = *weapon.object().get_component<engine::BoxCollider>();
    reach.size.z = good->reach;
    // Keeps the near face at `chest_front` however long the box is, so extra reach grows forward
    // only. The centre is relative to the weapon object, hence the subtraction. With a reach of
    // 1.2 it is 0.25 + 0.6 - 0.65 = 0.2, and the box spans 0.25 to 1.45 ahead of the inmate.
    reach.center.z = chest_front + good->reach / 2.0f - hand_reach_at.z;
}

void add_outfits(engine::Engine& engine, engine::SceneObject& inmate) {
    auto& dressed = inmate.add_component<EquippedOutfit>();
    // Passes the body's height and its full width, twice the radius or 0.8, so the outfits are
    // given the same measures as the collision shape.
    auto outfits = attach_outfits(engine, inmate, body_height, 2.0f * body_radius);
    dressed.Character = std::move(outfits.characters);
    dressed.Skins = std::move(outfits.clothes);
}

void add_body(engine::SceneObject& inmate) {
    auto& shape = inmate.add_component<engine::CharacterController>();
    shape.radius = body_radius;
    shape.height = body_height;
    // Half the height up, which puts the bottom of the shape, and so the feet, at the object's
    // origin.
    shape.center = {0.0f, body_height / 2.0f, 0.0f};
    inmate_layer.apply_to(shape);
    inmate.add_component<engine::ModelRenderer>().model = "models/Inmate";
}

void add_health(engine::SceneObject& inmate) {
    inmate.add_component<engine::AudioSource>();
    auto& health = inmate.add_component<HealthController>();
    health.characterType = HealthController::ObjectType::PLAYER;
    health.hitSound = {"InmateHit", 0.3f};
    health.hitVoice = {"InmateHitVoice", 0.4f};
    health.DeathSound = {"InmateDeath", 1.0f};
    health.attackSound = {"InmateAttack", 0.3f};
    health.footsteps = {"InmateFootstep", 0.3f};
}

// The stand-in that plays the special sneak kill just ahead of the inmate, dressed as a guard,
// while the real guard is taken away; hidden until the kill.
void add_sneak_kill_victim(engine::Engine& engine, engine::SceneObject& inmate,
                           Controller3DExample& controller) {
    auto& victim = engine.create_object("DummyEnemy", &inmate);
    victim.transform().local_position = victim_at;
    victim.add_component<engine::ModelRenderer>().model = "models/GuardPunch";
    auto& anim = victim.add_component<engine::Animator>();
    anim.set_controller(sneak_victim_animator());
    auto& dummy = victim.add_component<DummyEnemy>();
    dummy.EnemyAnimtor.reset(&anim);
    dummy.AttackNo = DummyEnemy::special_kill;
    // Takes over the controller's knife reference as it stands now, so the knife must be created
    // and stored in the controller before this helper runs.
    dummy.knife = controller.knife;
    dummy.baseBat = &base_bat_template();
    dummy.key = &key_template();
    dummy.cashBonus = &cash_bonus_template();
    victim.set_active(false);
    controller.DummyEnemy1.reset(&victim);
    controller.dummyEnemyAnim1.reset(&anim);
}

// A close view from the inmate's side onto the kill; the scene's own camera steps aside for it.
void add_sneak_kill_camera(engine::Engine& engine, engine::SceneObject& inmate,
                           Controller3DExample& controller) {
    auto& view = engine.create_object("SpecialSneakCamera", &inmate);
    view.transform().local_position = sneak_camera_at;
    // The direction depends on where the camera stands, so the position has to be set first.
    view.transform().look_at(sneak_camera_looks_at);
    view.add_component<engine::Camera>();
    view.set_active(false);
    controller.SpecialSneakCamera.reset(&view);
    if (auto* victim = controller.DummyEnemy1.get())
        victim->get_component<DummyEnemy>()->SpecialSneakCamera.reset(&view);
}

engine::SceneObject& build_inmate(engine::Engine& engine) {
    auto& inmate = engine.create_object("Inmate");
    inmate.set_tag(Constants::BRASK_TAG_PLAYER);
    add_body(inmate);
    add_health(inmate);
    auto& anim = inmate.add_component<engine::Animator>();
    anim.set_controller(inmate_animator());
    anim.apply_root_motion = true;

    auto& receiver = inmate.add_component<AttackAnimationEventReciever>();
    receiver.isPlayer = true;
    receiver.swingSound.reset(&sound_child(engine, inmate, "SwingSound", 0.4f));
    receiver.PunchSound.reset(&sound_child(engine, inmate, "PunchSound", 0.3f));

    auto& controller = inmate.add_component<Controller3DExample>();
    controller.playerAnim.reset(&anim);
    // Loaded once for all hand weapons. When no goods can be had the optional is empty, and
    // `arm_hand_weapon` gets a null pointer and falls back to the fixed reach.
    const std::optional<StoreGoods> goods = StoreGoods::load(engine.assets());
    // Store numbers start at 1 but the list at 0, so item 1 lands in `weapons[0]`. Appending in
    // number order is what keeps the two in step.
    for (int item = 1; item <= inmate_hand_weapons; ++item) {
        auto& weapon =
            weapon_child(engine, inmate, "HandWeapon" + std::to_string(item), hand_reach_at, hand_reach);
        arm_hand_weapon(engine, weapon, item, goods ? &*goods : nullptr);
        weapon.object().set_active(false);
        controller.weapons.emplace_back(&weapon);
    }
    add_outfits(engine, inmate);
    // Unlike the hand weapons, the leg stays active, is not in `controller.weapons` and takes no
    // damage or reach from the store; only its disabled box keeps it from striking.
    receiver.LegWeapon.reset(&weapon_child(engine, inmate, "Leg", leg_reach_at, leg_reach));

    auto& knife = engine.create_object("Knife", &inmate);
    knife.transform().local_position = knife_at;
    knife.set_active(false);
    controller.knife.reset(&knife);
    controller.bloodSplat = &blood_splat_template();

    add_sneak_kill_victim(engine, inmate, controller);
    add_sneak_kill_camera(engine, inmate, controller);

    // The holder keeps its default place under the inmate, so the gun's own offset counts from the
    // inmate's feet. Only the gun is hidden; the holder stays active, so showing the gun takes a
    // single switch.
    auto& gun_holder = engine.create_object("GunHolder", &inmate);
    engine::SceneObject& gun = attach_gun(engine, gun_holder);
    controller.Gun.reset(&gun);
    controller.fireControl.reset(gun.get_component<FireController>());
    return inmate;
}

}  // namespace

const engine::Template& inmate_template() {
    static const engine::Template made{"Inmate", build_inmate};
    return made;
}

void hand_sneak_kill_the_scene(engine::SceneObject& inmate, engine::SceneObject* camera,
                               engine::SceneObject* hud_items) {
    auto* controller = inmate.get_component<Controller3DExample>();
    if (!controller) return;
    controller->NormalCamera = camera;
    if (auto* victim = controller->DummyEnemy1.get()) {
        auto& stand_in = *victim->get_component<DummyEnemy>();
        stand_in.NormalCamera = camera;
        stand_in.HudItems = hud_items;
    }
}

}  // namespace hg::content
