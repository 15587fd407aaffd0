/*
 * Checks leaderboard and achievements from the game's side and from the service's side.
 * PlayServicesManager has static methods and works on whatever games service the engine holds, so
 * the first tests put a fake there and read its reports, the log and the LeaderboardView. One test
 * goes through the HUD's survival result, and the last ones run LocalGamesService on a real
 * settings file and open it again to see what was kept. Scores are accepted only from a signed-in
 * player, so sign-in comes before any score that should be kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/LocalGamesService.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "services/LeaderboardView.h"
#include "services/PlayServicesManager.h"
#include "support/FakeGamesService.h"
#include "support/Logged.h"
#include "support/TempDir.h"
#include "tests/hud/HudTestSupport.h"

namespace hg {
namespace {

constexpr const char* board = PlayServicesManager::LEADERBOARD_ID_SURVIVAL_KILLS;

class PlayServicesTest : public ::testing::Test {
protected:
    PlayServicesTest() {
        engine::log::capture();
        // Drops the lines that earlier tests logged, which the checks on the log could otherwise
        // match.
        engine::log::clear_recent();
        auto fake = std::make_unique<testing::FakeGamesService>();
        games = fake.get();
        engine.set_games(std::move(fake));
    }

    engine::Engine engine;
    testing::FakeGamesService* games = nullptr;
};

TEST_F(PlayServicesTest, TheLeaderboardButtonSignsInFirstAndReportsTheBestRun) {
    struct Case {
        int best;
        bool sign_in_succeeds;
        // The values that should arrive at the service, in order; empty when nothing may be
        // reported.
        std::vector<std::int64_t> reported;
    };
    // A best of 12 with a working sign-in gives one report of 12. A best of 0 gives none although
    // the sign-in works, and a failed sign-in gives none although the best is 12.
    for (const auto& [best, succeeds, reported] : {Case{12, true, {12}}, {0, true, {}}, {12, false, {}}}) {
        // One fake serves all cases, so its state is put back each time. A player still signed in
        // from the case before would get the leaderboard screen and not the sign-in tested here.
        games->signed_in = false;
        games->sign_in_succeeds = succeeds;
        games->reports.clear();
        engine::log::clear_recent();
        PreferenceManager::setSurvivalMax(best);
        PlayServicesManager::ShowLeaderboard();
        // This line is logged for a failed sign-in too, so it shows that an answer came and not
        // that the answer was yes.
        EXPECT_TRUE(testing::logged("Authenticated")) << best << succeeds;
        std::vector<std::int64_t> values;
        for (const auto& report : games->reports) values.push_back(report.value);
        EXPECT_EQ(values, reported) << best << succeeds;
        if (!reported.empty()) {
            EXPECT_EQ(games->reports[0].leaderboard_id, board);
        }
        EXPECT_EQ(testing::logged("GPGUI: OnSubmitScore: True"), succeeds && best > 0) << best << succeeds;
    }
}

TEST_F(PlayServicesTest, ScoresOfAPlayerWhoIsNotSignedInAreDropped) {
    PlayServicesManager::SubmitScoreSurvialKills(7);
    EXPECT_TRUE(games->reports.empty());
    games->signed_in = true;
    PlayServicesManager::SubmitScoreSurvialKills(7);
    // One report and not two: the score sent before the sign-in was dropped, not kept back for
    // later.
    ASSERT_EQ(games->reports.size(), 1u);
    EXPECT_TRUE(testing::logged("GPGUI: OnSubmitScore: True"));
}

TEST_F(PlayServicesTest, SignedInTheButtonOpensTheLeaderboardScreenWithTheBestRuns) {
    games->signed_in = true;
    games->scores = {{"ann", 31, "2026-01-02 10:00"}, {"ann", 12, "2026-01-01 09:30"}};
    auto& panel = engine.create_object("LeaderboardPanel");
    panel.set_active(false);
    auto& view = engine.create_object("Leaderboard").add_component<LeaderboardView>();
    view.panel = &panel;
    // Three rows for two scores, so the last one shows what a row without a score holds, which is
    // a single space and not an empty text.
    for (int place = 0; place < 3; ++place)
        view.rows.emplace_back(&engine.create_object("Row").add_component<engine::Text>());
    view.status = &engine.create_object("Status").add_component<engine::Text>();
    PlayServicesManager::ShowLeaderboard();
    EXPECT_TRUE(view.is_open());
    EXPECT_EQ(view.rows[0]->text, "1.  31 kills   ann   2026-01-02 10:00");
    EXPECT_EQ(view.rows[1]->text, "2.  12 kills   ann   2026-01-01 09:30");
    EXPECT_EQ(view.rows[2]->text, " ");
    EXPECT_TRUE(LeaderboardView::close_open(engine));
    EXPECT_FALSE(view.is_open());
    EXPECT_FALSE(LeaderboardView::close_open(engine)) << "nothing left to close";

    // The opening before this one filled two rows, so a failed read that left the rows alone would
    // still show them.
    games->scores_readable = false;
    PlayServicesManager::ShowLeaderboard();
    EXPECT_TRUE(view.is_open());
    EXPECT_EQ(view.status->text, "THE LEADERBOARD CANNOT BE READ RIGHT NOW");
    EXPECT_EQ(view.rows[0]->text, " ") << "no rows of an earlier opening stay";
}

TEST(PlayServices, WithoutAGamesServiceTheGameSaysSoAndGoesOn) {
    engine::log::capture();
    engine::Engine engine;
    PlayServicesManager::SignIn();
    EXPECT_TRUE(testing::logged("achievements unlock error"));
    EXPECT_FALSE(PlayServicesManager::isSignedIN());
    // These two calls have no check of their own; the test requires only that they return when
    // there is no service.
    PlayServicesManager::SubmitScoreSurvialKills(3);
    PlayServicesManager::ShowLeaderboard();
}

// The result panel of a survival run reports the run's kills, a run without kills nothing.
TEST(SurvivalResult, TheRunsKillsGoToTheLeaderboard) {
    for (int kills : {9, 0}) {
        testing::HudFixture level;
        auto fake = std::make_unique<testing::FakeGamesService>();
        // The reference names the object and not the pointer, so it stays good when ownership
        // moves to the engine.
        auto& games = *fake;
        games.signed_in = true;
        level.engine.set_games(std::move(fake));
        // The result panel takes the mode and the kills from these shared values, so both are set
        // before OnReviveNo ends the run.
        Constants::SelectedGameMode = Constants::GAME_MODE::SURVIVAL;
        Constants::lastSurvKilled = kills;
        level.hud->OnReviveNo();
        level.engine.run_for(2.5);
        // The panel must be up before the reports are checked, or a panel that never came would
        // pass as a run that reported nothing.
        ASSERT_TRUE(level.engine.find("SurvivalBlock")) << kills;
        if (kills > 0) {
            ASSERT_EQ(games.reports.size(), 1u);
            EXPECT_EQ(games.reports[0].value, kills);
        } else {
            EXPECT_TRUE(games.reports.empty());
        }
    }
}

// The local games service keeps its boards in the settings file, beside the settings.
class LocalGamesTest : public ::testing::Test {
protected:
    // Turns the callback into a return value. This works only because the service answers before
    // load_scores returns: the callback writes to a local variable by reference, and a later
    // answer would find it gone.
    std::vector<engine::GamesService::Score> best(engine::GamesService& games, int count = 10) {
        std::vector<engine::GamesService::Score> loaded;
        games.load_scores(board, count,
                          [&](bool success, const std::vector<engine::GamesService::Score>& rows) {
                              EXPECT_TRUE(success);
                              loaded = rows;
                          });
        return loaded;
    }
    static std::vector<std::int64_t> values(const std::vector<engine::GamesService::Score>& rows) {
        std::vector<std::int64_t> kept;
        for (const auto& row : rows) kept.push_back(row.value);
        return kept;
    }

    // Belongs to the fixture and so outlives the engines inside a test, which lets the second
    // engine find the file the first one wrote.
    testing::TempDir dir;
};

TEST_F(LocalGamesTest, TheBestRunsAreKeptAcrossRestartsBestFirst) {
    {
        engine::Engine engine{{.settings_file = dir / "settings.db"}};
        app::desktop::LocalGamesService games{engine};
        // Starts as true, so that false afterwards proves the callback ran and refused the score.
        bool answer = true;
        games.report_score(5, board, [&](bool success) { answer = success; });
        EXPECT_FALSE(answer) << "not signed in";
        games.authenticate({});
        for (int kills : {5, 12, 3, 12}) games.report_score(kills, board, {});
        // Clears the settings but must leave the boards in the same file alone; the checks after
        // the restart rest on that.
        engine.settings().delete_all();
    }
    engine::Engine engine{{.settings_file = dir / "settings.db"}};
    EXPECT_FALSE(engine.settings().moved_aside()) << "the file with the boards is the game's own";
    app::desktop::LocalGamesService games{engine};
    games.authenticate({});
    games.report_score(12, board, {});
    // The reports were 5, 12, 3 and 12, then 12 again after the restart. The repeated 12 takes one
    // place, which leaves 12, 5 and 3, and the count of 2 below keeps the best two of them.
    EXPECT_EQ(values(best(games)), (std::vector<std::int64_t>{12, 5, 3}))
        << "a re-report of the best adds nothing";
    EXPECT_EQ(values(best(games, 2)), (std::vector<std::int64_t>{12, 5}));
    EXPECT_EQ(best(games)[0].player, games.player());
    // The time is that of the report itself, so only its length of 16 characters can be compared.
    EXPECT_EQ(best(games)[0].reported_at.size(), std::string{"2026-01-01 10:00"}.size());
}

TEST_F(LocalGamesTest, AchievementsUnlockOnceAndStayUnlocked) {
    {
        engine::Engine engine{{.settings_file = dir / "settings.db"}};
        app::desktop::LocalGamesService games{engine};
        games.authenticate({});
        // The first id comes twice, and the second unlock must not add another entry.
        for (const char* id : {PlayServicesManager::A_FIRST_HUNT, PlayServicesManager::A_FIVE_HUNT,
                               PlayServicesManager::A_FIRST_HUNT})
            games.unlock_achievement(id, {});
    }
    engine::Engine engine{{.settings_file = dir / "settings.db"}};
    app::desktop::LocalGamesService games{engine};
    std::vector<std::string> ids;
    // This second service has not been signed in, so what was unlocked can be read without signing
    // in.
    games.load_achievements([&](const std::vector<engine::GamesService::Achievement>& unlocked) {
        for (const auto& achievement : unlocked) ids.push_back(achievement.id);
    });
    EXPECT_EQ(ids, (std::vector<std::string>{"first_hunt", "five_hunts"}));
}

}  // namespace
}  // namespace hg
