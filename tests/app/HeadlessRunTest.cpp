#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "core/Constants.h"
#include "core/SwitchScreenScript.h"
#include "support/RunHollowgate.h"
#include "support/TempDir.h"

namespace hg::app {
namespace {

using Result = hg::testing::RunResult;

class HeadlessRunTest : public ::testing::Test {
protected:
    ~HeadlessRunTest() override {
        Constants::Current_Scene = Constants::Android_Scene::SPLASH;
        Constants::discountedWeaponInfo.reset();
        SwitchScreenScript::Target = "Menu";
    }

    Result hollowgate(std::vector<std::string> arguments) { return hg::testing::run_hollowgate(std::move(arguments)); }

    Result play_one_second() { return hollowgate({"--headless", "--data-dir", dir.path().string(), "--seconds", "1"}); }
    Result dump() { return hollowgate({"--dump-settings", "--data-dir", dir.path().string()}); }

    hg::testing::TempDir dir;
};

TEST_F(HeadlessRunTest, AFreshRunPrintsTheStartSceneThenTheMenuAtATenthOfASecond) {
    Result run = play_one_second();
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "scene \"Start\" at 0.000s\nscene \"Menu\" at 0.100s\n");
    Result settings = dump();
    EXPECT_EQ(settings.exit_code, 0);
    for (const char* key : {"CHAR_EQUIPPED", "CLOTH_EQUIPPED", "CineMaticHasPlayed", "HOLLOWGATE_GAMEPLAY",
                            "ITEM_BOUGHT1", "ITEM_EQUIPPED"})
        EXPECT_NE(settings.out.find(std::string{key} + " (int) = 1\n"), std::string::npos) << key;
}

TEST_F(HeadlessRunTest, TheDumpIsSortedByKeyAndASecondRunKeepsWhatWasStored) {
    play_one_second();
    std::string first = dump().out;
    play_one_second();
    EXPECT_EQ(dump().out, first);
    std::vector<std::string> keys;
    std::istringstream lines{first};
    for (std::string line; std::getline(lines, line);) keys.push_back(line.substr(0, line.find(' ')));
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_FALSE(keys.empty());
}

TEST_F(HeadlessRunTest, ADamagedSettingsFileIsMovedAsideAndTheGameStartsFresh) {
    std::ofstream{dir / "settings.db"} << "garbage, not a database";
    Result run = play_one_second();
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_NE(run.out.find("scene \"Menu\""), std::string::npos);
    int moved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        moved += entry.path().filename().string().starts_with("settings.db.damaged-");
    EXPECT_EQ(moved, 1);
    EXPECT_NE(dump().out.find("HOLLOWGATE_GAMEPLAY (int) = 1"), std::string::npos);
}

TEST_F(HeadlessRunTest, BadCommandLinesEndWithExitCodeTwo) {
    Result unknown = hollowgate({"--headless", "--fly"});
    EXPECT_EQ(unknown.exit_code, 2);
    EXPECT_NE(unknown.err.find("--fly"), std::string::npos);
    EXPECT_NE(unknown.err.find("usage: hollowgate"), std::string::npos);
    EXPECT_TRUE(unknown.out.empty());

    Result negative = hollowgate({"--headless", "--seconds", "-1"});
    EXPECT_EQ(negative.exit_code, 2);
}

}  // namespace
}  // namespace hg::app
