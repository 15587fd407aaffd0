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
#include "engine/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VisionCone.h"
#include "engine/ui/Text3D.h"
#include "hud/ReviveCollisionCheck.h"
#include "player/CCTVLightController.h"
#include "player/DoneLaserBlinking.h"
#include "player/GernadePopUp.h"
#include "player/GuidingArrow.h"
#include "player/NewGuidingArrow.h"
#include "player/keyPopup.h"

namespace hg::content {

namespace {

using Shape = engine::MeshRenderer::Shape;
using Pool = std::vector<engine::Ref<engine::SceneObject>>;

// How a kind of level object looks, whether it blocks the way or only senses who enters, and
// the tag the inmate's escape reactions know it by.
struct Look {
    const char* name;
    Shape shape;
    glm::vec3 size;
    glm::vec4 color;
    enum class Body { None, Solid, Trigger } body = Body::None;
    const char* tag = nullptr;
};

// A door's volume reaches this far before and behind it, where the inmate is told about it.
constexpr float door_reach = 1.5f;
constexpr float camera_reach_height = 6.0f;
constexpr float camera_cone_angle = 50.0f;
constexpr float camera_cone_range = 5.0f;
constexpr float arrow_height = 2.4f;

const Look guard_door{
    "GuardDoor", Shape::Box, {2.0f, 2.6f, 0.2f}, {0.35f, 0.4f, 0.5f, 1.0f}, Look::Body::Solid};
// Thicker than the walls, so a door stands out of the wall it closes.
const Look locked_door{"LockedDoor",      Shape::Box,  {2.0f, 2.6f, 0.45f}, {0.85f, 0.55f, 0.1f, 1.0f},
                       Look::Body::Solid, "LockedDoor"};
const Look blocked_door{"BlockedDoor",     Shape::Box,   {2.0f, 2.6f, 0.5f}, {0.45f, 0.3f, 0.25f, 1.0f},
                        Look::Body::Solid, "BlockedDoor"};
const Look key_look{"KeyPickup",         Shape::Box, {0.3f, 0.08f, 0.12f}, {0.95f, 0.8f, 0.2f, 1.0f},
                    Look::Body::Trigger, "Key"};
const Look time_bomb{"TimeBomb",          Shape::Box, {0.4f, 0.25f, 0.3f}, {0.2f, 0.2f, 0.2f, 1.0f},
                     Look::Body::Trigger, "TimeBomb"};
const Look gas_cylinder{"GasCylinder",       Shape::Capsule, {0.35f, 1.0f, 0.35f}, {0.85f, 0.2f, 0.1f, 1.0f},
                        Look::Body::Trigger, "GasCylinder"};
// The first objective point gives the key and the bat itself; these only show what lies there.
const Look objective_key{"ObjectiveKey", Shape::Box, {0.3f, 0.08f, 0.12f}, {0.95f, 0.8f, 0.2f, 1.0f}};
const Look weapon_bat{
    "WeaponBat", Shape::Capsule, {0.12f, 0.9f, 0.12f}, {0.55f, 0.35f, 0.15f, 1.0f}, Look::Body::Trigger};
const Look cctv_camera{"CCTVCamera", Shape::Box, {0.3f, 0.25f, 0.5f}, {0.15f, 0.15f, 0.18f, 1.0f}};
const Look laser_fence{"LaserFence",        Shape::Box,     {2.0f, 2.0f, 0.05f}, {1.0f, 0.1f, 0.1f, 0.6f},
                       Look::Body::Trigger, laser_fence_tag};
const Look hint_spot{"HintSpot",          Shape::Sphere, {0.5f, 0.5f, 0.5f}, {1.0f, 0.95f, 0.3f, 1.0f},
                     Look::Body::Trigger, "Hint"};
const Look escape_point{"EscapeCheckPoint",  Shape::Plane,
                        {2.5f, 0.0f, 2.5f},  {0.2f, 0.9f, 0.3f, 0.7f},
                        Look::Body::Trigger, Constants::BRASK_TAG_ESCAPE_CHECKPOINT.c_str()};
const Look initial_point{"InitialCheckPoint",      Shape::Plane,        {2.0f, 0.0f, 2.0f},
                         {0.9f, 0.8f, 0.2f, 0.7f}, Look::Body::Trigger, "initialCheckPoint"};
const Look safe_area{
    "SafeArea", Shape::Plane, {3.0f, 0.0f, 3.0f}, {0.3f, 0.6f, 1.0f, 0.6f}, Look::Body::Trigger};
const Look guiding_arrow{"GuidingArrow", Shape::Box, {0.16f, 0.06f, 1.3f}, {1.0f, 1.0f, 0.2f, 1.0f}};
const Look computer_room{"ComputerRoom",           Shape::Plane,        {3.0f, 0.0f, 3.0f},
                         {0.3f, 0.8f, 0.9f, 0.5f}, Look::Body::Trigger, "ComputerRoom"};
const Look laser_card{"LaserCard",         Shape::Box, {0.25f, 0.02f, 0.16f}, {0.9f, 0.9f, 1.0f, 1.0f},
                      Look::Body::Trigger, "LaserCard"};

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

// Beside its solid leaf a door senses the inmate who walks up to it from either side.
void add_door_volume(engine::SceneObject& door, const Look& look) {
    auto& volume = door.add_component<engine::BoxCollider>();
    volume.is_trigger = true;
    volume.size = {look.size.x, look.size.y, look.size.z + 2.0f * door_reach};
    volume.center = {0.0f, look.size.y / 2.0f, 0.0f};
}

engine::SceneObject& locked(engine::Engine& engine, engine::SceneObject& parent, const std::string& name) {
    auto& door = make(engine, parent, locked_door, name);
    add_door_volume(door, locked_door);
    door.add_component<keyPopup>();
    return door;
}

engine::SceneObject& blocked(engine::Engine& engine, engine::SceneObject& parent, const std::string& name) {
    auto& door = make(engine, parent, blocked_door, name);
    add_door_volume(door, blocked_door);
    door.add_component<GernadePopUp>();
    return door;
}

// A fence hums while its beam is lit.
engine::SceneObject& fence(engine::Engine& engine, engine::SceneObject& parent, const std::string& name) {
    auto& made = make(engine, parent, laser_fence, name);
    auto& hum = made.add_component<engine::AudioSource>();
    hum.clip = {"LaserFenceHum", 1.0f};
    hum.loop = true;
    made.add_component<DoneLaserBlinking>();
    return made;
}

// A camera high on its marker, its light cone lying on the floor ahead of it: the cone is what
// the inmate must not walk into, its lamp and its light what turn red.
engine::SceneObject& camera(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                            CCTVLightController& lights) {
    auto& body = make(engine, parent, cctv_camera, name);
    auto& cone = engine.create_object("CCTVLight", &body);
    cone.set_tag("CCTVLight");
    auto& light = cone.add_component<engine::VisionCone>();
    light.angle = camera_cone_angle;
    light.range = camera_cone_range;
    light.color = camera_cone_colour;
    auto& lamp = cone.add_component<engine::MeshRenderer>();
    lamp.shape = Shape::Sphere;
    lamp.size = glm::vec3{0.12f};
    lamp.offset = {0.0f, 0.0f, 0.3f};
    lamp.color = camera_cone_colour;
    lamp.casts_shadow = false;
    // From a little above the camera down below the floor, whatever height the level hangs it at.
    auto& reach = cone.add_component<engine::BoxCollider>();
    reach.is_trigger = true;
    reach.size = {camera_cone_range * 0.8f, camera_reach_height, camera_cone_range};
    reach.center = {0.0f, 1.0f - camera_reach_height / 2.0f, camera_cone_range / 2.0f};
    lights.CCTVlights.emplace_back(&cone);
    return body;
}

engine::Ref<engine::SceneObject> single(engine::Engine& engine, engine::SceneObject& parent, const Look& look,
                                        bool starts_active = false) {
    return {&make(engine, parent, look, look.name, starts_active)};
}

template <class Maker>
Pool pool(const std::string& name, Maker maker) {
    Pool made;
    for (std::size_t i = 0; i < level_object_pool_size; ++i)
        made.emplace_back(&maker(name + std::to_string(i)));
    return made;
}

Pool pool(engine::Engine& engine, engine::SceneObject& parent, const Look& look) {
    return pool(look.name, [&](const std::string& name) -> engine::SceneObject& {
        return make(engine, parent, look, name);
    });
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

// The fences stand under one parent and the cameras under one controller, so that the laser
// card and the computer room switch them all at once.
void add_fences_and_cameras(engine::Engine& engine, engine::SceneObject& parent, EnemySpawnManager& spawner) {
    auto& fences = engine.create_object("LaserFences", &parent);
    fences.set_tag("LaserFenceParent");
    spawner.LaserFence = pool(laser_fence.name, [&](const std::string& name) -> engine::SceneObject& {
        return fence(engine, fences, name);
    });
    auto& cameras = engine.create_object("CCTVCameras", &parent);
    cameras.set_tag("cctvcameras");
    auto& lights = cameras.add_component<CCTVLightController>();
    spawner.CCTvCamera = pool(cctv_camera.name, [&](const std::string& name) -> engine::SceneObject& {
        return camera(engine, cameras, name, lights);
    });
}

void add_pools(engine::Engine& engine, engine::SceneObject& parent, EnemySpawnManager& spawner) {
    spawner.Level1GuardDoors = pool(engine, parent, guard_door);
    spawner.HintLockedDoors = pool(locked_door.name, [&](const std::string& name) -> engine::SceneObject& {
        return locked(engine, parent, name);
    });
    spawner.HintBlockedDoors = pool(blocked_door.name, [&](const std::string& name) -> engine::SceneObject& {
        return blocked(engine, parent, name);
    });
    spawner.HintKeys = pool(engine, parent, key_look);
    spawner.HintTimeBombs = pool(engine, parent, time_bomb);
    spawner.HintGasCylinders = pool(engine, parent, gas_cylinder);
    add_fences_and_cameras(engine, parent, spawner);
    add_hint_spots(engine, parent, spawner);
    add_wall_texts(engine, parent, spawner);
}

// The bomb, cylinder or bat lying on the first objective point is taken with it, wherever on the
// point the inmate steps.
void reach_like_objective_point(engine::SceneObject& pickup) {
    auto* reach = pickup.get_component<engine::BoxCollider>();
    if (!reach) return;
    reach->size = {initial_point.size.x, 2.0f, initial_point.size.z};
    reach->center = {0.0f, 1.0f, 0.0f};
}

// Made before the pools: the computer room opens the first locked door it finds, which is the
// level's own.
void add_objective_chain(engine::Engine& engine, engine::SceneObject& parent, EnemySpawnManager& spawner) {
    spawner.LockedDoor = &locked(engine, parent, locked_door.name);
    spawner.BlockedDoor = &blocked(engine, parent, blocked_door.name);
    spawner.Grenade = single(engine, parent, time_bomb);
    spawner.Key = single(engine, parent, objective_key);
    spawner.GasCylinder = single(engine, parent, gas_cylinder);
    for (const auto* pickup : {&spawner.Grenade, &spawner.GasCylinder}) reach_like_objective_point(**pickup);
    spawner.WeaponBat = single(engine, parent, weapon_bat);
    reach_like_objective_point(*spawner.WeaponBat);
    spawner.ComputerRoom = single(engine, parent, computer_room);
    spawner.LaserCARD = single(engine, parent, laser_card);
    // The escape chain stands ready; the spawner hides it on levels without one.
    spawner.escapeCheckPoint = single(engine, parent, escape_point, true);
    spawner.inital_checkPoint = single(engine, parent, initial_point, true);
    spawner.safeArea = single(engine, parent, safe_area, true);
}

// It floats over the inmate. Both ways of leading are on it; the spawner keeps the one the level
// needs switched on.
void add_guiding_arrow(engine::Engine& engine, engine::SceneObject& parent, EnemySpawnManager& spawner) {
    auto& arrow = make(engine, parent, guiding_arrow, guiding_arrow.name, true);
    // From over his head outward, so the bar itself shows which way.
    auto& look = *arrow.get_component<engine::MeshRenderer>();
    look.offset = {0.0f, 0.0f, guiding_arrow.size.z / 2.0f};
    look.casts_shadow = false;
    if (auto* inmate = spawner.playerObject.get()) {
        arrow.set_parent(inmate, false);
        arrow.transform().local_position = {0.0f, arrow_height, 0.0f};
    }
    auto& by_goals = arrow.add_component<GuidingArrow>();
    by_goals.ComputerRoom = spawner.ComputerRoom;
    by_goals.initalObj = spawner.inital_checkPoint;
    by_goals.LockedDoorPosition = spawner.LockedDoor;
    by_goals.targetObj = spawner.escapeCheckPoint;
    by_goals.agent = spawner.playerObject;
    auto& by_hints = arrow.add_component<NewGuidingArrow>();
    by_hints.targetObj = spawner.escapeCheckPoint;
    by_hints.agent = spawner.playerObject;
    by_hints.arrowSprite.reset(&look);
    by_hints.ArrowColor = guiding_arrow.color;
    spawner.guidingArrow.reset(&arrow);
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
        add_objective_chain(engine, parent, spawner);
        add_pools(engine, parent, spawner);
        add_guiding_arrow(engine, parent, spawner);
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
