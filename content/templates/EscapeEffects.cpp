/*
 * Supplies ready-made templates for two sorts of scene object: see-through spheres that swell
 * while they stand, one tint for each `Glow`, and a laid box or capsule with a pulsing lamp on
 * top. Each accessor builds its templates on the first call, keeps them in a function-local static
 * and returns a reference, so callers may hold on to the address. The engine comes in later, when
 * a template's lambda runs one of the two builders. No object is destroyed here.
 */
#include "content/templates/EscapeEffects.h"

#include <array>
#include <cstddef>

#include <glm/vec4.hpp>

#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/render/MeshRenderer.h"

namespace hg::content {

namespace {

using Shape = engine::MeshRenderer::Shape;

constexpr float glow_size = 0.9f;
constexpr float glow_growth = 1.8f;
constexpr float glow_seconds = 1.5f;

engine::SceneObject& build_glow(engine::Engine& engine, const char* name, const glm::vec4& colour) {
    auto& glow = engine.create_object(name);
    auto& look = glow.add_component<engine::MeshRenderer>();
    look.shape = Shape::Sphere;
    look.size = glm::vec3{glow_size};
    look.color = colour;
    look.casts_shadow = false;
    // The tween works on the object's scale and leaves `look.size` at 0.9, so 1.8 is a scale to
    // reach, not a width.
    engine.tweens().scale_local(glow, glm::vec3{glow_growth}, glow_seconds);
    return glow;
}

engine::SceneObject& build_laid(engine::Engine& engine, const char* name, Shape shape, const glm::vec3& size,
                                const glm::vec4& colour) {
    auto& laid = engine.create_object(name);
    auto& look = laid.add_component<engine::MeshRenderer>();
    look.shape = shape;
    look.size = size;
    look.color = colour;
    // Lifts the shape by half its height so that its base sits at the object's origin: the bomb,
    // 0.25 high, is raised by 0.125.
    look.offset = {0.0f, size.y / 2.0f, 0.0f};
    auto& lamp = engine.create_object("BlinkingLamp", &laid);
    auto& light = lamp.add_component<engine::MeshRenderer>();
    light.shape = Shape::Sphere;
    light.size = glm::vec3{0.08f};
    light.color = {1.0f, 0.15f, 0.1f, 1.0f};
    // The extra 0.04 is half the lamp's 0.08 size, which rests it on top of the body.
    light.offset = {0.0f, size.y + 0.04f, 0.0f};
    engine.tweens().scale_local(lamp, glm::vec3{1.8f}, 0.25f).ping_pong();
    return laid;
}

engine::Template glow(const char* name, glm::vec4 colour) {
    // The lambda keeps the `name` pointer, not the text, so the string must outlive the template;
    // the literals passed below do.
    return {name, [name, colour](engine::Engine& engine) -> engine::SceneObject& {
                return build_glow(engine, name, colour);
            }};
}

}  // namespace

// In the order of `Glow`.
const engine::Template& glow_template(Glow kind) {
    // The enumerator's value is the index, so `Glow::Key`, value 1, picks the second entry. A new
    // kind needs its entry at the matching position and a larger array size.
    static const std::array<engine::Template, 5> made{glow("HolyEffectComp", {0.3f, 0.85f, 1.0f, 0.45f}),
                                                      glow("HolyEffectKey", {1.0f, 0.85f, 0.25f, 0.45f}),
                                                      glow("HolyEffectCylinder", {0.95f, 0.35f, 0.2f, 0.45f}),
                                                      glow("HolyEffectBomb", {1.0f, 0.55f, 0.15f, 0.45f}),
                                                      glow("HolyEffectLaser", {0.85f, 0.9f, 1.0f, 0.5f})};
    return made[static_cast<std::size_t>(kind)];
}

const engine::Template& laid_bomb_template() {
    static const engine::Template made{"LaidTimeBomb", [](engine::Engine& engine) -> engine::SceneObject& {
                                           return build_laid(engine, "LaidTimeBomb", Shape::Box,
                                                             {0.4f, 0.25f, 0.3f}, {0.2f, 0.2f, 0.2f, 1.0f});
                                       }};
    return made;
}

const engine::Template& laid_gas_template() {
    static const engine::Template made{"LaidGasCylinder", [](engine::Engine& engine) -> engine::SceneObject& {
                                           return build_laid(engine, "LaidGasCylinder", Shape::Capsule,
                                                             {0.35f, 1.0f, 0.35f}, {0.85f, 0.2f, 0.1f, 1.0f});
                                       }};
    return made;
}

}  // namespace hg::content
