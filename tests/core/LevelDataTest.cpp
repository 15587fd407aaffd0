/*
 * Checks how level definitions and mission records travel from JSON text to the code that plays
 * them. The loading tests write a file into a temporary assets folder, load it through the engine,
 * then compare the fields and the captured log, since a rejected file yields no value and its
 * reason appears only there. Later tests build missions in memory and feed them to the enemy
 * sequencer, the scene-surviving loader and the component that places the player. Log, loader
 * instance and current level are shared static state, so tests clear or set what they depend on
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>
#include <nlohmann/json.hpp>

#include "core/Constants.h"
#include "core/LMC.h"
#include "core/LevelData.h"
#include "core/LevelDataLoader.h"
#include "core/LevelSpawnDef.h"
#include "core/LevelSwitchHandler.h"
#include "core/Methods.h"
#include "core/SADLevelManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "player/Bonus.h"
#include "support/Logged.h"
#include "support/TempDir.h"

namespace hg {
namespace {

// Compares each component with a tolerance, because directions computed from rotations given in
// degrees carry rounding error and would fail an exact comparison.
bool near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

using hg::testing::logged;

// An engine whose assets folder is a fresh one that each test fills.
class LevelDataTest : public ::testing::Test {
protected:
    // Runs after dir and engine have been constructed, so messages logged while the engine starts
    // are dropped as well. Tests that expect an empty log rely on this clean start.
    LevelDataTest() {
        engine::log::capture();
        engine::log::clear_recent();
    }

    // Asks the engine where the asset lives, so tests need not know how an asset path maps to a
    // file name. The temporary stream closes at the end of its statement, which puts the text on
    // disk before a load follows; an existing file is replaced.
    void write(const std::string& path, const std::string& text) {
        std::filesystem::path file = engine.assets().file_of(path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream{file} << text;
    }
    // Gives the file name as the loader's messages print it, for building the expected log lines.
    std::string file_of(const std::string& path) { return engine.assets().file_of(path).string(); }
    std::optional<LevelSpawnDef> definition(const std::string& path) {
        return engine.assets().load<LevelSpawnDef>(path);
    }

    // Must stay declared before engine: the engine's initializer reads dir.path(), and members are
    // destroyed in reverse order, so the folder outlives the engine using it.
    hg::testing::TempDir dir;
    engine::Engine engine{{.assets_dir = dir.path(), .seed = 7}};
};

// ESCAPE and RIOT put the level number into the path, each under its own folder. SURVIVAL has one
// shared asset, so levels 1 and 9 give the same path.
TEST(LevelDataPaths, ModeAndLevelNameTheAsset) {
    struct Case {
        Constants::GAME_MODE mode;
        int level;
        const char* path;
    };
    for (auto [mode, level, path] : {Case{Constants::GAME_MODE::ESCAPE, 7, "LevelDetails/Lvl7"},
                                     {Constants::GAME_MODE::RIOT, 12, "LevelDetails_RiotMode/Lvl12"},
                                     {Constants::GAME_MODE::SURVIVAL, 1, "LevelDetails/SurvivalLevel"},
                                     {Constants::GAME_MODE::SURVIVAL, 9, "LevelDetails/SurvivalLevel"}})
        EXPECT_EQ(LevelSpawnDef::path_for(mode, level), path) << path;
    EXPECT_EQ(LevelData::path_for(1, 3), "ZorvLevelFiles/EP1LVL3");
}

TEST_F(LevelDataTest, WhatADefinitionLeavesOutTakesItsDefault) {
    // The default is checked on a plain object and again after loading, so the struct and the
    // reader cannot drift apart unnoticed.
    EXPECT_EQ(LevelSpawnDef{}.levelDuration, 180);
    write("LevelDetails/Lvl7", R"({"positions": [{"position": [1, 0, 2]}]})");
    auto def = definition(LevelSpawnDef::path_for(Constants::GAME_MODE::ESCAPE, 7));
    ASSERT_TRUE(def);
    EXPECT_EQ(def->levelDuration, 180);
    EXPECT_EQ(def->CameraAngle, Constants::CAMERA_ANGLE::DEFAULT);
    EXPECT_TRUE(def->Target_Tag.empty());
    EXPECT_FALSE(def->isEscapeLevel || def->initaL_check_point || def->wifePosition ||
                 def->GirlFriendPosition || def->lockedDoor || def->CardPosition || def->RevivePosition);
    EXPECT_TRUE(def->Keys.empty() && def->LaserFencePos.empty() && def->PopUpDes.empty() &&
                def->TextOnWall.empty());
    ASSERT_EQ(def->positions.size(), 1u);
    const LevelPositionData& guard = def->positions[0];
    EXPECT_TRUE(near(guard.marker.position, {1, 0, 2}));
    // The quaternion's arguments are w, x, y, z, so this is the identity: a marker without a
    // rotation is not turned.
    EXPECT_EQ(guard.marker.rotation, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(guard.prefabID, 0);
    EXPECT_EQ(guard.type, LevelPositionData::PositionType::STANDING);
    EXPECT_EQ(guard.health, 10.0f);
    EXPECT_EQ(guard.damage, 5.0f);
    EXPECT_EQ(guard.dropType, Bonus::BonusType::NONE);
    EXPECT_EQ(guard.dropValue, 0);
    EXPECT_TRUE(guard.petrol_positions.PetrolPositionsList.empty());
    // Leaving out optional fields is normal input and must not produce even a warning.
    EXPECT_TRUE(engine::log::recent().empty());
}

TEST_F(LevelDataTest, EveryFieldIsReadUnderItsOwnName) {
    // Uses the file's exact spellings, odd ones included, because they are the format. Several of
    // these markers are not compared below; for those, the empty log is the evidence that the name
    // was recognised, since an unknown name would be warned about.
    write("LevelDetails/Lvl2", R"({
        "playerPosition": {"position": [1, 0, 1], "rotation": [0, 90, 0]},
        "wifePosition": {"position": [2, 0, 2]}, "GirlFriendPosition": {"position": [3, 0, 3]},
        "positions": [{"position": [4, 0, 4], "prefabID": 2, "type": "STANDINGANGRY", "health": 30, "damage": 7,
                       "dropType": "KEY", "dropValue": 1,
                       "PetrolPositionsList": [{"position": [5, 0, 5]}, {"position": [6, 0, 6]}]}],
        "levelDuration": 95, "LevelNumber": "Level 2", "levelDescription": "Out.", "Target_Tag": "Player",
        "isEscapeLevel": true, "EscapeCheckPint": {"position": [7, 0, 7]}, "SafeArea": {"position": [8, 0, 8]},
        "initaL_check_point": true, "runThreshold": 4.5, "initaL_check_pos": {"position": [9, 0, 9]},
        "lockedDoor": {"position": [10, 0, 10]}, "MovingPartnerLevel": true, "isGrenadeLevel": true,
        "thirdCheckPoint": true, "isGasCylinderLevel": true, "ComputerRoomLevel": true,
        "CCTVCameraPos": [{"position": [11, 3, 11]}], "ComputerRoomPos": {"position": [12, 0, 12]},
        "WeaponLevel": true, "CCTVFirstLevel": true, "FirstLaserLevel": true, "CameraAngle": "RIGHT_LEFT",
        "LaserFencePos": [{"position": [13, 0, 13], "onTime": 3, "offTime": 1.5, "x_scale": 2, "z_scale": 0.5}],
        "PopUpDes": [{"position": [14, 0, 14], "desc": "Shout!", "ShoutIconHint": true, "CameraTutorialHint": true}],
        "CardPosition": {"position": [15, 0, 15]},
        "LockedDoors": [{"position": [16, 0, 16]}], "Keys": [{"position": [17, 0, 17]}],
        "TimeBombs": [{"position": [18, 0, 18]}], "BlockedDoors": [{"position": [19, 0, 19]}],
        "Gas_Cylinders": [{"position": [20, 0, 20]}], "GuardDoors": [{"position": [-1, 0, -1]}],
        "TextOnWall": [{"position": [-2, 2, -2], "text": "BLOCK C", "font_size": 3}],
        "password": "2580", "RevivePosition": {"position": [-3, 0, -3]}, "rotation": [0, 180, 0]
    })");
    auto def = definition("LevelDetails/Lvl2");
    ASSERT_TRUE(def);
    EXPECT_TRUE(engine::log::recent().empty()) << "every name above is a field of the definition";

    // Rotations in the file are Euler angles in degrees. A turn of 90 about y takes forward (0, 0,
    // 1) to (1, 0, 0); the top-level "rotation" of 180 lands in root_rotation and takes it to (0,
    // 0, -1).
    EXPECT_TRUE(near(def->playerPosition.rotation * glm::vec3{0, 0, 1}, {1, 0, 0}));
    EXPECT_TRUE(near(def->root_rotation * glm::vec3{0, 0, 1}, {0, 0, -1}));
    // Has to be a fatal check, because RevivePosition is dereferenced right after it.
    ASSERT_TRUE(def->wifePosition && def->GirlFriendPosition && def->lockedDoor && def->CardPosition &&
                def->RevivePosition);
    EXPECT_TRUE(near(def->RevivePosition->position, {-3, 0, -3}));
    const LevelPositionData& guard = def->positions.at(0);
    EXPECT_EQ(guard.prefabID, 2);
    EXPECT_EQ(guard.type, LevelPositionData::PositionType::STANDINGANGRY);
    EXPECT_EQ(guard.health, 30.0f);
    EXPECT_EQ(guard.damage, 7.0f);
    EXPECT_EQ(guard.dropType, Bonus::BonusType::KEY);
    EXPECT_EQ(guard.dropValue, 1);
    // In the file the patrol list sits directly on the guard, while in memory it is nested one
    // level deeper, inside petrol_positions.
    ASSERT_EQ(guard.petrol_positions.PetrolPositionsList.size(), 2u);
    EXPECT_TRUE(near(guard.petrol_positions.PetrolPositionsList[1].position, {6, 0, 6}));
    EXPECT_EQ(def->levelDuration, 95);
    EXPECT_EQ(def->LevelNumber + def->levelDescription + def->Target_Tag, "Level 2Out.Player");
    EXPECT_EQ(def->runThreshold, 4.5f);
    // Pointers to members let one loop test the flags. Each of them is true in the file, so a flag
    // that was not read would keep its false default and fail here.
    for (bool LevelSpawnDef::*flag :
         {&LevelSpawnDef::isEscapeLevel, &LevelSpawnDef::initaL_check_point,
          &LevelSpawnDef::MovingPartnerLevel, &LevelSpawnDef::isGrenadeLevel, &LevelSpawnDef::thirdCheckPoint,
          &LevelSpawnDef::isGasCylinderLevel, &LevelSpawnDef::ComputerRoomLevel, &LevelSpawnDef::WeaponLevel,
          &LevelSpawnDef::CCTVFirstLevel, &LevelSpawnDef::FirstLaserLevel})
        EXPECT_TRUE((*def).*flag);
    EXPECT_EQ(def->CameraAngle, Constants::CAMERA_ANGLE::RIGHT_LEFT);
    const LevelSpawnDef::LaserFence& fence = def->LaserFencePos.at(0);
    EXPECT_EQ(fence.onTime, 3.0f);
    EXPECT_EQ(fence.offTime, 1.5f);
    EXPECT_EQ(fence.x_scale, 2.0f);
    EXPECT_EQ(fence.z_scale, 0.5f);
    const LevelSpawnDef::HintSpot& hint = def->PopUpDes.at(0);
    EXPECT_EQ(hint.desc, "Shout!");
    EXPECT_TRUE(hint.ShoutIconHint && hint.CameraTutorialHint);
    // These lists share one element type and can go through one loop; LaserFencePos, PopUpDes and
    // TextOnWall have element types of their own and are checked separately.
    for (const auto* list : {&def->CCTVCameraPos, &def->LockedDoors, &def->Keys, &def->TimeBombs,
                             &def->BlockedDoors, &def->Gas_Cylinders, &def->GuardDoors})
        EXPECT_EQ(list->size(), 1u);
    EXPECT_TRUE(near(def->CCTVCameraPos[0].position, {11, 3, 11}));
    EXPECT_EQ(def->TextOnWall.at(0).text, "BLOCK C");
    EXPECT_EQ(def->TextOnWall[0].font_size, 3.0f);
    EXPECT_EQ(def->password, "2580");
}

TEST_F(LevelDataTest, AMissionRecordIsReadByNameAndMissingOnesAreNone) {
    // enemyCount and enemyData are parallel lists indexed by enemy kind. Here kind 0 has no
    // enemies and an empty record that takes defaults, which puts the helicopter at index 1 with a
    // count of 2.
    write("ZorvLevelFiles/EP2LVL5", R"({
        "unitType": "Gangsters", "missionType": "PointAtoB", "SADLevelPosition": 1, "PABLevelPosition": 3,
        "PABStartEnemyCount": 4, "PABEscapeCount": 2, "startDelay": 1.5, "levelTime": 60, "enemyCount": [0, 2],
        "enemyData": [{}, {"type": "Helicopter", "health": 80, "fireDamage": 4, "fireRate": 0.5, "moveSpeed": 6,
                            "stopDistance": 15, "recycleDelay": 2}]
    })");
    auto mission = Methods::loadAndGetLevelData(2, 5);
    ASSERT_TRUE(mission);
    EXPECT_TRUE(engine::log::recent().empty());
    EXPECT_EQ(mission->unitType, LevelData::UnitType::Gangsters);
    EXPECT_EQ(mission->missionType, LevelData::MissionType::PointAtoB);
    EXPECT_EQ(mission->SADLevelPosition, 1);
    EXPECT_EQ(mission->PABLevelPosition, 3);
    EXPECT_EQ(mission->PABStartEnemyCount, 4);
    EXPECT_EQ(mission->PABEscapeCount, 2);
    EXPECT_EQ(mission->startDelay, 1.5f);
    EXPECT_EQ(mission->levelTime, 60.0f);
    EXPECT_EQ(mission->enemyCount, (std::vector<int>{0, 2}));
    ASSERT_EQ(mission->enemyData.size(), 2u);
    const EnemyDO& copter = mission->enemyData[1];
    EXPECT_EQ(copter.type, EnemyDO::Type::Helicopter);
    EXPECT_EQ(copter.health, 80.0f);
    EXPECT_EQ(copter.fireDamage, 4.0f);
    EXPECT_EQ(copter.fireRate, 0.5f);
    EXPECT_EQ(copter.moveSpeed, 6.0f);
    EXPECT_EQ(copter.stopDistance, 15.0f);
    EXPECT_EQ(copter.recycleDelay, 2.0f);

    // A file that does not exist gives an empty result for both record types instead of an
    // exception, so callers have to test the result before using it.
    EXPECT_FALSE(Methods::loadAndGetLevelData(2, 6));
    EXPECT_FALSE(definition("LevelDetails/Lvl24"));
}

// One bad field rejects the whole file; no partly filled definition comes back. The message names
// the file, then the path to the field with list indexes from zero, then the problem.
TEST_F(LevelDataTest, BadInputYieldsNoneAndNamesFileAndField) {
    struct Case {
        const char* path;
        const char* text;
        const char* field_and_what;
    };
    // Faults of the document as a whole are reported under "(file)". Enumerations are accepted by
    // name only, so a dropType of 2 fails. A count needs a matching record: [1, 2] with one
    // enemyData entry fails at index 1. The value 1e300 is valid JSON but far beyond what a float
    // can hold.
    const Case cases[] = {
        {"LevelDetails/Lvl1", R"({"levelDuration": 120,)", "(file): not valid JSON"},
        {"LevelDetails/Lvl2", R"([{"levelDuration": 120}])", "(file): expected an object"},
        {"LevelDetails/Lvl3", R"({"levelDuration": "long"})", "levelDuration: expected a whole number"},
        {"LevelDetails/Lvl4", R"({"isEscapeLevel": 1})", "isEscapeLevel: expected true or false"},
        {"LevelDetails/Lvl5", R"({"Keys": {"position": [0, 0, 0]}})", "Keys: expected a list"},
        {"LevelDetails/Lvl6", R"({"playerPosition": {"rotation": [0, 90, 0]}})",
         "playerPosition.position: missing"},
        {"LevelDetails/Lvl7", R"({"TextOnWall": [{"position": [0, 2], "text": "A"}]})",
         "TextOnWall[0].position: expected [x, y, z]"},
        {"LevelDetails/Lvl8",
         R"({"positions": [{"position": [0, 0, 0]}, {"position": [1, 0, 0], "type": "SLEEPING"}]})",
         R"(positions[1].type: unknown value "SLEEPING" (expected one of STANDING, STANDINGANGRY))"},
        {"LevelDetails/Lvl9",
         R"({"positions": [{"position": [0, 0, 0]}, {"position": [1, 0, 0]}, {"position": [2, 0, 0], "prefabID": -1}]})",
         "positions[2].prefabID: must be 0 or more"},
        {"LevelDetails_RiotMode/Lvl1", R"({"CameraAngle": "SIDEWAYS"})",
         R"(CameraAngle: unknown value "SIDEWAYS")"},
        {"LevelDetails/SurvivalLevel", R"({"positions": [{"position": [0, 0, 0], "dropType": 2}]})",
         "positions[0].dropType: expected a string"},
        {"ZorvLevelFiles/EP1LVL1", R"({"enemyCount": [2, -1], "enemyData": [{}, {}]})",
         "enemyCount[1]: must be 0 or more"},
        {"ZorvLevelFiles/EP1LVL2", R"({"enemyCount": [1, 2], "enemyData": [{}]})",
         "enemyCount[1]: no enemyData entry for this kind"},
        {"ZorvLevelFiles/EP1LVL3", R"({"enemyData": [{"type": "Boat"}]})",
         R"(enemyData[0].type: unknown value "Boat")"},
        {"ZorvLevelFiles/EP1LVL4", R"({"levelTime": 1e300})", "levelTime: number out of range"},
    };
    for (const auto& [path, text, field_and_what] : cases) {
        // Without this, a message left by an earlier row could satisfy the check for the current
        // one.
        engine::log::clear_recent();
        write(path, text);
        // The asset's folder decides which type the text is parsed as, because mission records and
        // level definitions have different fields.
        bool loaded = std::string_view{path}.starts_with("ZorvLevelFiles/")
                          ? engine.assets().load<LevelData>(path).has_value()
                          : definition(path).has_value();
        EXPECT_FALSE(loaded) << path;
        EXPECT_TRUE(logged(file_of(path) + ": " + field_and_what))
            << path << " should log " << field_and_what;
    }
}

// Builds a list of count markers at x = 0, 1, 2 and so on. Starting from an explicit array makes a
// count of zero give [] and not null. The inner braces become an object because they hold a pair
// starting with a string, while {i, 0, 0} becomes an array.
nlohmann::json markers(std::size_t count) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < count; ++i) list.push_back({{"position", {i, 0, 0}}});
    return list;
}

// Starts from the one field a guard must have, then merges the given fields over it; a "position"
// passed in would replace the default one.
nlohmann::json guard_with(const nlohmann::json& fields) {
    nlohmann::json guard = {{"position", {0, 0, 0}}};
    guard.update(fields);
    return guard;
}

// Wraps a single guard into a full definition, so errors in it are reported under positions[0].
// The explicit array call keeps the guard a one-element list whatever the brace rules would infer.
nlohmann::json one_guard(const nlohmann::json& fields) {
    return {{"positions", nlohmann::json::array({guard_with(fields)})}};
}

// Shows that the upper limits are inclusive. Together with the next test, which goes one step past
// many of them, it fixes the exact boundary: 64 guards load and 65 do not.
TEST_F(LevelDataTest, ADefinitionAtEveryLimitLoads) {
    nlohmann::json guard = guard_with({{"prefabID", 9},
                                       {"health", 10000},
                                       {"damage", 1000},
                                       {"dropType", "CASH"},
                                       {"dropValue", 1000},
                                       {"PetrolPositionsList", markers(16)}});
    nlohmann::json level = {
        {"positions", nlohmann::json::array()}, {"levelDuration", 3600}, {"runThreshold", 1000}};
    for (int i = 0; i < 64; ++i) level["positions"].push_back(guard);
    // The markers carry a position and nothing else, so fences, hints and wall texts also show
    // that their remaining fields are optional.
    for (const char* list : {"CCTVCameraPos", "LaserFencePos", "PopUpDes", "LockedDoors", "Keys", "TimeBombs",
                             "BlockedDoors", "Gas_Cylinders", "GuardDoors", "TextOnWall"})
        level[list] = markers(8);
    write("LevelDetails_RiotMode/Lvl9", level.dump());
    auto def = definition("LevelDetails_RiotMode/Lvl9");
    ASSERT_TRUE(def);
    // The file was built with literal numbers, so changing either constant makes these comparisons
    // fail and calls for a matching change here.
    EXPECT_EQ(def->positions.size(), LevelSpawnDef::max_guards);
    EXPECT_EQ(def->positions.back().dropValue, 1000);
    EXPECT_EQ(def->Keys.size(), LevelSpawnDef::max_of_each_level_object);
    EXPECT_TRUE(engine::log::recent().empty());

    // Sixteen kinds with 100 enemies each give the largest mission these limits allow, 1600
    // enemies. The records are explicit empty objects, because a default-constructed json value
    // would be written as null.
    write("ZorvLevelFiles/EP1LVL9",
          nlohmann::json({{"enemyCount", std::vector<int>(16, 100)},
                          {"enemyData", std::vector<nlohmann::json>(16, nlohmann::json::object())},
                          {"PABStartEnemyCount", 100},
                          {"PABEscapeCount", 100},
                          {"startDelay", 3600},
                          {"levelTime", 3600}})
              .dump());
    EXPECT_TRUE(Methods::loadAndGetLevelData(1, 9));
}

TEST_F(LevelDataTest, WhatALevelAsksForBeyondItsLimitIsAnError) {
    struct Case {
        nlohmann::json definition;
        const char* field_and_what;
    };
    // An overlong list is reported once under its own name with its actual size, not per entry.
    // Numeric fields have a lower bound too: health and levelDuration start at 1, while dropValue
    // and runThreshold may be 0.
    const Case definitions[] = {
        {{{"positions", markers(65)}}, "positions: at most 64 entries, not 65"},
        {{{"positions", markers(3000)}}, "positions: at most 64 entries, not 3000"},
        {one_guard({{"prefabID", 10}}), "positions[0].prefabID: must be 9 or less"},
        {one_guard({{"dropValue", 2147483000}}), "positions[0].dropValue: must be 1000 or less"},
        {one_guard({{"dropValue", -5}}), "positions[0].dropValue: must be 0 or more"},
        {one_guard({{"health", 0}}), "positions[0].health: must be 1 or more"},
        {one_guard({{"damage", 1e9}}), "positions[0].damage: must be 1000 or less"},
        {one_guard({{"PetrolPositionsList", markers(17)}}),
         "positions[0].PetrolPositionsList: at most 16 entries, not 17"},
        {{{"Keys", markers(9)}}, "Keys: at most 8 entries, not 9"},
        {{{"LaserFencePos", markers(9)}}, "LaserFencePos: at most 8 entries, not 9"},
        {{{"TextOnWall", markers(9)}}, "TextOnWall: at most 8 entries, not 9"},
        {{{"levelDuration", 0}}, "levelDuration: must be 1 or more"},
        {{{"levelDuration", 3601}}, "levelDuration: must be 3600 or less"},
        {{{"runThreshold", -1}}, "runThreshold: must be 0 or more"},
    };
    // The same file is rewritten for each row, so the test also needs load to read it again every
    // time and log its error afresh.
    for (const auto& [level, field_and_what] : definitions) {
        engine::log::clear_recent();
        write("LevelDetails/Lvl5", level.dump());
        EXPECT_FALSE(definition("LevelDetails/Lvl5")) << field_and_what;
        EXPECT_TRUE(logged(file_of("LevelDetails/Lvl5") + ": " + field_and_what)) << field_and_what;
    }
    // The row with two counts of 2147483647 matters because the counts are later added up: their
    // sum does not fit in an int. The bound of 100 per kind stops that while reading, and the
    // first offending index is the one reported.
    const Case missions[] = {
        {{{"enemyCount", std::vector<int>(17, 0)}}, "enemyCount: at most 16 entries, not 17"},
        {{{"enemyData", std::vector<nlohmann::json>(17, nlohmann::json::object())}},
         "enemyData: at most 16 entries, not 17"},
        {{{"enemyCount", {2147483647, 2147483647}},
          {"enemyData", std::vector<nlohmann::json>(2, nlohmann::json::object())}},
         "enemyCount[0]: must be 100 or less"},
        {{{"PABStartEnemyCount", 101}}, "PABStartEnemyCount: must be 100 or less"},
        {{{"PABEscapeCount", -1}}, "PABEscapeCount: must be 0 or more"},
        {{{"SADLevelPosition", -1}}, "SADLevelPosition: must be 0 or more"},
        {{{"levelTime", 3601}}, "levelTime: must be 3600 or less"},
        {{{"startDelay", -0.5}}, "startDelay: must be 0 or more"},
    };
    for (const auto& [mission, field_and_what] : missions) {
        engine::log::clear_recent();
        write("ZorvLevelFiles/EP1LVL5", mission.dump());
        EXPECT_FALSE(Methods::loadAndGetLevelData(1, 5)) << field_and_what;
        EXPECT_TRUE(logged(file_of("ZorvLevelFiles/EP1LVL5") + ": " + field_and_what)) << field_and_what;
    }
}

// A misspelt name is not fatal. Its value is ignored, so the intended field keeps its default: 180
// and not 120 for the duration, 10 and not 3 for the health. The warning is the only sign of the
// mistake.
TEST_F(LevelDataTest, UnknownFieldsAreWarnedAboutAndTheDefinitionStillLoads) {
    write("LevelDetails/Lvl3",
          R"({"levelDurration": 120, "positions": [{"position": [0, 0, 0], "helth": 3}]})");
    auto def = definition("LevelDetails/Lvl3");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->levelDuration, 180);
    EXPECT_EQ(def->positions.at(0).health, 10.0f);
    EXPECT_TRUE(logged(file_of("LevelDetails/Lvl3") + ": levelDurration: warning: unknown field"));
    EXPECT_TRUE(logged(file_of("LevelDetails/Lvl3") + ": positions[0].helth: warning: unknown field"));
}

// Builds a consistent mission from the number of enemies per kind, with one record for each.
// Health is 10 * (kind + 1), so kind 0 has 10 and kind 1 has 20, which lets a test recognise the
// record it got back.
LevelData mission_of(std::vector<int> counts) {
    LevelData mission;
    mission.enemyCount = std::move(counts);
    // Loops over the member, because counts has been moved from and its size can no longer be
    // relied on.
    for (std::size_t kind = 0; kind < mission.enemyCount.size(); ++kind) {
        EnemyDO stats;
        stats.health = 10.0f * static_cast<float>(kind + 1);
        mission.enemyData.push_back(stats);
    }
    return mission;
}

// Counts {2, 1} mean two enemies of kind 0 and one of kind 1, so three calls hand out 0, 0 and 1
// in some order. Sorting removes the order from the comparison.
TEST_F(LevelDataTest, StandAndDeliverSendsEachEnemyOnceThenNotFound) {
    SADLevelManager manager{mission_of({2, 1})};
    EXPECT_EQ(manager.getTotalEnemies(), 3);
    std::vector<int> sent;
    for (int i = 0; i < 3; ++i) sent.push_back(manager.generateSADEnemyId());
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<int>{0, 0, 1}));
    // Asked twice to show that the exhausted state lasts: the sequence does not start again on a
    // later call.
    EXPECT_EQ(manager.generateSADEnemyId(), Constants::NOT_FOUND);
    EXPECT_EQ(manager.generateSADEnemyId(), Constants::NOT_FOUND);
}

// Unlike the stand-and-deliver sequence, this one wraps around. Calls four to six repeat calls one
// to three in the same order, so the list is not shuffled again between rounds.
TEST_F(LevelDataTest, PointAtoBStartsOverFromTheFirstEnemy) {
    SADLevelManager manager{mission_of({2, 1})};
    std::vector<int> first_round;
    for (int i = 0; i < 3; ++i) first_round.push_back(manager.generatePABEnemyId());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(manager.generatePABEnemyId(), first_round[static_cast<std::size_t>(i)]) << i;

    // With no enemies there is nothing to wrap around to, so the first call must already report
    // NOT_FOUND.
    SADLevelManager empty{mission_of({})};
    EXPECT_EQ(empty.generatePABEnemyId(), Constants::NOT_FOUND);
}

TEST_F(LevelDataTest, EnemyDataIsLookedUpByKind) {
    SADLevelManager manager{mission_of({1, 1})};
    ASSERT_TRUE(manager.getEnemyData(1));
    EXPECT_EQ(manager.getEnemyData(1)->health, 20.0f);
    // Two kinds exist, numbered 0 and 1, so 2 is the first index past the end. It and a negative
    // kind both give an empty result.
    EXPECT_FALSE(manager.getEnemyData(2));
    EXPECT_FALSE(manager.getEnemyData(-1));
    EXPECT_TRUE(logged("no enemyData for kind 2"));
}

// Does not use the fixture, whose own engine with seed 7 would be alive beside the one made here.
TEST(SADLevelManagerOrder, TheSameSeedGivesTheSameShuffledOrder) {
    auto order_with_seed = [](std::uint64_t seed) {
        // The manager takes no engine argument, so the seeded engine has to exist before it is
        // built. Both are destroyed when the lambda returns, so each call starts from the seed
        // again.
        engine::Engine engine{{.seed = seed}};
        SADLevelManager manager{mission_of({5, 5, 5})};
        std::vector<int> order;
        for (int i = 0; i < manager.getTotalEnemies(); ++i) order.push_back(manager.generateSADEnemyId());
        return order;
    };
    std::vector<int> order = order_with_seed(42);
    EXPECT_EQ(order_with_seed(42), order);
    // A list still grouped by kind would be sorted, so this shows that shuffling took place. A
    // shuffle could come out sorted by chance, about once in 756756 for three groups of five, but
    // the fixed seed makes the outcome repeatable.
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(LevelDataTest, TheLoaderRegistersItselfAndOutlivesTheScene) {
    // Fills ep1 with two missions that differ in their counts, so the lookup below can tell which
    // one it received.
    engine.scenes().add("Missions", [](engine::Engine& e) {
        e.create_object("LevelDataLoader").add_component<LevelDataLoader>().ep1 = {mission_of({1}),
                                                                                   mission_of({1, 4})};
    });
    engine.scenes().add("Next", [](engine::Engine&) {});
    engine.open_first_scene("Missions");
    engine.load_scene("Next");
    // The frame lets the scene change finish; checking before it would say nothing about whether
    // the loader survives the switch.
    engine.run_frames(1);
    ASSERT_NE(LevelDataLoader::Instance, nullptr);
    EXPECT_NE(engine.find("LevelDataLoader"), nullptr);

    // The second argument is a zero-based index, so 1 gives the second mission. The first argument
    // is 7, yet the answer comes from ep1. For a two-entry list, 2 and -1 are out of range and
    // give an empty result.
    auto second = LevelDataLoader::Instance->getLevelData(7, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->enemyCount, (std::vector<int>{1, 4}));
    for (int lvl : {2, -1}) EXPECT_FALSE(LevelDataLoader::Instance->getLevelData(1, lvl)) << lvl;
    EXPECT_TRUE(logged("no level data 2"));

    // Destruction is followed by a frame before the check. Instance must then be null, so code
    // that tests it does not reach a destroyed loader.
    engine.destroy(*engine.find("LevelDataLoader"));
    engine.run_frames(1);
    EXPECT_EQ(LevelDataLoader::Instance, nullptr);
}

// In test mode the switcher's own lvlData replaces the current level; otherwise the current level
// stays. The mission type of the level in effect then selects which of its two position fields
// indexes start_markers, and an index without a marker leaves the player in place.
TEST_F(LevelDataTest, TheSwitcherPlacesThePlayerAtTheMissionsStart) {
    struct Case {
        bool test_mode;
        LevelData::MissionType current;
        int expected_marker;  // -1: the player stays at the origin
    };
    // Row one uses the switcher's PABLevelPosition of 2, so the player goes to x = 30. Row two
    // keeps the current level and its unset SADLevelPosition, giving marker 0 at x = 10 and not
    // the switcher's 1. Row three asks for marker 5 of three, so nothing moves.
    for (auto [test_mode, current, expected_marker] : {Case{true, LevelData::MissionType::PointAtoB, 2},
                                                       {false, LevelData::MissionType::StandAndDeliver, 0},
                                                       {false, LevelData::MissionType::PointAtoB, -1}}) {
        LMC::isTestMode = test_mode;
        LMC::currentLevelData = mission_of({3});
        LMC::currentLevelData->missionType = current;
        LMC::currentLevelData->PABLevelPosition = 5;  // no such marker
        engine::SceneObject& player = engine.create_object("player");
        player.set_tag(Constants::T_PLAYER);
        auto& switcher = engine.create_object("switcher").add_component<LevelSwitchHandler>();
        switcher.lvlData = mission_of({2, 1});
        switcher.lvlData.missionType = LevelData::MissionType::PointAtoB;
        switcher.lvlData.SADLevelPosition = 1;
        switcher.lvlData.PABLevelPosition = 2;
        for (float x : {10.0f, 20.0f, 30.0f})
            switcher.start_markers.push_back({{x, 0, 5}, glm::quat{0, 0, 1, 0}});
        // The switcher acts during this frame and not when it is added, which is why its fields
        // can be filled in after add_component.
        engine.run_frames(1);

        ASSERT_TRUE(LMC::currentLevelData);
        // The counts identify the record in effect: {2, 1} came from the switcher, {3} was set
        // before it ran.
        std::vector<int> expected_counts = test_mode ? std::vector<int>{2, 1} : std::vector<int>{3};
        EXPECT_EQ(LMC::currentLevelData->enemyCount, expected_counts) << test_mode;
        glm::vec3 expected = expected_marker < 0
                                 ? glm::vec3{0}
                                 : switcher.start_markers[static_cast<std::size_t>(expected_marker)].position;
        EXPECT_TRUE(near(player.transform().position(), expected)) << test_mode << " " << expected_marker;
        // Both objects are removed and a frame is run before the next row, so that row does not
        // find a second tagged player or an old switcher.
        engine.destroy(player);
        engine.destroy(switcher.object());
        engine.run_frames(1);
    }
}

}  // namespace
}  // namespace hg
