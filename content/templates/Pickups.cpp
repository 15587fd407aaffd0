/*
 * Builds the drops lying in a level and the gear with which the inmate takes them up. One shared
 * builder turns a short description into an object with a bonus kind, a trigger sphere and a
 * coloured mesh. The accessor of each kind supplies its own description and wraps the builder in a
 * template that is made on the first call and lives until the program ends, so callers may keep
 * its address. The inmate's gear goes straight onto an existing object instead of through a
 * template.
 */
#include "content/templates/Pickups.h"

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "enemies/BonusPickup.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text3D.h"
#include "player/Bonus.h"

namespace hg::content {

namespace {

// Cash alone gets a tag. It is a separate string from the equal template and object names, so
// renaming those leaves the tag as it is, and changing this one breaks whatever looks for cash by
// tag.
const std::string cash_tag = "CashBonus";
constexpr float pickup_reach = 0.6f;
// The amount text rests about 2.2 m above the inmate's feet and rises a little from there.
constexpr float cash_text_holder_scale = 0.0004f;

// The accessors below fill this by position in braces, so reordering the fields changes what each
// of their values means. `name` is only a borrowed pointer; the string literals passed in outlive
// every use.
struct PickupLook {
    const char* name;
    Bonus::BonusType type;
    engine::MeshRenderer::Shape shape;
    glm::vec3 size;
    glm::vec4 color;
};

// Does what all drops share and leaves tagging to the caller. `look` is read only during the call,
// so a temporary built in the argument list is enough.
engine::SceneObject& build_pickup(engine::Engine& engine, const PickupLook& look) {
    auto& pickup = engine.create_object(look.name);
    auto& bonus = pickup.add_component<Bonus>();
    bonus.bonusType = look.type;
    auto& reach = pickup.add_component<engine::SphereCollider>();
    reach.is_trigger = true;
    reach.radius = pickup_reach;
    // Raised by its own radius, the sphere rests on the object's origin: with 0.6 it spans heights
    // 0 to 1.2. Its size is the same for every drop, however small the mesh.
    reach.center = {0.0f, pickup_reach, 0.0f};
    auto& shape = pickup.add_component<engine::MeshRenderer>();
    shape.shape = look.shape;
    shape.size = look.size;
    shape.color = look.color;
    // Half the height puts the mesh's underside at the origin, and 0.1 more lets it float: cash,
    // 0.15 tall, is centred at 0.175, and the health box, 0.4 tall, at 0.3.
    shape.offset = {0.0f, look.size.y / 2.0f + 0.1f, 0.0f};
    return pickup;
}

using Shape = engine::MeshRenderer::Shape;

}  // namespace

// A green banknote bundle.
const engine::Template& cash_bonus_template() {
    // The lambda captures nothing, so it can be run long after this call has returned. The static
    // itself is initialised once, even if several threads arrive together.
    static const engine::Template made{"CashBonus", [](engine::Engine& engine) -> engine::SceneObject& {
                                           auto& cash = build_pickup(engine, {"CashBonus",
                                                                              Bonus::BonusType::CASH,
                                                                              Shape::Box,
                                                                              {0.5f, 0.15f, 0.3f},
                                                                              {0.2f, 0.75f, 0.25f, 1.0f}});
                                           cash.set_tag(cash_tag);
                                           return cash;
                                       }};
    return made;
}

// A red medical box.
const engine::Template& health_bonus_template() {
    static const engine::Template made{"HealthBonus", [](engine::Engine& engine) -> engine::SceneObject& {
                                           return build_pickup(engine, {"HealthBonus",
                                                                        Bonus::BonusType::HEALTH,
                                                                        Shape::Box,
                                                                        {0.4f, 0.4f, 0.4f},
                                                                        {0.9f, 0.15f, 0.15f, 1.0f}});
                                       }};
    return made;
}

// A blue clock face.
const engine::Template& time_bonus_template() {
    static const engine::Template made{"TimeBonus", [](engine::Engine& engine) -> engine::SceneObject& {
                                           return build_pickup(engine, {"TimeBonus",
                                                                        Bonus::BonusType::TIME,
                                                                        Shape::Sphere,
                                                                        {0.45f, 0.45f, 0.45f},
                                                                        {0.2f, 0.45f, 0.95f, 1.0f}});
                                       }};
    return made;
}

// A long brown bat lying on the floor.
const engine::Template& base_bat_template() {
    static const engine::Template made{"BaseBat", [](engine::Engine& engine) -> engine::SceneObject& {
                                           return build_pickup(engine, {"BaseBat",
                                                                        Bonus::BonusType::BASEBAT,
                                                                        Shape::Capsule,
                                                                        {0.12f, 0.9f, 0.12f},
                                                                        {0.55f, 0.35f, 0.15f, 1.0f}});
                                       }};
    return made;
}

// A small gold key.
const engine::Template& key_template() {
    static const engine::Template made{
        "Key", [](engine::Engine& engine) -> engine::SceneObject& {
            return build_pickup(
                engine,
                {"Key", Bonus::BonusType::KEY, Shape::Box, {0.3f, 0.08f, 0.12f}, {0.95f, 0.8f, 0.2f, 1.0f}});
        }};
    return made;
}

// Meant for one call per inmate, as each call adds another component and another set of children.
// Sound and text hang under the inmate and so move with him.
void add_bonus_pickup(engine::Engine& engine, engine::SceneObject& inmate) {
    auto& pickup = inmate.add_component<BonusPickup>();
    auto& sound = engine.create_object("CollectSound", &inmate);
    auto& collect = sound.add_component<engine::AudioSource>();
    collect.clip = {"CollectSound", 0.3f};
    pickup.CollectSound.reset(&collect);
    auto& holder = engine.create_object("CashTextHolder", &inmate);
    holder.transform().local_scale = glm::vec3{cash_text_holder_scale};
    auto& label = engine.create_object("CashText", &holder);
    // This position is in the holder's shrunken space: at a scale of 0.0004, a height of 2.2 m is
    // about 5500 local units. Changing the scale therefore moves the text as well as resizing it.
    label.transform().local_position = BonusPickup::cash_text_rest;
    auto& text = label.add_component<engine::Text3D>();
    text.color = {0.3f, 1.0f, 0.4f, 1.0f};
    // Only the label is switched off. The holder stays active, so activating the label alone is
    // enough to show the text.
    label.set_active(false);
    pickup.CashText.reset(&text);
}

}  // namespace hg::content
