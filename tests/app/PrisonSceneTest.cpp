/*
 * Checks the prison layouts, the shipped level definitions and the built gameplay scenes against
 * each other. The layout tests ask the navigation mesh for a path between named room spots and
 * judge it by where it ends, how long it is or which gate it passes. The level tests load each
 * LevelSpawnDef and compare guards, health, durations and texts, or walk from the player's start
 * to each standing marker. The remaining tests look at live objects in a loaded scene. Tests that
 * build several engines in turn reset the shared state after each, because that state outlives an
 * engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/Prison.h"
#include "content/templates/Guards.h"
#include "core/Constants.h"
#include "core/LevelSpawnDef.h"
#include "core/SharedState.h"
#include "core/SoundManager.h"
#include "enemies/AIController.h"
#include "enemies/EnemySpawnManager.h"
#include "enemies/KillBonusManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/VisionCone.h"
#include "engine/render/VisionFan.h"
#include "hud/HudScript.h"
#include "player/CameraFollow.h"
#include "player/Controller3DExample.h"

namespace hg {
namespace {

using content::PrisonRoom;

// Height is left out, so a path corner slightly above or below its marker still counts as having
// reached it.
float flat_distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2{a.x - b.x, a.z - b.z});
}

// On the floor: how close the walk from `a` to `b` comes to `point`.
float distance_to_segment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    // The second component of these flat vectors holds the world's z.
    const glm::vec2 p{point.x, point.z}, from{a.x, a.z}, to{b.x, b.z};
    const glm::vec2 run = to - from;
    // The share of the walk at which it comes nearest, held between 0 and 1 so that the nearest
    // point never lies beyond an end. From (0, 0) to (10, 0) with the point at (4, 3), it is 40 /
    // 100 = 0.4, the nearest spot is (4, 0) and the distance 3. When both ends coincide it stays
    // 0, which avoids dividing by zero and measures to `a`.
    const float along = glm::dot(run, run) > 0.0f
                            ? glm::clamp(glm::dot(p - from, run) / glm::dot(run, run), 0.0f, 1.0f)
                            : 0.0f;
    return glm::length(p - (from + along * run));
}

// Adds up the legs between neighbouring corners; a path of one corner or none has length 0.
float path_length(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

const PrisonRoom& room(const std::vector<PrisonRoom>& rooms, const std::string& name) {
    for (const PrisonRoom& candidate : rooms)
        if (candidate.name == name) return candidate;
    // A misspelt name fails the test but still has to return some room, so the list must not be
    // empty.
    ADD_FAILURE() << "no room " << name;
    return rooms.front();
}

// One gameplay scene loaded as the game loads it, with its navigation mesh baked.
class PrisonSceneTest : public ::testing::Test {
protected:
    // Registers the scenes first, since the engine opens one by name, then runs two frames so that
    // the tests look at a scene that is already running.
    void load(const char* scene) {
        content::register_game_scenes(engine.scenes());
        engine.open_first_scene(scene);
        engine.run_frames(2);
    }

    // Empty when the mesh offers no path. Call it after load(), which brings in the scene whose
    // mesh it asks.
    std::optional<std::vector<glm::vec3>> walk(const glm::vec3& from, const glm::vec3& to) {
        return engine.navigation().mesh().calculate_path(from, to);
    }

    engine::Engine engine{{.seed = 5}};
};

// The rooms are held by reference, so the list must outlive the case.
struct LayoutCase {
    const char* scene;
    const std::vector<PrisonRoom>& rooms;
    glm::vec3 start;
};

std::vector<LayoutCase> layouts() {
    return {{content::riot_gameplay_scene, content::riot_prison_rooms(), content::riot_prison_start},
            {content::office_gameplay_scene, content::office_prison_rooms(), content::office_prison_start}};
}

TEST(PrisonLayouts, EveryRoomIsOnTheMeshAndReachableFromTheStart) {
    for (const LayoutCase& layout : layouts()) {
        // Each layout gets its own engine, so a path cannot be found on the mesh of the layout
        // before it.
        engine::Engine engine;
        content::register_game_scenes(engine.scenes());
        engine.open_first_scene(layout.scene);
        ASSERT_FALSE(engine.navigation().mesh().empty()) << layout.scene;
        for (const PrisonRoom& place : layout.rooms) {
            auto corners = engine.navigation().mesh().calculate_path(layout.start, place.spot);
            ASSERT_TRUE(corners) << layout.scene << ": " << place.name;
            // Having a path is not enough: its last corner must also lie within 0.3 of the room's
            // spot, so a path that stops short fails.
            EXPECT_LT(flat_distance(corners->back(), place.spot), 0.3f) << layout.scene << ": " << place.name;
        }
        reset_shared_state();
    }
}

TEST_F(PrisonSceneTest, CellsAreClosedOffFromEachOtherSoTheWalkGoesOutThroughTheirDoors) {
    struct Case {
        const char* scene;
        const char* from;
        const char* to;
    };
    load(content::riot_gameplay_scene);
    for (auto [scene, from, to] : {Case{"riot", "cell W1", "cell W2"},
                                   {"riot", "cell E3", "cell E4"},
                                   {"riot", "cell W3", "cell W4"}}) {
        const glm::vec3 a = room(content::riot_prison_rooms(), from).spot;
        const glm::vec3 b = room(content::riot_prison_rooms(), to).spot;
        auto corners = walk(a, b);
        ASSERT_TRUE(corners) << from << " " << to;
        // A straight walk would be exactly as long as the distance between the spots. For cells 6
        // apart the walk must be longer than 9, which a gap in the wall between them would not
        // give.
        EXPECT_GT(path_length(*corners), 1.5f * glm::distance(a, b)) << scene << ": " << from << " to " << to;
    }
}

// The office prison is one way out with side rooms: each part opens into the next only through
// its gate, so a level door there closes the way.
TEST_F(PrisonSceneTest, EachPartOfTheOfficeOpensIntoTheNextOnlyThroughItsGate) {
    load(content::office_gameplay_scene);
    const auto& rooms = content::office_prison_rooms();
    struct Case {
        const char* from;
        const char* to;
        glm::vec3 gate;
    };
    // The gates are compared on the floor only, so their height of 0 plays no part. A gate moved
    // in the layout has to be moved here too.
    const glm::vec3 central{0.0f, 0.0f, 0.0f};
    const glm::vec3 block_gate{-4.0f, 0.0f, -20.0f};
    const glm::vec3 lobby_gate{16.0f, 0.0f, 20.0f};
    const glm::vec3 yard_gap{-8.0f, 0.0f, 27.0f};
    const glm::vec3 yard_gate{0.0f, 0.0f, 34.0f};
    for (auto [from, to, gate] : {Case{"office A", "computer room", central},
                                  {"records", "lobby", central},
                                  {"cell 2", "break room", central},
                                  {"cell A1", "cell 1", block_gate},
                                  {"control room", "office B", block_gate},
                                  {"records", "south yard", lobby_gate},
                                  {"computer room", "north yard", lobby_gate},
                                  {"south yard", "north yard", yard_gap},
                                  {"lobby", "gatehouse", yard_gap},
                                  {"north yard", "gatehouse", yard_gate}}) {
        auto corners = walk(room(rooms, from).spot, room(rooms, to).spot);
        ASSERT_TRUE(corners) << from;
        // One leg passing within 1.0 of the gate is enough. Legs are measured rather than corners,
        // because a path may run straight through a gate without turning there.
        bool through_gate = false;
        for (std::size_t i = 1; i < corners->size(); ++i)
            through_gate |= distance_to_segment(gate, (*corners)[i - 1], (*corners)[i]) < 1.0f;
        EXPECT_TRUE(through_gate) << from << " to " << to;
    }
}

// Every marker a guard, a patrol or the player stands on must be walkable from the player's start.
TEST(ShippedLevels, EveryStandingMarkerIsReachableOnItsScenesMesh) {
    struct Case {
        const char* scene;
        std::vector<std::string> paths;
    };
    // All twenty riot levels are played in one scene, and survival and escape share the office, so
    // each scene is built once and every definition is checked on its mesh.
    std::vector<std::string> riot;
    for (int level = 1; level <= 20; ++level)
        riot.push_back(LevelSpawnDef::path_for(Constants::GAME_MODE::RIOT, level));
    const std::vector<Case> cases{{content::riot_gameplay_scene, riot},
                                  {content::office_gameplay_scene,
                                   {LevelSpawnDef::path_for(Constants::GAME_MODE::SURVIVAL, 1),
                                    LevelSpawnDef::path_for(Constants::GAME_MODE::ESCAPE, 1)}}};
    for (const Case& layout : cases) {
        engine::Engine engine;
        content::register_game_scenes(engine.scenes());
        engine.open_first_scene(layout.scene);
        for (const std::string& path : layout.paths) {
            auto def = engine.assets().load<LevelSpawnDef>(path);
            ASSERT_TRUE(def) << path;
            std::vector<glm::vec3> stands;
            // The revive position is optional; a level without one is judged by its guards and
            // their patrol points alone.
            if (def->RevivePosition) stands.push_back(def->RevivePosition->position);
            for (const LevelPositionData& guard : def->positions) {
                stands.push_back(guard.marker.position);
                for (const Marker& point : guard.petrol_positions.PetrolPositionsList)
                    stands.push_back(point.position);
            }
            // Without guards there could be nothing to walk to, and the loop below would pass
            // without checking anything.
            EXPECT_FALSE(def->positions.empty()) << path;
            for (const glm::vec3& at : stands) {
                // The walk starts from this level's own player position, not from the start point
                // of the layout.
                auto corners = engine.navigation().mesh().calculate_path(def->playerPosition.position, at);
                ASSERT_TRUE(corners) << path << " (" << at.x << ", " << at.z << ")";
                EXPECT_LT(flat_distance(corners->back(), at), 0.3f)
                    << path << " (" << at.x << ", " << at.z << ")";
            }
        }
        reset_shared_state();
    }
}

TEST(ShippedLevels, RiotLevelsGrowHarderFromTheFirstToTheTenth) {
    engine::Engine engine;
    // These starting values let the first level through if it has at least one guard and lasts no
    // longer than 1000. From then on the guards must increase with each level, while the duration
    // may stay the same but not rise.
    std::size_t previous_guards = 0;
    int previous_duration = 1000;
    for (int level = 1; level <= 10; ++level) {
        auto def =
            engine.assets().load<LevelSpawnDef>(LevelSpawnDef::path_for(Constants::GAME_MODE::RIOT, level));
        ASSERT_TRUE(def) << level;
        EXPECT_GT(def->positions.size(), previous_guards) << level;
        EXPECT_LE(def->levelDuration, previous_duration) << level;
        previous_guards = def->positions.size();
        previous_duration = def->levelDuration;
        int smart = 0;
        // The comparison adds 1 or 0; a prefabID of 5 or more counts as a smart guard.
        for (const LevelPositionData& guard : def->positions) smart += guard.prefabID >= 5;
        if (level == 1) {
            EXPECT_EQ(smart, 0);
        }
        // The half is rounded down, so both 12 and 13 guards require at least 7 smart ones.
        if (level == 10) {
            EXPECT_GT(smart, static_cast<int>(def->positions.size()) / 2);
        }
    }
}

// Every level of the second episode has more smart guards and gunners than the first episode's
// hardest, tougher guards and less time than any level of the first; and it grows harder itself.
TEST(ShippedLevels, TheSecondEpisodeIsHarderThanTheFirst) {
    engine::Engine engine;
    // An ASSERT cannot be used in a function that returns a value, so a missing level is reported
    // here and replaced by a default definition to let the comparison go on.
    const auto load = [&](int level) {
        auto def =
            engine.assets().load<LevelSpawnDef>(LevelSpawnDef::path_for(Constants::GAME_MODE::RIOT, level));
        EXPECT_TRUE(def) << level;
        return def.value_or(LevelSpawnDef{});
    };
    struct Strength {
        int smart = 0, gunners = 0;
        float toughest = 0.0f;
    };
    // Guards with prefabID 9 count as both smart and gunner. Guards 2, 4 and 9 together give one
    // smart guard and two gunners.
    const auto strength = [](const LevelSpawnDef& def) {
        Strength of;
        for (const LevelPositionData& guard : def.positions) {
            of.smart += guard.prefabID >= 5;
            of.gunners += guard.prefabID == 4 || guard.prefabID == 9;
            of.toughest = std::max(of.toughest, guard.health);
        }
        return of;
    };
    int shortest_first = 1000;
    Strength first_episode;
    for (int level = 1; level <= 10; ++level) {
        const LevelSpawnDef def = load(level);
        shortest_first = std::min(shortest_first, def.levelDuration);
        const Strength of = strength(def);
        // Each measure keeps its own maximum, which may come from different levels. The second
        // episode is therefore compared with the worst of each, even if no single level of the
        // first combines them.
        first_episode = {std::max(first_episode.smart, of.smart), std::max(first_episode.gunners, of.gunners),
                         std::max(first_episode.toughest, of.toughest)};
    }
    std::size_t previous_guards = 0;
    // Starting from the shortest duration of the first episode makes level 11 shorter than all
    // ten, and the strict decrease carries that on to level 20. With a shortest of 90, level 11
    // may last 89 at most and level 12 at most 88.
    int previous_duration = shortest_first;
    for (int level = 11; level <= 20; ++level) {
        const LevelSpawnDef def = load(level);
        const Strength of = strength(def);
        EXPECT_GT(of.smart, first_episode.smart) << level;
        EXPECT_GE(of.gunners, first_episode.gunners) << level;
        EXPECT_GT(of.toughest, first_episode.toughest) << level;
        EXPECT_LT(def.levelDuration, previous_duration) << level;
        // The number of guards is compared within the second episode only, as the count before
        // level 11 is 0.
        EXPECT_GE(def.positions.size(), previous_guards) << level;
        previous_duration = def.levelDuration;
        previous_guards = def.positions.size();
    }
}

// Two police men join every riot level half a minute in and count as guards, so a mission text
// that counts the guards is wrong.
TEST(ShippedLevels, NoRiotMissionTextCountsTheGuards) {
    engine::Engine engine;
    // The word boundaries keep "ten" from matching inside "often", and case is ignored so that
    // "Three" matches. "One" is not in the list and stays allowed. Digits are refused wherever
    // they stand, so a text that gives a time in figures fails as well.
    const std::regex counted{R"(\b(\d+|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve)\b)",
                             std::regex::icase};
    for (int level = 1; level <= 20; ++level) {
        auto def =
            engine.assets().load<LevelSpawnDef>(LevelSpawnDef::path_for(Constants::GAME_MODE::RIOT, level));
        ASSERT_TRUE(def) << level;
        EXPECT_FALSE(def->levelDescription.empty()) << level;
        EXPECT_FALSE(std::regex_search(def->levelDescription, counted))
            << level << ": " << def->levelDescription;
    }
}

// A guard of the shipped template turned round in the empty mess hall: each ray of his drawn cone
// ends where his own sight ray from his eye meets the prison, or at the cone's range.
TEST_F(PrisonSceneTest, AGuardsConeIsCutWhereHisSightMeetsThePrisonsWalls) {
    load(content::riot_gameplay_scene);
    const glm::vec3 spot = room(content::riot_prison_rooms(), "mess hall").spot;
    engine::SceneObject& guard = engine.instantiate(*content::riot_guard_templates().front(), spot);
    // Lets the new guard take part in one frame before his cone and eye are read.
    engine.run_frames(1);
    const auto* cone = guard.get_component_in_children<engine::VisionCone>();
    const auto* ai = guard.get_component<AIController>();
    ASSERT_TRUE(cone && ai && !ai->RayCastPositions.empty() && ai->RayCastPositions.front());
    int cut_short = 0;
    // Eight headings, from 0 to 315 degrees. No frame runs inside the loop, so the guard's own
    // behaviour cannot turn him away from the heading being tested.
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
        guard.transform().set_rotation(glm::angleAxis(glm::radians(yaw), glm::vec3{0.0f, 1.0f, 0.0f}));
        // Read again after each turn, because an eye set off from the guard's centre moves as he
        // rotates.
        const glm::vec3 eye = ai->RayCastPositions.front()->transform().position();
        const engine::VisionFan fan = engine::cast_vision_fan(engine.physics(), *cone);
        ASSERT_EQ(fan.reach.size(), engine::VisionFan::rays) << yaw;
        for (std::size_t ray = 0; ray < fan.reach.size(); ++ray) {
            const auto seen =
                engine::sight_ray(engine.physics(), eye, fan.direction(ray), cone->range, guard);
            // A sight ray that meets nothing gives no hit, and the drawn ray must then reach the
            // full range.
            EXPECT_NEAR(fan.reach[ray], seen ? seen->distance : cone->range, 1e-3f) << yaw << " ray " << ray;
            // Counts the rays that met something; if none did, the comparison would have shown
            // nothing about walls.
            cut_short += seen.has_value();
        }
    }
    EXPECT_GT(cut_short, 0) << "the mess hall never cuts his cone";
}

TEST_F(PrisonSceneTest, TheGameplaySceneHoldsThePlayerTheCameraRigAndTheLevelManagers) {
    load(content::riot_gameplay_scene);
    engine::SceneObject* inmate = engine.find_with_tag(Constants::BRASK_TAG_PLAYER);
    ASSERT_NE(inmate, nullptr);
    EXPECT_NE(inmate->get_component<Controller3DExample>(), nullptr);

    engine::SceneObject* rig = engine.find(Constants::TAGS::T_CAMERA_HOLDER);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->tag(), Constants::TAGS::T_CAMERA_HOLDER);
    engine::SceneObject* view = engine.find_with_tag("MainCamera");
    ASSERT_NE(view, nullptr);
    // The camera hangs under the rig while its CameraFollow aims at the inmate, so both links are
    // checked and not just that the objects exist.
    EXPECT_EQ(view->parent(), rig);
    EXPECT_NE(view->get_component<engine::Camera>(), nullptr);
    ASSERT_NE(view->get_component<CameraFollow>(), nullptr);
    EXPECT_EQ(view->get_component<CameraFollow>()->target.get(), inmate);

    auto* hud = engine.find_with_tag("Hud")->get_component<HudScript>();
    ASSERT_NE(hud, nullptr);
    auto* spawner = engine.find_with_tag("SpawnManager")->get_component<EnemySpawnManager>();
    ASSERT_NE(spawner, nullptr);
    // The spawner must hold the very HUD found by tag, not another one.
    EXPECT_EQ(spawner->HUDscript.get(), hud);
    ASSERT_TRUE(spawner->def);
    EXPECT_LT(flat_distance(inmate->transform().position(), spawner->def->playerPosition.position), 0.1f)
        << "the spawner puts the inmate at the level's start";
    EXPECT_NE(engine.find_with_tag("KillBonusManager")->get_component<KillBonusManager>(), nullptr);
    EXPECT_NE(engine.find_with_tag("SoundContainer")->get_component<SoundManager>(), nullptr);
}

TEST_F(PrisonSceneTest, ReplayingTheLevelKeepsOneSoundManagerAndOneInmate) {
    load(content::office_gameplay_scene);
    SoundManager* first = SoundManager::GetInstance();
    ASSERT_NE(first, nullptr);
    // Loads the same scene again in the same engine, as a replay does.
    engine.load_scene(content::office_gameplay_scene);
    engine.run_frames(2);
    EXPECT_EQ(engine.find_objects_of_type<SoundManager>(true).size(), 1u);
    // The count above catches a second manager beside the first; comparing the pointers catches
    // one that has replaced it.
    EXPECT_EQ(SoundManager::GetInstance(), first);
    EXPECT_EQ(engine.find_all_with_tag(Constants::BRASK_TAG_PLAYER).size(), 1u);
}

}  // namespace
}  // namespace hg
