/*
 * Builds a small gameplay scene in code for enemy spawning tests: guards made by templates, a
 * walkable floor and, on request, a player, a HUD, a spawner and a kill-bonus manager, living in
 * one engine. Constructing the scene lays the floor and rebuilds navigation; a test then writes
 * its level files and calls the make functions it needs, each of which tags its object. The
 * spawner receives pointers to two static templates, whose builders assemble a complete guard in
 * whichever engine they are handed.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/anim/GuardAnimator.h"
#include "core/Constants.h"
#include "enemies/AIController.h"
#include "enemies/EnemyPetrol.h"
#include "enemies/EnemySpawnManager.h"
#include "enemies/KillBonusManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hud/HudScript.h"
#include "player/HealthController.h"
#include "player/WeaponCollisionCheck.h"
#include "player/bloodSpillScript.h"
#include "support/TempDir.h"

namespace hg::testing {

// A guard as the spawner and the kill-bonus manager see one, its animator taking the shipped
// guard's parameters: tagged "EnemyTank", with its AI,
// health, a baton, a patrol, an animator, a body and an agent, and a blood pool.
inline std::shared_ptr<const engine::AnimatorController> test_guard_animator() {
    // Built on the first call and shared from then on, so each guard's animator points at the same
    // const controller.
    static const auto made = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->add_state({.name = "Idle", .length = 1.0f, .loop = true});
        controller->add_state({.name = "Death", .length = 1.0f});
        controller->add_any_state_transition("Death",
                                             {.conditions = {engine::Condition::int_equals("State", 2)}});
        // An animator reports names its controller does not know, so the shipped guard's
        // parameters are declared here too and guard code can set them without a wiring error.
        for (const auto& [name, kind] : content::guard_animator()->parameters())
            controller->declare_parameter(name, kind);
        return controller;
    }();
    return made;
}

inline engine::SceneObject& build_test_guard(engine::Engine& engine, const char* name) {
    auto& guard = engine.create_object(name);
    guard.set_tag(Constants::BRASK_TAG_ENEMY);
    auto& body = guard.add_component<engine::CapsuleCollider>();
    body.radius = 0.4f;
    body.center = {0.0f, 1.0f, 0.0f};
    auto& carrier = guard.add_component<engine::Rigidbody>();
    carrier.is_kinematic = true;
    carrier.use_gravity = false;
    guard.add_component<engine::NavMeshAgent>();
    guard.add_component<engine::Animator>().set_controller(test_guard_animator());
    guard.add_component<engine::AudioSource>();
    auto& ai = guard.add_component<AIController>();
    ai.PrimaryTarget_Tag = "TemplateTarget";
    auto& health = guard.add_component<HealthController>();
    health.characterType = HealthController::ObjectType::ENEMY;
    health.canGiveBonus = true;
    guard.add_component<EnemyPetrol>();
    auto& baton = engine.create_object("Baton", &guard);
    baton.set_tag(Constants::BRASK_TAG_ENEMY_WEAPON);
    auto& reach = baton.add_component<engine::BoxCollider>();
    reach.is_trigger = true;
    reach.set_enabled(false);
    baton.add_component<WeaponCollisionCheck>().hitDamage = 99.0f;
    auto& pool = engine.create_object("BloodPool", &guard);
    guard.add_component<bloodSpillScript>().bloodSpill.reset(&pool);
    return guard;
}

inline const engine::Template& test_guard_template() {
    // The lambda captures nothing and builds in the engine passed to it, so one static template
    // can serve the separate engines of many tests.
    static const engine::Template made{"PunchGuard", [](engine::Engine& engine) -> engine::SceneObject& {
                                           return build_test_guard(engine, "PunchGuard");
                                       }};
    return made;
}

inline const engine::Template& test_smart_guard_template() {
    static const engine::Template made{"SmartGuard", [](engine::Engine& engine) -> engine::SceneObject& {
                                           return build_test_guard(engine, "SmartGuard");
                                       }};
    return made;
}

// The gameplay scene's frame: a floor with its navigation mesh, the inmate, the HUD, the
// spawner and the kill-bonus manager, with level definitions written to a fresh assets folder.
// The static game state goes back to its class defaults afterwards.
class SpawnScene {
public:
    SpawnScene() {
        auto& floor = engine.create_object("Floor");
        auto& ground = floor.add_component<engine::BoxCollider>();
        ground.size = {80.0f, 1.0f, 80.0f};
        // The box is 1 high and centred at -0.5, which puts its top face at height 0.
        ground.center = {0.0f, -0.5f, 0.0f};
        // The floor must exist before this call, as the mesh is built from what is in the scene.
        engine.navigation().rebuild();
    }
    SpawnScene(const SpawnScene&) = delete;
    SpawnScene& operator=(const SpawnScene&) = delete;

    void write_level(const std::string& path, const nlohmann::json& definition) const {
        // A path may hold folders: "a/b" becomes a/b.json under the assets folder, and the line
        // below creates the folder a first.
        const std::filesystem::path file = assets / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test goes on to load it.
        std::ofstream{file} << definition.dump(2);
    }

    engine::SceneObject& make_player(float health = 100.0f) {
        auto& player = engine.create_object("Inmate");
        player.set_tag(Constants::BRASK_TAG_PLAYER);
        auto& shape = player.add_component<engine::CharacterController>();
        shape.radius = 0.4f;
        shape.height = 1.8f;
        // Half the height of 1.8, so the capsule's foot rests at the object's origin.
        shape.center = {0.0f, 0.9f, 0.0f};
        player.add_component<engine::AudioSource>();
        auto& life = player.add_component<HealthController>();
        life.characterType = HealthController::ObjectType::PLAYER;
        life.health = health;
        return player;
    }

    HudScript& make_hud() {
        auto& holder = engine.create_object("Hud");
        holder.set_tag(Constants::T_HUD);
        return holder.add_component<HudScript>();
    }

    KillBonusManager& make_kill_bonus_manager() {
        auto& holder = engine.create_object("KillBonusManager");
        holder.set_tag(Constants::Kill_BONUS_MANAGER);
        return holder.add_component<KillBonusManager>();
    }

    // Set up its fields, then run a frame to start it.
    EnemySpawnManager& make_spawner() {
        auto& holder = engine.create_object("SpawnManager");
        holder.set_tag(Constants::T_SPAWNMANAGER);
        auto& spawner = holder.add_component<EnemySpawnManager>();
        // The two lists hold the same templates in opposite order, so the same index yields
        // differently named guards in the normal and riot lists.
        spawner.enemyPrefabs = {&test_guard_template(), &test_smart_guard_template()};
        spawner.enemyPrefabs_RiotMode = {&test_smart_guard_template(), &test_guard_template()};
        return spawner;
    }

    TempDir assets;
    // Declared after assets because its initialiser reads assets.path(); destruction runs in
    // reverse, so the engine is gone before the folder object is.
    engine::Engine engine{{.assets_dir = assets.path(), .seed = 7}};
};

}  // namespace hg::testing
