/*
 * Turns tables of coloured boxes and spheres into child objects for weapons and outfits. A weapon
 * is looked up by its number and built in metres around its grip. An outfit is a list of pieces in
 * shares of the body, which attach_looks scales by the given height and width, so one table fits
 * bodies of different sizes. Table order is what ties a look to its good, so rows must not be
 * reordered on their own.
 */
#include "content/templates/Equipment.h"

#include <array>
#include <cstddef>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/StoreGoods.h"
#include "engine/render/MeshRenderer.h"

namespace hg::content {

namespace {

using Shape = engine::MeshRenderer::Shape;

// One shape of a look. Sizes and places of the outfits are in shares of the body (x, z of its
// width, y of its height); a weapon's in metres from its grip.
struct Piece {
    Shape shape;
    glm::vec3 size;
    glm::vec3 at;
    glm::vec4 color;
};

// A row that leaves out the head fields gets a zero head_size, and attach_weapon_model takes a
// zero z there to mean no head.
struct WeaponLook {
    const char* name;
    glm::vec3 size;  // the shaft, from the grip along +z
    glm::vec4 color;
    // A head at the far end (the sledgehammer's), or none.
    glm::vec3 head_size{0.0f};
    glm::vec4 head_color{0.0f};
};

// The hand closes this far up the shaft.
constexpr float grip_from_end = 0.1f;

// Row n - 1 holds weapon n, so weapon 7 is the sledgehammer, the one row with a head.
const std::array<WeaponLook, StoreGoods::weapon_count> weapon_looks{{
    {"BatModel", {0.07f, 0.07f, 0.8f}, {0.55f, 0.36f, 0.18f, 1.0f}},
    {"BroomHandleModel", {0.04f, 0.04f, 1.3f}, {0.82f, 0.7f, 0.48f, 1.0f}},
    {"MetalBatModel", {0.08f, 0.08f, 0.85f}, {0.78f, 0.8f, 0.84f, 1.0f}},
    {"WrenchModel", {0.05f, 0.12f, 0.6f}, {0.42f, 0.45f, 0.5f, 1.0f}},
    {"LeadPipeModel", {0.07f, 0.07f, 1.0f}, {0.5f, 0.5f, 0.54f, 1.0f}},
    {"CrowbarModel", {0.05f, 0.05f, 0.9f}, {0.72f, 0.1f, 0.08f, 1.0f}},
    {"SledgehammerModel",
     {0.06f, 0.06f, 1.05f},
     {0.5f, 0.34f, 0.18f, 1.0f},
     {0.16f, 0.3f, 0.16f},
     {0.3f, 0.3f, 0.33f, 1.0f}},
    {"RiotBatonModel", {0.06f, 0.06f, 0.95f}, {0.08f, 0.08f, 0.1f, 1.0f}},
}};

struct OutfitLook {
    const char* name;
    std::vector<Piece> pieces;
};

const glm::vec4 fair_skin{0.88f, 0.7f, 0.56f, 1.0f};
const glm::vec4 dark_skin{0.48f, 0.32f, 0.22f, 1.0f};
const glm::vec4 tan_skin{0.72f, 0.52f, 0.36f, 1.0f};
// The sphere is centred at 0.9 of the height and is 0.19 tall, so it spans 0.805 to 0.995 and the
// top of the head stays just within the body's height.
Piece head_of(glm::vec4 skin) { return {Shape::Sphere, {0.6f, 0.19f, 0.6f}, {0.0f, 0.9f, 0.0f}, skin}; }

// Heads: who the inmate is.
const std::array<OutfitLook, StoreGoods::max_looks>& character_looks() {
    static const std::array<OutfitLook, StoreGoods::max_looks> looks{{
        {"NewArrivalLook", {head_of(fair_skin)}},
        {"BoxerLook",
         {head_of(dark_skin),
          {Shape::Box, {0.64f, 0.035f, 0.64f}, {0.0f, 0.93f, 0.0f}, {0.85f, 0.1f, 0.1f, 1.0f}}}},
        {"OldTimerLook",
         {head_of(fair_skin),
          {Shape::Box, {0.12f, 0.06f, 0.3f}, {0.3f, 0.91f, -0.05f}, {0.85f, 0.85f, 0.85f, 1.0f}},
          {Shape::Box, {0.12f, 0.06f, 0.3f}, {-0.3f, 0.91f, -0.05f}, {0.85f, 0.85f, 0.85f, 1.0f}},
          {Shape::Box, {0.34f, 0.07f, 0.14f}, {0.0f, 0.85f, 0.26f}, {0.9f, 0.9f, 0.9f, 1.0f}}}},
        {"GiantLook",
         {head_of(tan_skin),
          {Shape::Sphere, {0.66f, 0.08f, 0.66f}, {0.0f, 0.96f, 0.0f}, {0.12f, 0.14f, 0.2f, 1.0f}},
          {Shape::Box, {1.25f, 0.08f, 0.7f}, {0.0f, 0.76f, 0.0f}, {0.12f, 0.14f, 0.2f, 1.0f}}}},
    }};
    return looks;
}

// At 1.08 of the width the box stands slightly proud of the shoulders; in height it covers 0.43 to
// 0.77 of the body.
Piece torso(glm::vec4 color) { return {Shape::Box, {1.08f, 0.34f, 0.8f}, {0.0f, 0.6f, 0.0f}, color}; }
// Slightly larger than the torso in x and z (1.1 against 1.08, 0.82 against 0.8), so the stripe
// shows outside the torso instead of sharing its faces. Keep it larger if the torso changes.
Piece stripe(float y) {
    return {Shape::Box, {1.1f, 0.03f, 0.82f}, {0.0f, y, 0.0f}, {0.08f, 0.08f, 0.08f, 1.0f}};
}

// Shirts and suits: what the inmate wears.
const std::array<OutfitLook, StoreGoods::max_looks>& clothes_looks() {
    static const std::array<OutfitLook, StoreGoods::max_looks> looks{{
        {"JumpsuitLook", {torso({0.95f, 0.5f, 0.1f, 1.0f})}},
        {"StripesLook", {torso({0.92f, 0.92f, 0.88f, 1.0f}), stripe(0.5f), stripe(0.6f), stripe(0.7f)}},
        {"DenimLook",
         {torso({0.2f, 0.3f, 0.55f, 1.0f}),
          {Shape::Box, {0.3f, 0.08f, 0.82f}, {0.3f, 0.7f, 0.0f}, {0.14f, 0.2f, 0.4f, 1.0f}}}},
        {"NightShiftLook",
         {torso({0.1f, 0.1f, 0.12f, 1.0f}),
          {Shape::Box, {1.1f, 0.05f, 0.82f}, {0.0f, 0.58f, 0.0f}, {0.55f, 0.55f, 0.6f, 1.0f}}}},
    }};
    return looks;
}

engine::MeshRenderer& add_shape(engine::SceneObject& object, Shape shape, const glm::vec3& size,
                                const glm::vec3& offset, const glm::vec4& color) {
    auto& look = object.add_component<engine::MeshRenderer>();
    look.shape = shape;
    look.size = size;
    look.offset = offset;
    look.color = color;
    return look;
}

// Builds one object per table row with its pieces as children, so switching that single object
// shows or hides the whole look. The result keeps the table's order: index i in the list is row i.
Looks attach_looks(engine::Engine& engine, engine::SceneObject& body, float height, float width,
                   const std::array<OutfitLook, StoreGoods::max_looks>& looks) {
    Looks made;
    for (const OutfitLook& look : looks) {
        auto& worn = engine.create_object(look.name, &body);
        for (const Piece& piece : look.pieces) {
            auto& part = engine.create_object("Piece", &worn);
            // Width scales x and z, height scales y. With a height of 1.8 and a width of 0.5, a
            // head at y 0.9 sits at 1.62 m and its 0.6 share becomes 0.3 m across.
            part.transform().local_position = {piece.at.x * width, piece.at.y * height, piece.at.z * width};
            add_shape(part, piece.shape, {piece.size.x * width, piece.size.y * height, piece.size.z * width},
                      glm::vec3{0.0f}, piece.color);
        }
        worn.set_active(false);
        made.emplace_back(&worn);
    }
    return made;
}

}  // namespace

engine::SceneObject& attach_weapon_model(engine::Engine& engine, engine::SceneObject& holder, int number) {
    // Numbers start at 1. A number of 0 wraps to a huge index and 9 gives index 8; at() throws
    // std::out_of_range for both instead of reading past the table.
    const WeaponLook& look = weapon_looks.at(static_cast<std::size_t>(number - 1));
    auto& model = engine.create_object(look.name, &holder);
    // Moves the box forward so that the grip, not its middle, is at the origin. The bat is 0.8 m
    // long: its middle lies at 0.4 - 0.1 = 0.3, and it spans -0.1 to 0.7.
    const float shaft_middle = look.size.z / 2.0f - grip_from_end;
    add_shape(model, Shape::Box, look.size, {0.0f, 0.0f, shaft_middle}, look.color);
    if (look.head_size.z > 0.0f) {
        auto& head = engine.create_object("Head", &model);
        // Sets the head's far face level with the shaft's end. For the sledgehammer this is 1.05 -
        // 0.1 - 0.08 = 0.87, so the head spans 0.79 to 0.95, where the shaft ends too.
        head.transform().local_position = {0.0f, 0.0f, look.size.z - grip_from_end - look.head_size.z / 2.0f};
        add_shape(head, Shape::Box, look.head_size, glm::vec3{0.0f}, look.head_color);
    }
    // The model is not switched off here, unlike the outfits in attach_looks, so hiding it is left
    // to the caller.
    return model;
}

Outfits attach_outfits(engine::Engine& engine, engine::SceneObject& body, float height, float width) {
    // The braces fill Outfits in member order, characters first and then clothes; both lists have
    // the same type, so swapping them would still compile.
    return {attach_looks(engine, body, height, width, character_looks()),
            attach_looks(engine, body, height, width, clothes_looks())};
}

}  // namespace hg::content
