/*
 * Describes how the partners and the prisoner are put together and hands each out as a template
 * that pairs a name with a build function. A build function creates the root object, adds model,
 * collider and animator, and last gives the behaviour component references to the parts it drives.
 * Both partners share one build function and differ by name alone, while the prisoner has a
 * simpler one. Both kinds use the same body size and the bystander layer.
 */
#include "content/templates/Bystanders.h"

#include <string>

#include <glm/vec4.hpp>

#include "content/anim/CivilianAnimator.h"
#include "content/anim/PrisonerAnimator.h"
#include "content/templates/Layers.h"
#include "enemies/Civilian.h"
#include "enemies/Inmates.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "player/Billboard.h"

namespace hg::content {

namespace {

constexpr float body_radius = 0.35f;
constexpr float body_height = 1.7f;
const glm::vec3 health_bar_at{0.0f, 2.1f, 0.0f};
constexpr float health_bar_length = 0.8f;

// The name serves twice, as the child object's name and as the clip's name, so renaming a sound
// child also changes the clip it asks for.
engine::AudioSource& sound_child(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                                 float length) {
    auto& holder = engine.create_object(name, &parent);
    auto& source = holder.add_component<engine::AudioSource>();
    source.clip = {name, length};
    return source;
}

// The bar faces the camera however she turns and shrinks toward its left end.
engine::SceneObject& health_bar(engine::Engine& engine, engine::SceneObject& person) {
    auto& holder = engine.create_object("HealthBarHolder", &person);
    holder.transform().local_position = health_bar_at;
    holder.add_component<Billboard>();
    auto& bar = engine.create_object("HealthBar", &holder);
    // The bar's origin sits at its left end: the object moves 0.4 m left and the mesh offset below
    // moves the box 0.4 m back, so at full length it spans -0.4 to 0.4. Scaled to half in x, it
    // spans -0.4 to 0 and the left end stays put. Both shifts must stay half of health_bar_length.
    bar.transform().local_position = {-health_bar_length / 2.0f, 0.0f, 0.0f};
    auto& look = bar.add_component<engine::MeshRenderer>();
    look.size = {health_bar_length, 0.08f, 0.02f};
    look.offset = {health_bar_length / 2.0f, 0.0f, 0.0f};
    look.color = {0.2f, 0.9f, 0.3f, 1.0f};
    look.casts_shadow = false;
    return bar;
}

// Her volume meets guards' weapons and laser fences; a kinematic body lets it meet static fences.
void add_body(engine::SceneObject& partner) {
    auto& volume = partner.add_component<engine::CapsuleCollider>();
    volume.is_trigger = true;
    volume.radius = body_radius;
    volume.height = body_height;
    // The centre lies at half the height, 0.85 m, so the capsule reaches from the origin at the
    // feet up to 1.7 m.
    volume.center = {0.0f, body_height / 2.0f, 0.0f};
    bystander_layer.apply_to(volume);
    auto& carrier = partner.add_component<engine::Rigidbody>();
    // Being kinematic, the body is not pushed by forces or contacts, which leaves moving her to
    // the agent.
    carrier.is_kinematic = true;
    carrier.use_gravity = false;
}

engine::SceneObject& build_partner(engine::Engine& engine, const char* name) {
    auto& partner = engine.create_object(name);
    // The name also picks the model, so "Wife" loads "models/Wife"; a new partner name needs a
    // model of the same name.
    partner.add_component<engine::ModelRenderer>().model = std::string{"models/"} + name;
    add_body(partner);
    auto& agent = partner.add_component<engine::NavMeshAgent>();
    agent.speed = 3.0f;
    agent.stopping_distance = 1.5f;
    // A partner on a key level waits until a door opens; her own start switches it on.
    agent.set_enabled(false);
    auto& anim = partner.add_component<engine::Animator>();
    anim.set_controller(civilian_animator());
    auto& civilian = partner.add_component<Civilian>();
    // Agent and animator are created before this point because the Civilian only refers to them;
    // the sounds and the bar are made as they are assigned.
    civilian.self.reset(&agent);
    civilian.anim.reset(&anim);
    civilian.hitSound.reset(&sound_child(engine, partner, "PartnerHit", 0.3f));
    civilian.DeathSound.reset(&sound_child(engine, partner, "PartnerDeath", 1.0f));
    civilian.healthBar.reset(&health_bar(engine, partner));
    return partner;
}

// Unlike a partner, a prisoner gets no agent, rigidbody, sounds or health bar, and its capsule is
// not made a trigger.
engine::SceneObject& build_prisoner(engine::Engine& engine) {
    auto& prisoner = engine.create_object("Prisoner");
    prisoner.add_component<engine::ModelRenderer>().model = "models/Prisoner";
    auto& body = prisoner.add_component<engine::CapsuleCollider>();
    body.radius = body_radius;
    body.height = body_height;
    body.center = {0.0f, body_height / 2.0f, 0.0f};
    bystander_layer.apply_to(body);
    auto& anim = prisoner.add_component<engine::Animator>();
    anim.set_controller(prisoner_animator());
    prisoner.add_component<Inmates>().anim.reset(&anim);
    prisoner.set_active(false);
    return prisoner;
}

}  // namespace

const engine::Template& wife_template() {
    // The template is made on the first call and later calls return the same object, so the
    // reference stays valid until the program ends.
    static const engine::Template made{
        "Wife", [](engine::Engine& engine) -> engine::SceneObject& { return build_partner(engine, "Wife"); }};
    return made;
}

const engine::Template& girlfriend_template() {
    static const engine::Template made{"GirlFriend", [](engine::Engine& engine) -> engine::SceneObject& {
                                           return build_partner(engine, "GirlFriend");
                                       }};
    return made;
}

const engine::Template& prisoner_template() {
    static const engine::Template made{"Prisoner", build_prisoner};
    return made;
}

}  // namespace hg::content
