/*
 * Builds a standing target that is tagged as an enemy but has the furniture kind in its health
 * controller. One pair of measures shapes both the collider and the drawn capsule, so what is hit
 * matches what is seen.
 */
#include "content/templates/TrainingDummy.h"

#include "core/Constants.h"
#include "engine/AudioSource.h"
#include "engine/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "player/HealthController.h"

namespace hg::content {

namespace {

constexpr float radius = 0.35f;
constexpr float height = 1.8f;

engine::SceneObject& build_training_dummy(engine::Engine& engine) {
    auto& dummy = engine.create_object("TrainingDummy");
    dummy.set_tag(Constants::BRASK_TAG_ENEMY);
    auto& body = dummy.add_component<engine::CapsuleCollider>();
    body.radius = radius;
    body.height = height;
    // Half the height, 0.9, puts the capsule from 0 to 1.8 above the origin; the drawn shape needs
    // the same offset.
    body.center = {0.0f, height / 2.0f, 0.0f};
    auto& look = dummy.add_component<engine::MeshRenderer>();
    look.shape = engine::MeshRenderer::Shape::Capsule;
    look.size = {2.0f * radius, height, 2.0f * radius};
    look.offset = {0.0f, height / 2.0f, 0.0f};
    look.color = {0.75f, 0.6f, 0.35f, 1.0f};
    dummy.add_component<engine::AudioSource>();
    auto& health = dummy.add_component<HealthController>();
    health.health = training_dummy_health;
    health.characterType = HealthController::ObjectType::FURNITURE;
    health.hitSound = {"DummyHit", 0.3f};
    return dummy;
}

}  // namespace

const engine::Template& training_dummy_template() {
    // Made on the first call and kept, so later calls return the same address.
    static const engine::Template made{"TrainingDummy", build_training_dummy};
    return made;
}

}  // namespace hg::content
