#include "content/templates/LevelObjects.h"

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "content/templates/Bystanders.h"
#include "content/templates/Pickups.h"
#include "core/Constants.h"
#include "core/HintDesc.h"
#include "enemies/Civilian.h"
#include "enemies/EnemySpawnManager.h"
#include "enemies/KillBonusManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text3D.h"
#include "hud/ReviveCollisionCheck.h"

namespace hg::content {

namespace {

using Shape = engine::MeshRenderer::Shape;
using Pool = std::vector<engine::Ref<engine::SceneObject>>;

// How a kind of level object looks and whether it blocks the way or only senses who enters.
struct Look {
    const char* name;
    Shape shape;
    glm::vec3 size;
    glm::vec4 color;
    enum class Body { None, Solid, Trigger } body = Body::None;
    const char* tag = nullptr;
};

const Look guard_door{
    "GuardDoor", Shape::Box, {2.0f, 2.6f, 0.2f}, {0.35f, 0.4f, 0.5f, 1.0f}, Look::Body::Solid};
const Look locked_door{
    "LockedDoor", Shape::Box, {2.0f, 2.6f, 0.2f}, {0.6f, 0.5f, 0.1f, 1.0f}, Look::Body::Solid};
const Look blocked_door{
    "BlockedDoor", Shape::Box, {2.0f, 2.6f, 0.3f}, {0.45f, 0.3f, 0.25f, 1.0f}, Look::Body::Solid};
const Look key_look{
    "KeyPickup", Shape::Box, {0.3f, 0.08f, 0.12f}, {0.95f, 0.8f, 0.2f, 1.0f}, Look::Body::Trigger};
const Look time_bomb{
    "TimeBomb", Shape::Box, {0.4f, 0.25f, 0.3f}, {0.2f, 0.2f, 0.2f, 1.0f}, Look::Body::Trigger};
const Look gas_cylinder{
    "GasCylinder", Shape::Capsule, {0.35f, 1.0f, 0.35f}, {0.85f, 0.2f, 0.1f, 1.0f}, Look::Body::Trigger};
const Look weapon_bat{
    "WeaponBat", Shape::Capsule, {0.12f, 0.9f, 0.12f}, {0.55f, 0.35f, 0.15f, 1.0f}, Look::Body::Trigger};
const Look cctv_camera{"CCTVCamera", Shape::Box, {0.3f, 0.25f, 0.5f}, {0.15f, 0.15f, 0.18f, 1.0f}};
const Look laser_fence{"LaserFence",        Shape::Box,     {2.0f, 2.0f, 0.05f}, {1.0f, 0.1f, 0.1f, 0.6f},
                       Look::Body::Trigger, laser_fence_tag};
const Look hint_spot{
    "HintSpot", Shape::Sphere, {0.5f, 0.5f, 0.5f}, {1.0f, 0.95f, 0.3f, 1.0f}, Look::Body::Trigger};
const Look escape_point{"EscapeCheckPoint",  Shape::Plane,
                        {2.5f, 0.0f, 2.5f},  {0.2f, 0.9f, 0.3f, 0.7f},
                        Look::Body::Trigger, Constants::BRASK_TAG_ESCAPE_CHECKPOINT.c_str()};
const Look initial_point{
    "InitialCheckPoint", Shape::Plane, {2.0f, 0.0f, 2.0f}, {0.9f, 0.8f, 0.2f, 0.7f}, Look::Body::Trigger};
const Look safe_area{
    "SafeArea", Shape::Plane, {3.0f, 0.0f, 3.0f}, {0.3f, 0.6f, 1.0f, 0.6f}, Look::Body::Trigger};
const Look guiding_arrow{"GuidingArrow", Shape::Box, {0.3f, 0.05f, 1.0f}, {0.2f, 1.0f, 0.4f, 1.0f}};
const Look computer_room{
    "ComputerRoom", Shape::Plane, {3.0f, 0.0f, 3.0f}, {0.3f, 0.8f, 0.9f, 0.5f}, Look::Body::Trigger};
const Look laser_card{
    "LaserCard", Shape::Box, {0.25f, 0.02f, 0.16f}, {0.9f, 0.9f, 1.0f, 1.0f}, Look::Body::Trigger};

void add_body(engine::SceneObject& object, const Look& look) {
    if (look.body == Look::Body::None) return;
    const bool flat = look.shape == Shape::Plane;
    auto& box = object.add_component<engine::BoxCollider>();
    box.is_trigger = look.body == Look::Body::Trigger;
    // A flat marker senses the space above it up to head height.
    box.size = flat ? glm::vec3{look.size.x, 2.0f, look.size.z} : look.size;
    box.center = {0.0f, box.size.y / 2.0f, 0.0f};
}

engine::SceneObject& make(engine::Engine& engine, engine::SceneObject& parent, const Look& look,
                          const std::string& name, bool starts_active = false) {
    auto& object = engine.create_object(name, &parent);
    if (look.tag) object.set_tag(look.tag);
    auto& shape = object.add_component<engine::MeshRenderer>();
    shape.shape = look.shape;
    shape.size = look.size;
    shape.color = look.color;
    shape.offset = {0.0f, look.shape == Shape::Plane ? 0.02f : look.size.y / 2.0f, 0.0f};
    add_body(object, look);
    object.set_active(starts_active);
    return object;
}

engine::Ref<engine::SceneObject> single(engine::Engine& engine, engine::SceneObject& parent, const Look& look,
                                        bool starts_active = false) {
    return {&make(engine, parent, look, look.name, starts_active)};
}

Pool pool(engine::Engine& engine, engine::SceneObject& parent, const Look& look) {
    Pool made;
    for (std::size_t i = 0; i < level_object_pool_size; ++i)
        made.emplace_back(&make(engine, parent, look, look.name + std::to_string(i)));
    return made;
}

void add_hint_spots(engine::Engine& engine, engine::SceneObject& parent, EnemySpawnManager& spawner) {
    spawner.PopUpDes.clear();
    for (engine::Ref<engine::SceneObject>& spot : pool(engine, parent, hint_spot))
        spawner.PopUpDes.emplace_back(&spot->add_component<HintDesc>());
}

void add_wall_texts(engine::Engine& engine, engine::SceneObject& parent, EnemySpawnManager& spawner) {
    spawner.TextMeshOnWall.clear();
    for (std::size_t i = 0; i < level_object_pool_size; ++i) {
        auto& holder = engine.create_object("WallText" + std::to_string(i), &parent);
        auto& text = holder.add_component<engine::Text3D>();
        text.color = {0.95f, 0.95f, 0.85f, 1.0f};
        holder.set_active(false);
        spawner.TextMeshOnWall.emplace_back(&text);
    }
}

void add_pools(engine::Engine& engine, engine::SceneObject& parent, EnemySpawnManager& spawner) {
    spawner.Level1GuardDoors = pool(engine, parent, guard_door);
    spawner.HintLockedDoors = pool(engine, parent, locked_door);
    spawner.HintBlockedDoors = pool(engine, parent, blocked_door);
    spawner.HintKeys = pool(engine, parent, key_look);
    spawner.HintTimeBombs = pool(engine, parent, time_bomb);
    spawner.HintGasCylinders = pool(engine, parent, gas_cylinder);
    spawner.CCTvCamera = pool(engine, parent, cctv_camera);
    spawner.LaserFence = pool(engine, parent, laser_fence);
    add_hint_spots(engine, parent, spawner);
    add_wall_texts(engine, parent, spawner);
}

void add_objective_chain(engine::Engine& engine, engine::SceneObject& parent, EnemySpawnManager& spawner) {
    spawner.LockedDoor = single(engine, parent, locked_door);
    spawner.BlockedDoor = single(engine, parent, blocked_door);
    spawner.Grenade = single(engine, parent, time_bomb);
    spawner.Key = single(engine, parent, key_look);
    spawner.GasCylinder = single(engine, parent, gas_cylinder);
    spawner.WeaponBat = single(engine, parent, weapon_bat);
    spawner.ComputerRoom = single(engine, parent, computer_room);
    spawner.LaserCARD = single(engine, parent, laser_card);
    // The escape chain stands ready; the spawner hides it on levels without one.
    spawner.escapeCheckPoint = single(engine, parent, escape_point, true);
    spawner.inital_checkPoint = single(engine, parent, initial_point, true);
    spawner.safeArea = single(engine, parent, safe_area, true);
    spawner.guidingArrow = single(engine, parent, guiding_arrow, true);
}

engine::Ref<engine::SceneObject> partner(engine::Engine& engine, const engine::Template& made,
                                         const EnemySpawnManager& spawner) {
    engine::SceneObject& person = engine.instantiate(made);
    if (auto* civilian = person.get_component<Civilian>()) civilian->target = spawner.playerObject;
    return {&person};
}

engine::SceneObject& build_revive_point(engine::Engine& engine) {
    auto& point = engine.create_object("RevivePoint");
    point.add_component<ReviveCollisionCheck>();
    auto& shape = point.add_component<engine::MeshRenderer>();
    shape.shape = Shape::Plane;
    shape.size = {1.5f, 0.0f, 1.5f};
    shape.color = {0.4f, 1.0f, 0.9f, 0.5f};
    shape.offset = {0.0f, 0.02f, 0.0f};
    return point;
}

}  // namespace

void add_level_objects(engine::Engine& engine, EnemySpawnManager& spawner) {
    engine.build([&] {
        auto& parent = engine.create_object("LevelObjects");
        add_pools(engine, parent, spawner);
        add_objective_chain(engine, parent, spawner);
        spawner.wife = partner(engine, wife_template(), spawner);
        spawner.GirlFriend = partner(engine, girlfriend_template(), spawner);
        spawner.RevivePos = &revive_point_template();
    });
}

void add_kill_bonus_templates(KillBonusManager& kills) {
    kills.cashBonus = &cash_bonus_template();
    kills.healthBonus = &health_bonus_template();
    kills.TimeBonus = &time_bonus_template();
    kills.baseBat = &base_bat_template();
    kills.key = &key_template();
}

const engine::Template& revive_point_template() {
    static const engine::Template made{"RevivePoint", build_revive_point};
    return made;
}

}  // namespace hg::content
