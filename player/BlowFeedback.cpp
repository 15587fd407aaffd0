/*
 * Starts three effects for one blow: a flash that fades on the victim's model, a push away from
 * the source and a camera shake. The first two are tweens on the victim whose callbacks look up
 * their object again at each step; the third is handed to the CameraShake on the tagged rig. An
 * effect that lacks its model, direction or rig drops out without stopping the others.
 */
#include "player/BlowFeedback.h"

#include <memory>

#include <glm/geometric.hpp>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/animation/RootMotionTarget.h"
#include "engine/render/ModelRenderer.h"
#include "player/CameraShake.h"

namespace hg {

namespace {

constexpr float flash_seconds = 0.15f;
constexpr float brightest_flash = 0.85f;
constexpr float knock_back = 0.25f;
constexpr float knock_back_seconds = 0.15f;
constexpr float shake_strength = 0.06f;
constexpr float shake_seconds = 0.2f;

void flash(engine::SceneObject& victim) {
    auto* look = victim.get_component_in_children<engine::ModelRenderer>();
    if (!look) return;
    // The callback runs in later frames, when the renderer may be gone, so it holds a reference it
    // can test instead of the raw pointer.
    engine::Ref<engine::ModelRenderer> lit{look};
    victim.engine().tweens().value(victim, brightest_flash, 0.0f, flash_seconds, [lit](float white) {
        if (auto* shown = lit.get()) shown->flash = white;
    });
}

// Through the body that carries the victim (his character controller or navigation agent), so
// the push slides along walls instead of through them.
void move_by(engine::SceneObject& victim, const glm::vec3& step) {
    for (engine::RootMotionTarget* body : victim.get_components<engine::RootMotionTarget>()) {
        auto* component = dynamic_cast<engine::Component*>(body);
        // A switched-off body is passed over and the first usable one takes the whole step. The
        // plain translate below serves only victims with no usable body.
        if (component && !component->is_active_and_enabled()) continue;
        body->apply_root_motion(step, glm::quat{1.0f, 0.0f, 0.0f, 0.0f});
        return;
    }
    victim.transform().translate(step);
}

void push_back(engine::SceneObject& victim, const glm::vec3& from) {
    glm::vec3 away = victim.transform().position() - from;
    away.y = 0.0f;
    // A blow from straight above or below leaves no level direction, and normalising a zero vector
    // would give NaN.
    if (glm::length(away) < 1e-4f) return;
    away = glm::normalize(away) * knock_back;
    engine::Ref<engine::SceneObject> pushed{&victim};
    // The tween reports the total share so far, but move_by takes a step, so the share already
    // applied is remembered. Shares of 0.5 and then 0.75 give steps of 0.125 and 0.0625.
    auto done = std::make_shared<float>(0.0f);
    victim.engine()
        .tweens()
        .value(victim, 0.0f, 1.0f, knock_back_seconds,
               [pushed, away, done](float share) {
                   if (auto* body = pushed.get()) move_by(*body, away * (share - *done));
                   *done = share;
               })
        .ease(engine::Ease::OutQuad);
}

void shake_camera(engine::Engine& engine) {
    engine::SceneObject* rig = engine.find_with_tag(Constants::TAGS::T_CAMERA_HOLDER);
    if (auto* shake = rig ? rig->get_component<CameraShake>() : nullptr)
        shake->shake(shake_strength, shake_seconds);
}

}  // namespace

void show_landed_blow(engine::SceneObject& victim, const glm::vec3& from) {
    flash(victim);
    push_back(victim, from);
    shake_camera(victim.engine());
}

}  // namespace hg
