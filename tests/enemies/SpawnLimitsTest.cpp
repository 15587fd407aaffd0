/*
 * Checks that the limits applied to a level definition agree with the templates and pools the game
 * holds, and that a definition outside them spawns nothing. Each bad input is written where the
 * spawner looks for its level, two frames are run, and the captured log is searched for the file's
 * name and the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/templates/Guards.h"
#include "content/templates/LevelObjects.h"
#include "core/LevelPositionData.h"
#include "core/LevelSpawnDef.h"
#include "enemies/SpawnTestScene.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "support/Logged.h"

namespace hg {
namespace {

using hg::testing::logged;
using nlohmann::json;

// Lays the guards out ten to a row, so index 23 stands at x 3, z 2. The extra fields are merged in
// last and would replace the position if they named it.
json guards(int count, const json& fields = json::object()) {
    json list = json::array();
    for (int i = 0; i < count; ++i) {
        json guard = {{"position", {i % 10, 0, i / 10}}};
        guard.update(fields);
        list.push_back(guard);
    }
    return list;
}

// The limits a definition is checked against are what the gameplay scenes hold.
TEST(SpawnLimits, MatchTheScenesTemplatesAndPools) {
    EXPECT_EQ(content::guard_templates().size(), static_cast<std::size_t>(LevelPositionData::guard_kinds));
    EXPECT_EQ(content::riot_guard_templates().size(),
              static_cast<std::size_t>(LevelPositionData::guard_kinds));
    EXPECT_EQ(content::level_object_pool_size, LevelSpawnDef::max_of_each_level_object);
}

TEST(SpawnLimits, TheGameRefusesWhatTheCheckerRejectsAndItsLogNamesTheFile) {
    using Write = std::function<void(const testing::SpawnScene&, const std::string& path)>;
    // The returned closure keeps its own copy of the definition, because the parameter is gone by
    // the time a row is written.
    const auto level = [](json definition) {
        return [definition](const testing::SpawnScene& scene, const std::string& path) {
            scene.write_level(path, definition);
        };
    };
    struct Case {
        Write write;
        const char* field_and_what;
    };
    // The drop value 2147483000 still fits a 32-bit integer, so it is the limit of 1000 that must
    // refuse it, not the number's type. Where both guards have a bad prefabID, the expected
    // message names the first.
    const Case cases[] = {
        {level({{"positions", guards(3000)}}), "positions: at most 64 entries, not 3000"},
        {level({{"positions", guards(2, {{"prefabID", 10}})}}), "positions[0].prefabID: must be 9 or less"},
        {level({{"positions", guards(1, {{"dropType", "CASH"}, {"dropValue", 2147483000}})}}),
         "positions[0].dropValue: must be 1000 or less"},
        {[](const testing::SpawnScene& scene, const std::string& path) {
             // A directory with the level file's name makes the path exist without being a regular
             // file.
             std::filesystem::create_directories(scene.assets / (path + ".json"));
         },
         "(file): not a regular file"},
    };
    for (const auto& [write, field_and_what] : cases) {
        engine::log::capture();
        // Lines left from the previous row must not satisfy this row's checks.
        engine::log::clear_recent();
        testing::SpawnScene scene;
        EnemySpawnManager& spawner = scene.make_spawner();
        Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
        Constants::Selected_Level = 3;
        const std::string path = LevelSpawnDef::path_for(Constants::GAME_MODE::RIOT, 3);
        write(scene, path);
        scene.engine.run_frames(2);
        EXPECT_TRUE(spawner.enemyObjects.empty()) << field_and_what;
        const std::string file = scene.engine.assets().file_of(path).string();
        EXPECT_TRUE(logged(file + ": " + field_and_what)) << field_and_what;
        EXPECT_TRUE(logged("could not be loaded from " + file)) << field_and_what;
    }
}

}  // namespace
}  // namespace hg
