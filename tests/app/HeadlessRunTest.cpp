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
        Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
        Constants::Selected_Level = 1;
        Constants::NumberOfEnemyKilled = 0;
        Constants::NumberOfHints = 0;
        Constants::isDoorOpen = false;
    }

    Result hollowgate(std::vector<std::string> arguments) {
        return hg::testing::run_hollowgate(std::move(arguments));
    }

    Result play_one_second() {
        return hollowgate({"--headless", "--data-dir", dir.path().string(), "--seconds", "1"});
    }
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

// The energy meter's level and close time follow the clock, so a second run changes them.
std::string without_energy_clock(const std::string& dump) {
    std::istringstream lines{dump};
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("current_energy ") && !line.starts_with("time_app_close ")) kept += line + "\n";
    return kept;
}

TEST_F(HeadlessRunTest, TheDumpIsSortedByKeyAndASecondRunKeepsWhatWasStored) {
    play_one_second();
    std::string first = dump().out;
    play_one_second();
    EXPECT_EQ(without_energy_clock(dump().out), without_energy_clock(first));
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

TEST_F(HeadlessRunTest, AModeAndLevelStartTheRunInThatLevelsGameplaySceneAfterTheStartUp) {
    struct Case {
        const char* mode;
        const char* level;
        Constants::GAME_MODE selected;
        int selected_level;
        const char* scene;
    };
    for (auto [mode, level, selected, selected_level, scene] :
         {Case{"riot", "3", Constants::GAME_MODE::RIOT, 3, "hintMode"},
          {"escape", "1", Constants::GAME_MODE::ESCAPE, 1, "office environment"},
          {"survival", nullptr, Constants::GAME_MODE::SURVIVAL, 1, "office environment"}}) {
        std::vector<std::string> arguments{"--headless", "--data-dir", dir.path().string(), "--seconds", "1",
                                           "--mode",     mode};
        if (level) arguments.insert(arguments.end(), {"--level", level});
        Result run = hollowgate(arguments);
        EXPECT_EQ(run.exit_code, 0) << mode << run.err;
        EXPECT_EQ(run.out, "scene \"Start\" at 0.000s\nscene \"Menu\" at 0.100s\nscene \"" +
                               std::string{scene} + "\" at 0.117s\n")
            << mode;
        EXPECT_EQ(Constants::SelectedGameMode, selected) << mode;
        EXPECT_EQ(Constants::Selected_Level, selected_level) << mode;
        EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::GAMEPLAY) << mode;
    }
    EXPECT_NE(dump().out.find("ITEM_EQUIPPED (int) = 1\n"), std::string::npos)
        << "the start-up equipped the first item";
}

TEST_F(HeadlessRunTest, BadLevelOptionsAreOneErrorLineAndTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        const char* names;
    };
    for (const auto& [arguments, names] :
         std::vector<Case>{{{"--mode", "foo"}, "foo"},
                           {{"--mode", "riot", "--level", "0"}, "--level 0"},
                           {{"--mode", "riot", "--level", "21"}, "--level 21"},
                           {{"--mode", "escape", "--level", "25"}, "--level 25"},
                           {{"--mode", "survival", "--level", "-1"}, "--level -1"},
                           {{"--mode", "riot", "--level", "two"}, "two"},
                           {{"--level", "2"}, "--mode"},
                           {{"--autoplay"}, "--mode"}}) {
        std::vector<std::string> run_arguments{"--headless"};
        run_arguments.insert(run_arguments.end(), arguments.begin(), arguments.end());
        Result run = hollowgate(run_arguments);
        EXPECT_EQ(run.exit_code, 2) << names;
        EXPECT_TRUE(run.out.empty()) << names;
        EXPECT_TRUE(run.err.starts_with("hollowgate: ")) << names << ": " << run.err;
        const auto first_line_end = run.err.find('\n');
        EXPECT_NE(run.err.substr(0, first_line_end).find(names), std::string::npos) << run.err;
        EXPECT_TRUE(run.err.substr(first_line_end + 1).starts_with("usage: hollowgate"))
            << names << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << names << ": " << run.err;
    }
}

}  // namespace
}  // namespace hg::app
