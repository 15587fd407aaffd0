/*
 * Runs the headless game on a temporary data folder and checks its scene lines, exit codes, error
 * text and what it leaves on disk. The fixture's folder ties successive runs in a test together:
 * one run stores settings, a dump or a second run then reads them. Tests that need a game still
 * running, killed or under other permissions start it as a process of its own and write its error
 * output to a second folder, so that the first holds only the game's files. Two further tests call
 * the frame pacing and the window size parsing directly, with no game at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/HeadlessRunner.h"
#include "core/Constants.h"
#include "core/SwitchScreenScript.h"
#include "engine/Clock.h"
#include "support/GameProcess.h"
#include "support/RunHollowgate.h"
#include "support/TempDir.h"

namespace hg::app {
namespace {

using Result = hg::testing::RunResult;

class HeadlessRunTest : public ::testing::Test {
protected:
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
    // Frames are 1/60 s, so the menu's 0.100 is the end of six of them.
    EXPECT_EQ(run.out, "scene \"Start\" at 0.000s\nscene \"Menu\" at 0.100s\n");
    Result settings = dump();
    EXPECT_EQ(settings.exit_code, 0);
    for (const char* key : {"CHAR_EQUIPPED", "CLOTH_EQUIPPED", "CineMaticHasPlayed", "HOLLOWGATE_GAMEPLAY",
                            "ITEM_BOUGHT1", "ITEM_EQUIPPED"})
        EXPECT_NE(settings.out.find(std::string{key} + " (int) = 1\n"), std::string::npos) << key;
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Matches do not overlap: the search goes on behind the last match, so aa is found twice in
    // aaaa. It moves on by the length of part, which must therefore not be empty.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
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
    // The key is the text up to the first space. An empty list would also count as sorted, hence
    // the separate check that there are keys.
    for (std::string line; std::getline(lines, line);) keys.push_back(line.substr(0, line.find(' ')));
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_FALSE(keys.empty());
}

TEST_F(HeadlessRunTest, ADamagedSettingsFileIsMovedAsideAndTheGameStartsFresh) {
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the game opens it.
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

// What a folder holds, down to each file's size and last change.
std::vector<std::string> snapshot(const std::filesystem::path& dir) {
    // Sorted because a directory is listed in no fixed order. The time stamp catches a file
    // rewritten with the same size.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files.push_back(entry.path().filename().string() + " " + std::to_string(entry.file_size()) + " " +
                        std::to_string(entry.last_write_time().time_since_epoch().count()));
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(HeadlessRunTest, ASecondGameOnTheSameFolderSaysSoInOneLineAndTouchesNothing) {
    play_one_second();
    std::string failure;
    // This process takes the folder itself and holds it as long as first lives, to the end of the
    // test. The snapshot comes after, so whatever taking the folder changes is not blamed on the
    // second game.
    const auto first = DataFolder::take(dir.path(), failure);
    ASSERT_TRUE(first) << failure;
    const auto before = snapshot(dir.path());
    Result second = play_one_second();
    EXPECT_EQ(second.exit_code, 1);
    EXPECT_EQ(second.err, "hollowgate: another game is using the data folder " + dir.path().string() + "\n");
    EXPECT_TRUE(second.out.empty()) << second.out;
    EXPECT_EQ(snapshot(dir.path()), before);
}

TEST_F(HeadlessRunTest, TheFolderLockIsAnotherProcessesUntilItDiesHoweverItDies) {
    hg::testing::TempDir logs;
    // No --seconds here, so the game is still running when it is killed. Waiting for its menu line
    // makes sure it has the folder before the second game tries.
    hg::testing::GameProcess first{{"--headless", "--data-dir", dir.path().string()}, logs / "first.err"};
    ASSERT_TRUE(first.wait_for_line("scene \"Menu\"")) << first.err();
    EXPECT_EQ(play_one_second().exit_code, 1);
    // SIGKILL cannot be caught, so the game gets no chance to give the folder back; the system
    // must do it when the process dies. The status is 128 + 9 = 137, as a shell reports it.
    first.signal(SIGKILL);
    EXPECT_EQ(first.wait(), 128 + SIGKILL);
    Result after_the_kill = play_one_second();
    EXPECT_EQ(after_the_kill.exit_code, 0) << after_the_kill.err;
    EXPECT_NE(dump().out.find("HOLLOWGATE_GAMEPLAY (int) = 1"), std::string::npos);
}

TEST_F(HeadlessRunTest, AReadOnlyDataFolderShowsTheSavedProgressSaysItCannotSaveAndMovesNothing) {
    // An autoplayed riot run leaves RiotLevel at 2, which gives the read-only runs below real
    // progress to show.
    ASSERT_EQ(hollowgate({"--headless", "--data-dir", dir.path().string(), "--mode", "riot", "--autoplay",
                          "--seed", "7"})
                  .exit_code,
              0);
    const std::string progress = without_energy_clock(dump().out);
    ASSERT_NE(progress.find("RiotLevel (int) = 2"), std::string::npos) << progress;
    hg::testing::TempDir logs;
    const hg::testing::GameProcess::Environment plain{.plain_user = true};
    // Without write permission on the folder no file in it can be created, renamed or removed.
    // Root is not bound by such permissions, which is why the games below ask for plain_user. The
    // snapshot follows the change so that both snapshots are taken in the same state.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const auto before = snapshot(dir.path());

    hg::testing::GameProcess game{
        {"--headless", "--data-dir", dir.path().string(), "--seconds", "2"}, logs / "game.err", plain};
    const auto lines = game.all_lines();
    EXPECT_EQ(game.wait(), 0) << game.err();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "scene \"Menu\" at 0.100s"), lines.end());
    const std::string said = game.err();
    EXPECT_EQ(count_of(said, "progress cannot be saved right now"), 1u) << said;
    EXPECT_EQ(count_of(said, "damaged"), 0u) << said;

    hg::testing::GameProcess shown{
        {"--dump-settings", "--data-dir", dir.path().string()}, logs / "dump.err", plain};
    std::string dumped;
    for (const auto& line : shown.all_lines()) dumped += line + "\n";
    EXPECT_EQ(shown.wait(), 0);
    EXPECT_EQ(without_energy_clock(dumped), progress) << "the saved progress, as the game read it";
    EXPECT_EQ(snapshot(dir.path()), before);
    // Write permission is needed again to empty the temporary folder. The checks since it was
    // removed are EXPECTs, which do not leave the test early, so this line is reached even when
    // one fails.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST(RealTimePacing, IdlesUntilEachFrameIsDueAndCatchesUpWhenBehind) {
    engine::ManualClock wall;
    std::vector<double> slept;
    // The sleep is faked: it notes the time asked for and moves the clock on by it, so the test
    // itself never waits.
    RealTimePacing pacing{wall, [&](double seconds) {
                              slept.push_back(seconds);
                              wall.advance(seconds);
                          }};
    struct Case {
        double work, frame_due;
        std::vector<double> sleeps;
    };
    // The clock and the pacing carry on from case to case. After the second case the clock stands
    // at 2/60; 0.1 s of work, six frames, takes it to 8/60, so the frames due at 3/60 and 4/60 are
    // already late and get no sleep, and the one due at 9/60 waits a single frame.
    for (const auto& [work, frame_due, sleeps] : std::vector<Case>{{0.001, 1.0 / 60, {1.0 / 60 - 0.001}},
                                                                   {0.0, 2.0 / 60, {1.0 / 60}},
                                                                   {0.1, 3.0 / 60, {}},
                                                                   {0.0, 4.0 / 60, {}},
                                                                   {0.0, 9.0 / 60, {1.0 / 60}}}) {
        slept.clear();
        wall.advance(work);
        pacing.wait_for(frame_due);
        ASSERT_EQ(slept.size(), sleeps.size()) << frame_due * 60;
        for (std::size_t i = 0; i < sleeps.size(); ++i)
            EXPECT_NEAR(slept[i], sleeps[i], 1e-9) << frame_due * 60;
    }
}

// Seconds into the day of a log line's time stamp, "[2026-12-25 11:42:33.912] ...".
double time_of_day(const std::string& line) {
    // The stamp has a fixed layout: the hour starts at character 12, the minute at 15, the seconds
    // with their fraction at 18. 11:42:33.912 gives 39600 + 2520 + 33.912 = 42153.912.
    const double hours = std::stod(line.substr(12, 2));
    const double minutes = std::stod(line.substr(15, 2));
    const double seconds = std::stod(line.substr(18, 6));
    return hours * 3600 + minutes * 60 + seconds;
}

TEST_F(HeadlessRunTest, WithoutADisplayTheMenuIdlesInRealTimeAndTheLineSaysHowToStopIt) {
    hg::testing::TempDir logs;
    hg::testing::GameProcess game{{"--data-dir", dir.path().string()},
                                  logs / "game.err",
                                  {.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                                   .set = {"ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy"}}};
    ASSERT_TRUE(game.wait_for_line("scene \"Menu\" at 0.100s")) << game.err();
    // SIGTERM is an ordinary way to stop it: the game ends its run, writes the closing log line
    // read below and exits with 0.
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.err();
    const std::string said = game.err();
    const auto line_start = said.find("hollowgate: no display");
    ASSERT_NE(line_start, std::string::npos) << said;
    const std::string line = said.substr(line_start, said.find('\n', line_start) - line_start);
    EXPECT_NE(line.find("in real time"), std::string::npos) << line;
    EXPECT_NE(line.find("Ctrl+C"), std::string::npos) << line;
    // Paced, the game's clock never runs ahead of the wall clock; spinning, it runs hundreds
    // of times faster. The log's time stamps give the wall clock of the run.
    std::ifstream log{dir / "hollowgate.log"};
    std::optional<double> began, ended, game_seconds;
    for (std::string logged; std::getline(log, logged);) {
        if (logged.find("headless run starts") != std::string::npos) began = time_of_day(logged);
        if (const auto at = logged.find("headless run ended after "); at != std::string::npos) {
            ended = time_of_day(logged);
            // 25 is the length of the text searched for, so the number starts right behind it;
            // stod stops at the first character that does not belong to the number.
            game_seconds = std::stod(logged.substr(at + 25));
        }
    }
    ASSERT_TRUE(began && ended && game_seconds) << "the log says when the run began and ended";
    EXPECT_GE(*game_seconds, 0.1);
    // A run across midnight ends at a smaller time of day: from 86399.5 to 1.0 is -86398.5, and a
    // day's 86400 makes it 1.5.
    const double wall_seconds = *ended - *began + (*ended < *began ? 24 * 3600 : 0);
    // Each of the two stamps can be off by up to a millisecond, which the 0.002 allows for.
    EXPECT_LE(*game_seconds, wall_seconds + 0.002) << "time stamps are to the millisecond";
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
        // 0.117 is 7/60 rounded, the frame right after the menu's six.
        EXPECT_EQ(run.out, "scene \"Start\" at 0.000s\nscene \"Menu\" at 0.100s\nscene \"" +
                               std::string{scene} + "\" at 0.117s\n")
            << mode;
        // These are read in the test's own process, so run_hollowgate has to play the game here
        // and not in a child process.
        EXPECT_EQ(Constants::SelectedGameMode, selected) << mode;
        EXPECT_EQ(Constants::Selected_Level, selected_level) << mode;
        EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::GAMEPLAY) << mode;
    }
    EXPECT_NE(dump().out.find("ITEM_EQUIPPED (int) = 1\n"), std::string::npos)
        << "the start-up equipped the first item";
}

TEST_F(HeadlessRunTest, BadOptionValuesAreOneErrorLineAndTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        const char* names;
    };
    // names is the text the first error line must contain: the bad value, its option with it, or
    // --mode where that is what was left out. 18446744073709551616 is 2 to the power of 64, one
    // more than an unsigned 64-bit number holds.
    for (const auto& [arguments, names] :
         std::vector<Case>{{{"--mode", "foo"}, "foo"},
                           {{"--mode", "riot", "--level", "0"}, "--level 0"},
                           {{"--mode", "riot", "--level", "21"}, "--level 21"},
                           {{"--mode", "escape", "--level", "25"}, "--level 25"},
                           {{"--mode", "survival", "--level", "-1"}, "--level -1"},
                           {{"--mode", "riot", "--level", "two"}, "two"},
                           {{"--level", "2"}, "--mode"},
                           {{"--autoplay"}, "--mode"},
                           {{"--seconds", "nan"}, "--seconds nan"},
                           {{"--seconds", "inf"}, "--seconds inf"},
                           {{"--seconds", "-1"}, "--seconds -1"},
                           {{"--seed", "-1"}, "--seed -1"},
                           {{"--seed", "18446744073709551616"}, "--seed 18446744073709551616"},
                           {{"--seed", "0x10"}, "--seed 0x10"}}) {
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

TEST(WindowSize, IsWidthByHeightFromTheSmallestWindowToAnEightKScreen) {
    struct Case {
        const char* size;
        int width, height;  // 0: refused
    };
    // Both limits are allowed. 639, 359 and 7681 each miss one by a single pixel; the sizes after
    // them are incomplete, overlong or negative.
    for (auto [size, width, height] : {Case{"1680x720", 1680, 720},
                                       {"640x360", 640, 360},
                                       {"7680x4320", 7680, 4320},
                                       {"639x360", 0, 0},
                                       {"640x359", 0, 0},
                                       {"7681x4320", 0, 0},
                                       {"1280", 0, 0},
                                       {"1280x", 0, 0},
                                       {"x720", 0, 0},
                                       {"1280x720x1", 0, 0},
                                       {"-1280x720", 0, 0}}) {
        const char* argv[] = {"hollowgate", "--window", size};
        std::ostringstream out, err;
        const ParsedCommandLine parsed = parse_command_line(3, argv, out, err);
        if (width == 0) {
            // A refused line leaves an exit code in the variant instead of Options. If Options
            // came back after all, the 0 put in its place fails the comparison with 2.
            EXPECT_EQ(std::get_if<int>(&parsed) ? std::get<int>(parsed) : 0, 2) << size;
            EXPECT_NE(err.str().find("--window " + std::string{size}), std::string::npos) << err.str();
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << size << ": " << err.str();
        EXPECT_EQ(std::get<Options>(parsed).window_width, width) << size;
        EXPECT_EQ(std::get<Options>(parsed).window_height, height) << size;
    }
}

}  // namespace
}  // namespace hg::app
