/*
 * Tests how levels end and how that end is reported, at three depths. The first tests poll a
 * LevelOutcomeWatch against a hand-built HUD. The riot and escape suites run the whole program
 * headless with command-line arguments and search its output for the outcome line. The last suite
 * drives the engine frame by frame in this process, so it can also look at sounds, texts and
 * stored progress once the outcome is known.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/LevelRun.h"
#include "content/scenes/GameScenes.h"
#include "core/Constants.h"
#include "core/LevelSpawnDef.h"
#include "core/PreferenceManager.h"
#include "core/SoundManager.h"
#include "engine/Assets.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/ui/Text.h"
#include "hud/HudScript.h"
#include "support/RunHollowgate.h"
#include "support/TempDir.h"

namespace hg::app {
namespace {

class LevelOutcomeTest : public ::testing::Test {
protected:
    // Builds just enough of a HUD for the watch: the tagged holder, the script and a result panel
    // that starts hidden, as at the beginning of a level.
    HudScript& hud() {
        auto& holder = engine.create_object("Hud");
        holder.set_tag("Hud");
        auto& made = holder.add_component<HudScript>();
        auto& panel = engine.create_object("LevelFailComplete", &holder);
        panel.set_active(false);
        made.levelFailComplete.reset(&panel);
        return made;
    }

    // The watch needs the panel as well as the flag: with levelOver alone, poll still returns
    // nothing.
    static void show_result(HudScript& hud) {
        hud.levelOver = true;
        hud.levelFailComplete->set_active(true);
    }

    engine::Engine engine;
    LevelOutcomeWatch watch;
};

TEST_F(LevelOutcomeTest, ALevelEndIsReportedOnceWithTheCashTheXpItPaidAndTheKills) {
    HudScript& playing = hud();
    engine.run_for(2.0);
    EXPECT_FALSE(watch.poll(engine)) << "the level runs";

    playing.collectedCash = 59;
    // The kill count and isGameOver are static and outlive a single test, so each test sets them
    // before it compares an outcome text.
    Constants::NumberOfEnemyKilled = 4;
    Constants::isGameOver = false;
    playing.levelOver = true;
    EXPECT_FALSE(watch.poll(engine)) << "the end sequence still plays";
    show_result(playing);
    // No frame has run since the two seconds above, which is why the time is exactly 2.000. With
    // isGameOver false the end counts as won.
    EXPECT_EQ(watch.poll(engine), "outcome won at 2.000s cash=59 xp=5 kills=4");
    engine.run_frames(3);
    EXPECT_FALSE(watch.poll(engine)) << "the same level ends once";
}

TEST_F(LevelOutcomeTest, ALostLevelPaysNoXpAndAReplayedLevelIsReportedAgain) {
    HudScript& first = hud();
    first.collectedCash = 30;
    Constants::NumberOfEnemyKilled = 1;
    Constants::isGameOver = true;
    show_result(first);
    EXPECT_EQ(watch.poll(engine), "outcome lost at 0.000s cash=30 xp=0 kills=1");

    engine.destroy(first.object());
    // This frame lets the engine settle the removal before a second HUD takes the same name and
    // tag. No poll happens in between, so the watch must recognise the new level without having
    // seen a gap.
    engine.run_frames(1);
    HudScript& replay = hud();
    show_result(replay);
    EXPECT_TRUE(watch.poll(engine)) << "the replay's end";
}

// The autopilot wins every riot level of both episodes through the controls.
class RiotLevelRun : public ::testing::TestWithParam<int> {
protected:
    // The fixture is built anew for each level, so no run starts from the progress another one
    // stored.
    hg::testing::TempDir dir;
};

TEST_P(RiotLevelRun, TheAutopilotWinsIt) {
    const int level = GetParam();
    auto run =
        hg::testing::run_hollowgate({"--headless", "--data-dir", dir.path().string(), "--seed", "7", "--mode",
                                     "riot", "--level", std::to_string(level), "--autoplay"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("\noutcome won at "), std::string::npos) << "level " << level << ":\n" << run.out;
}

// Range leaves out its upper bound, so these are levels 1 to 10, and the next suite holds 11 to
// 20.
INSTANTIATE_TEST_SUITE_P(FirstEpisode, RiotLevelRun, ::testing::Range(1, 11));
INSTANTIATE_TEST_SUITE_P(SecondEpisode, RiotLevelRun, ::testing::Range(11, 21));

// The seconds of `outcome <result> at <t>s` in a run's output; none when the run had no such end.
std::optional<double> ended_at(const std::string& out, const std::string& result) {
    // The leading line break ties the match to the start of a line, and the result word keeps a
    // lost run from passing as a won one.
    const std::string mark = "\noutcome " + result + " at ";
    const std::size_t at = out.find(mark);
    if (at == std::string::npos) return std::nullopt;
    // Reading stops at the first character that is not part of the number, so "93.250s cash=59"
    // gives 93.25.
    return std::stod(out.substr(at + mark.size()));
}

// Every escape level is won through the controls before its countdown runs out, whatever the
// seed; an inmate left standing loses it.
class EscapeLevelRun : public ::testing::TestWithParam<int> {
protected:
    // Each run in a fresh installation, as a first play.
    static hg::testing::RunResult run(const std::string& seed, bool autoplay, int level) {
        // The directory lives until the run has returned, and the result carries the exit code and
        // both outputs out of here.
        const hg::testing::TempDir dir;
        std::vector<std::string> arguments{
            "--headless", "--data-dir", dir.path().string(),   "--seed",    seed, "--mode",
            "escape",     "--level",    std::to_string(level), "--seconds", "600"};
        if (autoplay) arguments.push_back("--autoplay");
        return hg::testing::run_hollowgate(arguments);
    }

    // Reads the limit from the level's own definition, so the test follows changes to it. A
    // definition that fails to load gives 0, which the caller's ASSERT_GT turns into a failure.
    int countdown() {
        engine::Engine engine;
        const auto def = engine.assets().load<LevelSpawnDef>(
            LevelSpawnDef::path_for(Constants::GAME_MODE::ESCAPE, GetParam()));
        return def ? def->levelDuration : 0;
    }
};

TEST_P(EscapeLevelRun, TheAutopilotWinsItWithinItsCountdown) {
    const int seconds = countdown();
    ASSERT_GT(seconds, 0) << "level " << GetParam() << " has a definition";
    for (const char* seed : {"7", "42"}) {
        const auto played = run(seed, true, GetParam());
        EXPECT_EQ(played.exit_code, 0) << played.err;
        const auto won = ended_at(played.out, "won");
        ASSERT_TRUE(won) << "level " << GetParam() << ", seed " << seed << ":\n" << played.out;
        EXPECT_LT(*won, seconds) << "level " << GetParam() << ", seed " << seed;
    }
}

TEST_P(EscapeLevelRun, AnInmateLeftStandingLosesIt) {
    const auto played = run("7", false, GetParam());
    // A lost level still exits with 0, so only the outcome line tells a loss from a win.
    EXPECT_EQ(played.exit_code, 0) << played.err;
    EXPECT_TRUE(ended_at(played.out, "lost")) << "level " << GetParam() << ":\n" << played.out;
}

// Levels 1 to 24, as the upper bound is left out.
INSTANTIATE_TEST_SUITE_P(AllEscapeLevels, EscapeLevelRun, ::testing::Range(1, 25));

// A level played in this process from the game's own start, as `--mode` runs it.
class LevelPlay : public ::testing::Test {
protected:
    // The engine member is already built when this body runs. The scenes have to be registered
    // before the first of them can be looked up and opened.
    LevelPlay() {
        content::register_game_scenes(engine.scenes());
        engine.open_first_scene(engine.scenes().first());
    }

    // Plays until the result panel shows, at most `seconds`; `each_frame` looks on.
    std::optional<std::string> play(
        Constants::GAME_MODE mode, int level, bool fight, double seconds,
        const std::function<void()>& each_frame = [] {}) {
        LevelEntry entry{mode, level};
        Autopilot pilot{engine, AutopilotSettings::for_mode(mode, fight)};
        LevelOutcomeWatch watch;
        // The limit counts from the engine's start, so the way into the level uses up part of it.
        // The pilot acts before the frame that takes in its input, and each_frame runs before the
        // poll, so it also sees the frame in which the level ends. Running out of time gives an
        // empty result, not a loss.
        while (engine.time().real_time() < seconds) {
            pilot.step();
            engine.run_frames(1);
            entry.after_frame(engine);
            each_frame();
            if (auto outcome = watch.poll(engine)) return outcome;
        }
        return std::nullopt;
    }

    // Needs a loaded level: the tagged object and its script are used without a check for null.
    HudScript& hud() { return *engine.find_with_tag("Hud")->get_component<HudScript>(); }

    // A fixed seed keeps the random choices the same from run to run, which the exact counts and
    // times below rely on.
    engine::Engine engine{{.seed = 7}};
};

TEST_F(LevelPlay, StandingStillOnTheFirstRiotLevelLosesItByTheCountdownTickingItsLastTwentySeconds) {
    std::vector<std::string> ticked_at;
    int ticks = 0;
    const auto listen = [&] {
        SoundManager* sounds = SoundManager::GetInstance();
        // The play count is compared with the last one seen, so a tick is recorded once, in the
        // frame where it starts, along with the text the timer shows then.
        if (!sounds || !sounds->TickTickSound || sounds->TickTickSound->plays() == ticks) return;
        ticks = sounds->TickTickSound->plays();
        ticked_at.push_back(hud().timerText->text);
    };
    const auto outcome = play(Constants::GAME_MODE::RIOT, 1, false, 300.0, listen);
    ASSERT_TRUE(outcome);
    // Only the leading digits are compared, so an end at 243.017 seconds passes and one at 251
    // does not.
    EXPECT_TRUE(outcome->starts_with("outcome lost at 24")) << *outcome;
    // The counter ticks once it is down to 20, which is right after 00:21 shows.
    ASSERT_EQ(ticked_at.size(), 22u);
    // From 00:21 down to 00:00 there are 22 readings, one for each tick counted above.
    EXPECT_EQ(ticked_at.front(), "00:21");
    EXPECT_EQ(ticked_at.back(), "00:00");
    EXPECT_TRUE(engine.find("LoseTitle")) << "the result panel shows the failure view";
    EXPECT_FALSE(engine.find("WinTitle"));
    EXPECT_EQ(PreferenceManager::getRiotLevel(), 1) << "a lost level unlocks nothing";
}

TEST_F(LevelPlay, WinningLevelElevenOpensLevelTwelveOfTheSecondEpisode) {
    const auto outcome = play(Constants::GAME_MODE::RIOT, 11, true, 400.0);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->starts_with("outcome won at ")) << *outcome;
    EXPECT_GE(Constants::NumberOfEnemyKilled, 13) << "the level's guards and the police men";
    EXPECT_EQ(PreferenceManager::episode2_level(), 12);
}

TEST_F(LevelPlay, StandingStillOnTheLastRiotLevelLosesItAndOpensNothing) {
    const auto outcome = play(Constants::GAME_MODE::RIOT, 20, false, 300.0);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->starts_with("outcome lost at ")) << *outcome;
    EXPECT_TRUE(engine.find("LoseTitle"));
    // Both episodes' progress is checked, as a loss on the last level must move neither.
    EXPECT_EQ(PreferenceManager::episode2_level(), 11) << "a lost level unlocks nothing";
    EXPECT_EQ(PreferenceManager::getRiotLevel(), 1);
}

TEST_F(LevelPlay, ASurvivalRunEndsAtTheFirstDeathWithItsKillsStoredAsTheBestRun) {
    const auto outcome = play(Constants::GAME_MODE::SURVIVAL, 1, true, 600.0);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->starts_with("outcome lost at ")) << *outcome;
    // This comes first so that the comparisons below cannot pass merely because both counts stayed
    // at zero.
    EXPECT_GT(Constants::lastSurvKilled, 0);
    EXPECT_NE(outcome->find(" kills=" + std::to_string(Constants::lastSurvKilled)), std::string::npos)
        << *outcome;
    EXPECT_EQ(PreferenceManager::getSurvivalMax(), Constants::lastSurvKilled);
    EXPECT_TRUE(engine.find("LoseTitle"));
}

}  // namespace
}  // namespace hg::app
