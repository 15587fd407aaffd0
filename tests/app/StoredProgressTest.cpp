// Stored progress as the game writes it: killed at random moments it loses nothing that was
// saved, and writes that belong together are stored together.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "core/SwitchScreenScript.h"
#include "engine/Engine.h"
#include "menus/EnergyManagerNew.h"
#include "menus/MainMenu.h"
#include "menus/ModeSelection.h"
#include "support/GameProcess.h"
#include "support/RunHollowgate.h"
#include "support/StoreFile.h"
#include "support/TempDir.h"

namespace hg {
namespace {

constexpr std::int32_t stored_cash = 1000;
constexpr std::int32_t stored_xp = 50;

// The measuring run and the killed runs share these arguments. With the same seed they play the
// same level, so the reward measured once holds for all of them.
std::vector<std::string> level_run(const std::filesystem::path& data) {
    return {"--headless", "--data-dir", data.string(), "--mode", "riot",
            "--level",    "1",          "--autoplay",  "--seed", "7"};
}

// A game that has run before: past its first run, riot level 1 still to win.
void store_played_progress(const std::filesystem::path& file) {
    // The store is closed when this function returns, before a game process opens the same file.
    engine::SettingsStore store{file};
    store.set_int("HOLLOWGATE_GAMEPLAY", 1);
    store.set_int("PlayerCash", stored_cash);
    store.set_int("experience", stored_xp);
    store.set_int("RiotLevel", 1);
    // A key that the level has no reason to write, which shows whether older data survives.
    store.set_string("kept", "untouched by the level");
}

bool has_line(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.starts_with(start); });
}

TEST(StoredProgress, AGameKilledAtRandomMomentsLosesNoSavedWriteAndLeavesAWholeStore) {
    hg::testing::TempDir work;
    // One run is left to finish first. It gives the time to the menu, the time of the whole run
    // and the size of the reward, on which the kill moments and the expected sums below are based.
    const auto calibration_dir = work / "calibration";
    std::filesystem::create_directories(calibration_dir);
    store_played_progress(calibration_dir / "settings.db");
    const auto started = std::chrono::steady_clock::now();
    hg::testing::GameProcess calibration{level_run(calibration_dir), work / "calibration.err"};
    ASSERT_TRUE(calibration.wait_for_line("scene \"Menu\""));
    const auto menu_time = std::chrono::steady_clock::now() - started;
    const auto calibration_lines = calibration.all_lines();
    ASSERT_EQ(calibration.wait(), 0) << calibration.err();
    const auto run_time = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(has_line(calibration_lines, "outcome won")) << "the level is won with its seed";
    engine::SettingsStore won{calibration_dir / "settings.db"};
    // Taken as a difference from the starting amounts, so the test does not depend on what the
    // level pays.
    const std::int32_t reward = won.get_int("PlayerCash") - stored_cash;
    const std::int32_t xp_reward = won.get_int("experience") - stored_xp;
    ASSERT_GT(reward, 0);

    // The kill moments come from the same seed every time: half of them around the start-up,
    // where most keys are written, half anywhere in the run, the reward at its end included.
    std::mt19937 moments{20261225};
    const long long whole_run = std::chrono::duration_cast<std::chrono::microseconds>(run_time).count();
    const long long to_menu = std::chrono::duration_cast<std::chrono::microseconds>(menu_time).count();
    // From half to one and a half times the time to the menu: if the menu takes 2 seconds, the
    // kill falls between 1 and 3.
    std::uniform_int_distribution<long long> in_start_up(to_menu / 2, to_menu * 3 / 2);
    // Reaches a tenth past the measured end, so some games may finish before the signal comes.
    std::uniform_int_distribution<long long> anywhere(0, whole_run * 11 / 10);
    constexpr int kills = 20;
    for (int kill = 0; kill < kills; ++kill) {
        // Odd kills start with no store. The moment changes every two kills: 0 and 1 fall around
        // start-up, 2 and 3 anywhere, and so on. Over 20 kills each of the four combinations comes
        // up five times.
        const bool fresh = kill % 2 == 1;
        const auto moment =
            std::chrono::microseconds{kill / 2 % 2 == 0 ? in_start_up(moments) : anywhere(moments)};
        const auto data = work / ("kill" + std::to_string(kill));
        std::filesystem::create_directories(data);
        if (!fresh) store_played_progress(data / "settings.db");
        hg::testing::GameProcess game{level_run(data), work / "game.err"};
        std::this_thread::sleep_for(moment);
        // SIGKILL cannot be caught, so the game gets no chance to save or close anything on its
        // way out.
        game.signal(SIGKILL);
        game.wait();
        const auto lines = game.all_lines();
        const std::string which = "kill " + std::to_string(kill) + (fresh ? " (fresh)" : " (played)");
        // A missing file is accepted only from a fresh game that had not printed a line yet. A
        // played game had its store before it started.
        if (!std::filesystem::exists(data / "settings.db")) {
            EXPECT_TRUE(fresh && lines.empty()) << which << ": only a game killed at once has no store";
            continue;
        }

        // Looks at the file as the kill left it, before SettingsStore opens it below.
        EXPECT_EQ(hg::testing::integrity(data / "settings.db"), "ok") << which;
        engine::SettingsStore store{data / "settings.db"};
        EXPECT_FALSE(store.moved_aside()) << which;
        // The fallback for keys that a fresh game had not yet written when it was killed.
        const std::int32_t base_cash = fresh ? PreferenceManager::BASE_CASH : stored_cash;
        const std::int32_t base_xp = fresh ? 0 : stored_xp;
        // The unlock of level 2 decides what the other keys must hold. With a reward of 200 a
        // played store has either 1000 cash and level 1 or 1200 and level 2, and any mix means
        // that the writes were torn apart.
        const bool paid = store.get_int("RiotLevel", 1) == 2;
        EXPECT_EQ(store.get_int("PlayerCash", base_cash), base_cash + (paid ? reward : 0)) << which;
        EXPECT_EQ(store.get_int("experience", base_xp), base_xp + (paid ? xp_reward : 0)) << which;
        if (!fresh) {
            EXPECT_EQ(store.get_string("kept"), "untouched by the level") << which;
        }
        // A printed line proves that the game got that far, so what it writes before that point
        // must be in the file.
        if (has_line(lines, "scene \"Menu\"")) {
            EXPECT_EQ(store.get_int("HOLLOWGATE_GAMEPLAY"), 1) << which;
            EXPECT_EQ(store.get_int("ITEM_EQUIPPED"), 1) << which << ": written before the menu showed";
        }
        // This holds in one direction only: a kill between storing the reward and printing the
        // outcome leaves a paid store without the line.
        if (has_line(lines, "outcome won")) {
            EXPECT_TRUE(paid) << which << ": the outcome came after the reward";
        }
    }
}

