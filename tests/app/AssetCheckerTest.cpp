/*
 * Runs the program's --check-assets mode and judges it by exit code and printed text. Most tests
 * copy the shipped assets to a temporary folder, break one file and expect a message that names
 * the file, the field and the mistake. The exit codes expected are 0 for a pass, even with
 * warnings, 1 for errors and 2 for a folder that does not exist. The expected texts quote indexes,
 * counts and names from the shipped data, so a change to those assets can require a change here.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "engine/Assets.h"
#include "support/RunHollowgate.h"
#include "support/TempDir.h"

namespace hg::app {
namespace {

struct Result {
    int exit_code;
    std::string out;
};

Result hollowgate(std::vector<std::string> arguments) {
    auto run = hg::testing::run_hollowgate(std::move(arguments));
    // Both streams are joined so that a test need not know which one carries a message. Error
    // output comes after all normal output, so the order of the text is not the order of writing.
    return {run.exit_code, run.out + run.err};
}

Result check(const std::filesystem::path& assets_dir) {
    return hollowgate({"--check-assets", "--assets-dir", assets_dir.string()});
}

using Breakage = std::function<void(const std::filesystem::path& file)>;

// Turns an edit of the parsed JSON into a Breakage that rewrites the file. The edit is captured by
// value because the returned function outlives this call.
Breakage changing(std::function<void(nlohmann::json&)> change) {
    return [change](const std::filesystem::path& file) {
        // The temporary input stream closes at the end of this statement, before the output stream
        // below truncates the same file.
        nlohmann::json json = nlohmann::json::parse(std::ifstream{file});
        change(json);
        std::ofstream{file} << json.dump(2);
    };
}

// Leaves something at the expected path that exists but cannot be read as a file, which is a
// different case from a missing file.
void replaced_by_a_folder(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
}

// Whoever opens it for reading waits for a writer that never comes.
void replaced_by_a_fifo(const std::filesystem::path& file) {
    // mkfifo fails when the path already exists, so the copied file has to go first.
    std::filesystem::remove(file);
    // A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
}

// A copy of the shipped assets that a test may break.
class AssetCheckerTest : public ::testing::Test {
protected:
    AssetCheckerTest() { copy_shipped_assets(); }

    void copy_shipped_assets() {
        // Clears what an earlier case left, including a folder or a FIFO in a file's place.
        // Without it the copy would fail, since it has no option to overwrite existing files. The
        // copy creates the root folder again.
        std::filesystem::remove_all(dir.path());
        std::filesystem::copy(engine::Assets{}.root(), dir.path(), std::filesystem::copy_options::recursive);
    }
    // Takes the path without its extension: "Store/goods" becomes Store/goods.json inside the
    // copy.
    std::filesystem::path file(const std::string& path) const { return dir / (path + ".json"); }

    hg::testing::TempDir dir;
};

TEST(ShippedAssets, PassTheCheck) {
    Result shipped = hollowgate({"--check-assets"});
    EXPECT_EQ(shipped.exit_code, 0) << shipped.out;
    // Warnings do not change the exit code, so the text has to prove there are none. The leading
    // colon and space keep a count such as 10 errors from matching.
    EXPECT_NE(shipped.out.find(": 0 errors, 0 warnings\n"), std::string::npos) << shipped.out;
}

TEST_F(AssetCheckerTest, ABrokenAssetFailsTheCheckNamingFileAndField) {
    struct Case {
        const char* path;
        Breakage breakage;
        const char* field_and_what;
    };
    // Each row makes one mistake in an otherwise shipped file. Some values are picked to reach one
    // particular rule: 2147483000 still fits a 32-bit integer, so the limit of 1000 has to reject
    // it, while 1e400 is beyond a double and already fails in the parser. Erasing weapons[7]
    // removes the last of 8 goods and leaves 7.
    const Case cases[] = {
        {"LevelDetails/Lvl1", changing([](auto& json) { json["positions"][1]["prefabID"] = -1; }),
         "positions[1].prefabID: must be 0 or more"},
        {"LevelDetails/SurvivalLevel", changing([](auto& json) { json["positions"][3].erase("position"); }),
         "positions[3].position: missing"},
        {"LevelDetails_RiotMode/Lvl1", changing([](auto& json) { json["CameraAngle"] = "SIDEWAYS"; }),
         "CameraAngle: unknown value \"SIDEWAYS\""},
        {"ZorvLevelFiles/EP1LVL1", changing([](auto& json) { json["enemyData"][0]["health"] = "lots"; }),
         "enemyData[0].health: expected a number"},
        {"LevelDetails/Lvl1",
         [](const std::filesystem::path& broken) { std::ofstream{broken} << "{ \"levelDuration\": "; },
         "(file): not valid JSON"},
        {"LevelDetails_RiotMode/Lvl2",
         [](const std::filesystem::path& broken) { std::ofstream{broken} << R"({"levelDuration": 1e400})"; },
         "(file): not valid JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
        {"LevelDetails_RiotMode/Lvl3", replaced_by_a_folder, "(file): not a regular file"},
        {"ZorvLevelFiles/EP1LVL1", replaced_by_a_fifo, "(file): not a regular file"},
        {"LevelDetails_RiotMode/Lvl4", changing([](auto& json) {
             // The message's 306 is the 6 shipped positions plus these 300, so it changes with the
             // number of guards in that file.
             for (int i = 0; i < 300; ++i) json["positions"].push_back(json["positions"][0]);
         }),
         "positions: at most 64 entries, not 306"},
        {"LevelDetails_RiotMode/Lvl5",
         changing([](auto& json) { json["positions"][2]["dropValue"] = 2147483000; }),
         "positions[2].dropValue: must be 1000 or less"},
        {"LevelDetails_RiotMode/Lvl6", changing([](auto& json) { json["positions"][0]["prefabID"] = 10; }),
         "positions[0].prefabID: must be 9 or less"},
        {"Store/goods", changing([](auto& json) { json["weapons"][3].erase("price"); }),
         "weapons[3].price: \"WRENCH\" has no price"},
        {"Store/goods", changing([](auto& json) { json["clothes"][2].erase("price"); }),
         "clothes[2].price: \"DENIM\" has no price"},
        {"Store/goods", changing([](auto& json) { json["weapons"][5].erase("reach"); }),
         "weapons[5].reach: \"CROWBAR\" has no reach"},
        {"Store/goods", changing([](auto& json) { json["characters"][1]["currency"] = "gems"; }),
         "characters[1].currency: unknown value \"gems\""},
        {"Store/goods", changing([](auto& json) { json["characters"][2]["price"] = -5; }),
         "characters[2].price: must be 0 or more"},
        {"Store/goods", changing([](auto& json) { json["weapons"].erase(7); }), "weapons: 8 goods, not 7"},
    };
    for (const auto& [path, breakage, field_and_what] : cases) {
        // Several rows break the same file, so each starts from a fresh copy; otherwise an earlier
        // mistake would still be there.
        copy_shipped_assets();
        breakage(file(path));
        Result broken = check(dir.path());
        EXPECT_EQ(broken.exit_code, 1) << path;
        // Path, field and mistake are searched for as one string, so they must stand together in a
        // single message.
        EXPECT_NE(broken.out.find(file(path).string() + ": " + field_and_what), std::string::npos)
            << broken.out;
    }
}

TEST_F(AssetCheckerTest, AGoodWithoutAPriceIsReportedOnceAndItsTabIsNotCalledShort) {
    changing([](auto& json) { json["weapons"][3].erase("price"); })(file("Store/goods"));
    Result broken = check(dir.path());
    EXPECT_EQ(broken.exit_code, 1);
    // The exact count shows that the missing price causes no second error elsewhere.
    EXPECT_NE(broken.out.find(" assets: 1 errors, 0 warnings"), std::string::npos) << broken.out;
    // The weapon without a price must still count as one of the 8 goods. If it were dropped before
    // counting, the tab would also be reported as having 7.
    EXPECT_EQ(broken.out.find("goods, not"), std::string::npos) << broken.out;
}

// Builds an object with a three-number position at height 0: marker(30, 0) is {"position": [30, 0,
// 0]}, which the messages print as (30, 0, 0).
nlohmann::json marker(float x, float z) { return {{"position", {x, 0, z}}}; }

// Mistakes a definition can only make against the rest of its level: what the level asks the
// player to do, and where its markers stand in its prison.
TEST_F(AssetCheckerTest, ALevelThatCannotBePlayedThroughFailsTheCheckNamingTheLevelAndWhatIsMissing) {
    // Past the east wall; in the pocket beside the gatehouse, on the floor but behind walls.
    const nlohmann::json off_the_floor = marker(30, 0);
    // This point is on the navigation mesh, so it passes the test that off_the_floor fails and
    // reaches the path checks instead. As a patrol point it is measured from the player's start,
    // as the safe area from the partner's position.
    const nlohmann::json walled_off = marker(-10, 37);
    struct Case {
        const char* path;
        std::function<void(nlohmann::json&)> change;
        const char* field_and_what;
    };
    // The edits assign whole fields, and a field the file lacks is created by the assignment.
    // Every row leaves valid JSON with values of the right kind, so only the checks against the
    // rest of the level can object.
    const Case cases[] = {
        {"LevelDetails/Lvl1",
         [](auto& json) {
             json["isGrenadeLevel"] = true;
             json["LockedDoors"] = {marker(-8, -12)};
         },
         "Keys: ESCAPE level 1 is a key level without a key: no key checkpoint, no Keys and no guard that "
         "drops a KEY"},
        {"LevelDetails/Lvl1",
         [](auto& json) {
             json["LockedDoors"] = {marker(-8, -12), marker(16, 20)};
         },
         "LockedDoors[1]: a locked door of ESCAPE level 1 without its key: 3 locked doors need a key, the "
         "level "
         "gives 1"},
        {"LevelDetails/Lvl1", [](auto& json) { json["ComputerRoomLevel"] = true; },
         "password: ESCAPE level 1 has the keypad but no code"},
        {"LevelDetails/Lvl1",
         [](auto& json) {
             // The three keypad rows go one rule further each time: no code at all, then "12345"
             // with five digits where four are the most, then "4711", which has a valid length but
             // is written on no wall.
             json["ComputerRoomLevel"] = true;
             json["password"] = "12345";
         },
         "password: the keypad of ESCAPE level 1 takes 1 to 4 digits, not \"12345\""},
        {"LevelDetails/Lvl1",
         [](auto& json) {
             json["ComputerRoomLevel"] = true;
             json["password"] = "4711";
         },
         "TextOnWall: no wall of ESCAPE level 1 shows its keypad code 4711"},
        {"LevelDetails/Lvl1",
         [&](auto& json) {
             // The first key is a good one, so the message has to name index 1 and not just the
             // list.
             json["Keys"] = {marker(0, -16), off_the_floor};
         },
         "Keys[1]: (30, 0, 0) of ESCAPE level 1 is off the navigation mesh of the office prison"},
        {"LevelDetails/Lvl1", [&](auto& json) { json["positions"][2]["PetrolPositionsList"] = {walled_off}; },
         "positions[2].PetrolPositionsList[0]: (-10, 0, 37) of ESCAPE level 1 cannot be walked to from the "
         "player's start"},
        {"LevelDetails/Lvl1", [&](auto& json) { json["SafeArea"] = walled_off; },
         "SafeArea: no path takes the partner at wifePosition of ESCAPE level 1 to the safe area"},
        {"LevelDetails/SurvivalLevel", [&](auto& json) { json["positions"][4] = off_the_floor; },
         "positions[4]: (30, 0, 0) of the survival level is off the navigation mesh of the office prison"},
        {"LevelDetails_RiotMode/Lvl3", [&](auto& json) { json["RevivePosition"] = marker(0, 25); },
         "RevivePosition: (0, 0, 25) of RIOT level 3 is off the navigation mesh of the riot prison"},
        {"LevelDetails_RiotMode/Lvl3", [&](auto& json) { json["Target_Tag"] = "PlayerTnak"; },
         "Target_Tag: \"PlayerTnak\" of RIOT level 3 is not one of the game's tags"},
    };
    for (const auto& [path, change, field_and_what] : cases) {
        copy_shipped_assets();
        // The table holds bare edits, and changing() adds the reading and writing of the file.
        changing(change)(file(path));
        Result broken = check(dir.path());
        EXPECT_EQ(broken.exit_code, 1) << field_and_what;
        EXPECT_NE(broken.out.find(file(path).string() + ": " + field_and_what), std::string::npos)
            << broken.out;
    }
}

TEST_F(AssetCheckerTest, UnknownFieldsAreWarningsAndTheCheckStillPasses) {
    // The misspelt name is added beside the existing fields, so nothing is missing and the unknown
    // field is the only mistake.
    changing([](auto& json) { json["positions"][0]["helth"] = 3; })(file("LevelDetails/Lvl1"));
    Result warned = check(dir.path());
    EXPECT_EQ(warned.exit_code, 0) << warned.out;
    // The closing line break pins the whole message: nothing may follow "unknown field".
    EXPECT_NE(warned.out.find(file("LevelDetails/Lvl1").string() +
                              ": positions[0].helth: warning: unknown field\n"),
              std::string::npos)
        << warned.out;
}

TEST_F(AssetCheckerTest, WithoutItsGoodsFileTheStoreFailsTheCheck) {
    // No JSON is left to point into, so the message carries "(file)" in place of a field, as it
    // does for unreadable files.
    std::filesystem::remove(file("Store/goods"));
    Result broken = check(dir.path());
    EXPECT_EQ(broken.exit_code, 1);
    EXPECT_NE(broken.out.find(file("Store/goods").string() + ": (file): missing: the store has no goods"),
              std::string::npos)
        << broken.out;
}

// Needs no copy of the assets and so does without the fixture.
TEST(AssetChecker, AFolderWithoutAssetsFails) {
    hg::testing::TempDir empty;
    Result nothing = check(empty.path());
    EXPECT_EQ(nothing.exit_code, 1);
    EXPECT_NE(nothing.out.find("no level definitions or mission records found"), std::string::npos)
        << nothing.out;
    // A folder that is absent gives 2, apart from the 1 for a folder that exists but holds nothing
    // to check.
    EXPECT_EQ(check(empty / "missing").exit_code, 2);
}

}  // namespace
}  // namespace hg::app