TEST(StoredProgress, AWonLevelsRewardIsStoredWithItsUnlockOrNotAtAll) {
    hg::testing::TempDir data;
    store_played_progress(data / "settings.db");
    // Only writes of this key fail. Cash and experience could still be written, so their staying
    // unchanged shows that the three are stored as one.
    hg::testing::refuse_writes_of(data / "settings.db", "RiotLevel");
    const auto run = hg::testing::run_hollowgate(level_run(data.path()));
    // These statics belong to the test process and outlast the run, so they are put back for the
    // tests that follow.
    Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
    Constants::Selected_Level = 1;
    Constants::Current_Scene = Constants::Android_Scene::SPLASH;
    Constants::discountedWeaponInfo.reset();
    SwitchScreenScript::Target = "Menu";
    // A refused write must not bring the game down: it plays to the win and exits normally.
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("outcome won"), std::string::npos) << "the game goes on";
    engine::SettingsStore stored{data / "settings.db"};
    EXPECT_EQ(stored.get_int("RiotLevel"), 1);
    EXPECT_EQ(stored.get_int("PlayerCash"), stored_cash) << "no cash without the unlock";
    EXPECT_EQ(stored.get_int("experience"), stored_xp);
}

TEST(StoredProgress, APurchaseIsStoredWithItsPriceOrNotAtAll) {
    constexpr int coins = 60;
    struct Case {
        const char* what;
        // The key whose writes fail. The two cases refuse opposite halves of a purchase: the first
        // the thing bought, the second its price.
        const char* refused;
        std::function<void(engine::Engine&)> buy;
    };
    const std::vector<Case> cases{
        {"episode 2", "UnlockMode2",
         [](engine::Engine& game) { game.find_object_of_type<ModeSelection>(true)->UnlockMode2(); }},
        {"a full energy meter", "PlayerCoins",
         [](engine::Engine& game) {
             auto* menu = game.find_object_of_type<MainMenu>(true);
             // Sets a price well below the 60 coins, so that the refill cannot fail for lack of
             // money.
             menu->RefillCost = 10;
             menu->OnEnergyRefillPressed();
         }},
    };
    for (const auto& [what, refused, buy] : cases) {
        hg::testing::TempDir data;
        {
            engine::SettingsStore store{data / "settings.db"};
            store.set_int("HOLLOWGATE_GAMEPLAY", 1);
            store.set_int("PlayerCoins", coins);
            store.set_int("FirstTimeEnergySet", 1);
            // A meter that is not full, and a value that can be recognised again at the end.
            store.set_float("current_energy", 5.0f);
        }
        // Comes after the starting values are stored, since the second case refuses the very key
        // that holds the coins.
        hg::testing::refuse_writes_of(data / "settings.db", refused);
        {
            engine::Engine game{{.settings_file = data / "settings.db"}};
            content::register_game_scenes(game.scenes());
            game.open_first_scene(Constants::SceneName::Menu);
            game.run_frames(2);
            // With a full meter there would be nothing to refill, and the second case would pass
            // without trying a purchase.
            ASSERT_LT(EnergyManagerNew::Instance().EnergyPercentage(), 1.0f) << what;
            buy(game);
            // The refusal must already be known to the running game, not just be visible in the
            // file later.
            EXPECT_FALSE(game.settings().can_save()) << what;
        }
        Constants::Current_Scene = Constants::Android_Scene::SPLASH;
        // Opened after the engine is gone, so anything written while it shut down is seen too.
        engine::SettingsStore stored{data / "settings.db"};
        EXPECT_EQ(stored.get_int("PlayerCoins"), coins) << what << ": no price without the purchase";
        EXPECT_FALSE(stored.has_key("UnlockMode2")) << what;
        EXPECT_EQ(stored.get_float("current_energy"), 5.0f) << what;
    }
}

}  // namespace
}  // namespace hg
