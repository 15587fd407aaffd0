/*
 * Runs the game's start-up and the screens around it against the real scene list, checking the
 * stored settings, the shared constants and the order in which scenes open. Tests fill the store
 * first and launch afterwards, because the start-up decides at launch whether to wipe it. Most
 * share a fixture that records every scene loaded, while the wipe tests launch a separate engine
 * per case and look at what was kept. Waits are chosen to fall just before and just after a timed
 * change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "core/Cinematics.h"
#include "core/Constants.h"
#include "core/ControlGameState.h"
#include "core/GameState.h"
#include "core/PreferenceManager.h"
#include "core/ResetLevel.h"
#include "core/SharedState.h"
#include "core/SwitchScreenScript.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace hg {
namespace {

// Launches the game on the store as `prepare` leaves it and returns what the start-up kept.
engine::SettingsStore::Values launched_on(const std::filesystem::path& file,
                                          const std::function<void(engine::SettingsStore&)>& prepare) {
    // The file decides where this launch keeps its settings; the engine lives only for the length
    // of this call.
    engine::Engine engine{{.settings_file = file}};
    content::register_game_scenes(engine.scenes());
    // Has to come before the scene opens, since the start-up reads the marker and may wipe the
    // store right then.
    prepare(engine.settings());
    engine.open_first_scene(content::start_scene);
    // Taken as a copy, because the store disappears together with the engine when the function
    // returns.
    const auto kept = engine.settings().entries();
    // The constants outlive the engine, so they are reset here; otherwise a test that launches
    // several times would carry values from one case into the next.
    reset_shared_state();
    return kept;
}

// A game process from its launch: the scenes of the game, the start scene opened at once.
class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        content::register_game_scenes(engine.scenes());
        // Attached before any launch, so the start scene itself is the first entry in the list.
        engine.on_scene_loaded = [this](const std::string& scene) { switches.push_back(scene); };
    }

    void launch() { engine.open_first_scene(content::start_scene); }
    engine::SettingsStore& store() { return engine.settings(); }

    engine::Engine engine;
    std::vector<std::string> switches;
};

// Without a marker the store counts as left over and is wiped. That is why the stored escape level
// 4 is gone and level 1 is selected later on.
TEST_F(StartUpTest, AFreshInstallationIsWipedOnceAndReachesTheMenuAfterATenthOfASecond) {
    store().set_int("left by an earlier installation", 1);
    store().set_int("EscapeLevel", 4);
    launch();
    EXPECT_FALSE(store().has_key("left by an earlier installation"));
    EXPECT_EQ(store().get_int("HOLLOWGATE_GAMEPLAY"), 1);
    // Asserted, not just expected, because the lines below read through it.
    ASSERT_TRUE(Constants::discountedWeaponInfo);
    EXPECT_EQ(Constants::discountedWeaponInfo->id, 3);
    EXPECT_EQ(Constants::discountedWeaponInfo->name, "Metal Bat");
    EXPECT_EQ(Constants::discountedWeaponInfo->buyingAmount, 20);
    EXPECT_EQ(Constants::discountedWeaponInfo->discountedbuyingAmount, 10);
    EXPECT_TRUE(engine.input().multi_touch_enabled);

    // After 0.09 seconds the start scene must still be open; the next 0.01 completes the tenth of
    // a second and brings the menu.
    engine.run_for(0.09);
    EXPECT_EQ(engine.active_scene(), content::start_scene);
    engine.run_for(0.01);
    // Comparing the whole list also rules out extra scenes in between or a start scene that opens
    // twice.
    EXPECT_EQ(switches, (std::vector<std::string>{content::start_scene, "Menu"}));
    for (const char* key :
         {"ITEM_BOUGHT1", "ITEM_EQUIPPED", "CHAR_EQUIPPED", "CLOTH_EQUIPPED", "CineMaticHasPlayed"})
        EXPECT_EQ(store().get_int(key), 1) << key;
    EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::ESCAPE);
    EXPECT_EQ(Constants::Selected_Level, 1) << "the escape level of the wiped store";
    EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::MENU) << "the menu names itself once open";
    EXPECT_EQ(SwitchScreenScript::Target, "ServerLogin");
    EXPECT_NE(engine.find_object_of_type<GameState>(), nullptr) << "the start-up object outlives its scene";
}

// The marker prevents the wipe, so level 5 is kept and selected. The offer concerns the item with
// id 3, and ITEM_BOUGHT3 says it is already owned, so none is made.
TEST_F(StartUpTest, ALaterLaunchKeepsTheStoreAndSkipsTheOfferOfAnOwnedBat) {
    store().set_int("HOLLOWGATE_GAMEPLAY", 1);
    store().set_int("EscapeLevel", 5);
    store().set_int("ITEM_BOUGHT3", 1);
    launch();
    engine.run_for(0.2);
    EXPECT_EQ(store().get_int("EscapeLevel"), 5);
    EXPECT_EQ(Constants::Selected_Level, 5);
    EXPECT_FALSE(Constants::discountedWeaponInfo);
}

// Only a missing marker or a numeric zero leads to a wipe. Negative numbers, floats and strings
// all count as done, so a change to how the marker is read must not narrow it to the integer 1.
TEST(StartUpWipe, AStoredMarkerOfAnyTypeOrValueButZeroMeansTheWipeIsDone) {
    struct Case {
        const char* what;
        std::function<void(engine::SettingsStore&)> mark;
        bool wiped;
    };
    const std::vector<Case> cases{
        {"int 1", [](auto& store) { store.set_int("HOLLOWGATE_GAMEPLAY", 1); }, false},
        {"int 2", [](auto& store) { store.set_int("HOLLOWGATE_GAMEPLAY", 2); }, false},
        {"int -1", [](auto& store) { store.set_int("HOLLOWGATE_GAMEPLAY", -1); }, false},
        {"float 1", [](auto& store) { store.set_float("HOLLOWGATE_GAMEPLAY", 1.0f); }, false},
        {"string", [](auto& store) { store.set_string("HOLLOWGATE_GAMEPLAY", "1"); }, false},
        {"int 0", [](auto& store) { store.set_int("HOLLOWGATE_GAMEPLAY", 0); }, true},
        {"float 0", [](auto& store) { store.set_float("HOLLOWGATE_GAMEPLAY", 0.0f); }, true},
        {"missing", [](auto&) {}, true},
    };
    for (const auto& [what, mark, wiped] : cases) {
        // PlayerCash is the witness: it is stored before the launch and survives exactly when no
        // wipe took place. For "int 0" it is gone, for "int -1" it is still there.
        const auto kept = launched_on({}, [&](engine::SettingsStore& store) {
            store.set_int("PlayerCash", 5000);
            mark(store);
        });
        EXPECT_EQ(kept.contains("PlayerCash"), !wiped) << what;
    }
}

// Uses a real file, as the copy is placed beside it under a name that extends the original one.
TEST(StartUpWipe, TheStoreOfAnEarlierInstallationIsCopiedAsideBeforeTheWipe) {
    hg::testing::TempDir dir;
    const auto kept = launched_on(dir / "settings.db", [](engine::SettingsStore& store) {
        store.set_int("PlayerCash", 5000);
        store.set_int("RiotLevel", 9);
    });
    EXPECT_FALSE(kept.contains("PlayerCash"));
    std::vector<std::filesystem::path> copies;
    // Only the beginning of the name is compared, because the ending is not fixed by this test.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("settings.db.before-first-run-"))
            copies.push_back(entry.path());
    // Stops the test here if there is no copy, since the next line opens the first entry.
    ASSERT_EQ(copies.size(), 1u);
    engine::SettingsStore copy{copies[0]};
    EXPECT_EQ(copy.get_int("PlayerCash"), 5000);
    EXPECT_EQ(copy.get_int("RiotLevel"), 9);
    // The marker is written by the start-up, so its absence shows that the copy was taken before
    // that.
    EXPECT_FALSE(copy.has_key("HOLLOWGATE_GAMEPLAY"));
}

TEST_F(StartUpTest, ClearPrefsWipesTheStoreAtEveryStart) {
    engine.scenes().add("Developer start", [](engine::Engine& e) {
        // The flag is set while the scene is being built, before the check of the store below.
        e.create_object("GameState").add_component<GameState>().clearPrefs = true;
    });
    // With this marker an ordinary launch would keep the store, so the wipe can only come from
    // clearPrefs.
    store().set_int("HOLLOWGATE_GAMEPLAY", 1);
    store().set_int("PlayerCash", 999);
    engine.open_first_scene("Developer start");
    EXPECT_FALSE(store().has_key("PlayerCash"));
    EXPECT_FALSE(store().has_key("HOLLOWGATE_GAMEPLAY"));
}

// The start-up leaves "ServerLogin" as the target, the loading screen opens it, and that scene
// moves on to the menu by itself. Two seconds are enough for the whole chain.
TEST_F(StartUpTest, AfterStartUpTheLoadingScreenLeadsToServerLoginAndOnToTheMenu) {
    launch();
    engine.run_for(0.2);
    engine.load_scene("LoadingScene");
    engine.run_for(2.0);
    EXPECT_EQ(switches, (std::vector<std::string>{content::start_scene, "Menu", "LoadingScene", "ServerLogin",
                                                  "Menu"}));
}

TEST_F(StartUpTest, TheLoadingTextCyclesEverySecond) {
    // No scene of this name is registered, so the loading screen stays open long enough to watch
    // its text.
    SwitchScreenScript::Target = "a scene that never finishes loading";
    engine.open_first_scene("LoadingScene");
    auto* text = engine.find("LoadingText")->get_component<engine::Text3D>();
    engine.run_frames(1);
    EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::LOADING);
    EXPECT_EQ(text->text, "Loading.");
    // Each step waits one second: one dot becomes two, then three, and then starts again at one.
    for (auto [seconds, expected] : std::vector<std::pair<double, std::string>>{
             {1.0, "Loading.."}, {1.0, "Loading..."}, {1.0, "Loading."}}) {
        engine.run_for(seconds);
        EXPECT_EQ(text->text, expected);
    }
}

// The dialog starts hidden and the failure notice visible, so both have to be changed by the
// calls. No frame is run, which means pausing and resuming take effect at once. The game is paused
// twice because Cancel and ContinueGame each have to restore the time scale.
TEST_F(StartUpTest, ThePurchaseDialogStopsAndRestartsTheGame) {
    auto& dialog = engine.create_object("purchaseSneak");
    auto& failure = engine.create_object("failPurchase");
    dialog.set_active(false);
    auto& control = engine.create_object("control").add_component<ControlGameState>();
    control.purchaseSneak = &dialog;
    control.failPurchase = &failure;

    control.PauseGame();
    EXPECT_EQ(engine.time().time_scale(), 0.0f);
    EXPECT_TRUE(dialog.active_self());
    control.Cancel();
    EXPECT_EQ(engine.time().time_scale(), 1.0f);
    EXPECT_FALSE(dialog.active_self());
    control.PauseGame();
    control.ContinueGame();
    EXPECT_EQ(engine.time().time_scale(), 1.0f);
    EXPECT_FALSE(failure.active_self());
}

TEST_F(StartUpTest, TheCinematicHopsIntoTheGameAfterItsStartTime) {
    engine::log::capture();
    engine::log::clear_recent();
    store().set_int("EscapeLevel", 3);
    engine.open_first_scene("Cinematics");
    auto* cinematics = engine.find_object_of_type<Cinematics>();
    ASSERT_NE(cinematics, nullptr);
    // Fetched while the scene is open, because the component belongs to it and must not be read
    // after the switch.
    auto* fade = cinematics->fadeoverlay;
    // Stops 0.05 seconds short of the start time; the 0.1 seconds that follow end 0.05 past it, so
    // the switch is pinned to that interval.
    engine.run_for(cinematics->starttime - 0.05);
    EXPECT_EQ(engine.active_scene(), "Cinematics");
    engine.run_for(0.1);
    EXPECT_EQ(engine.active_scene(), "office environment");
    EXPECT_EQ(Constants::Selected_Level, 3);
    EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::GAMEPLAY);
    EXPECT_EQ(store().get_int("CineMaticHasPlayed"), 1);
    auto lines = engine::log::recent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "QelPlumoHandler: Show Overall MainMenu"), lines.end());
    EXPECT_NE(fade, nullptr);
}

TEST_F(StartUpTest, TheFadeOfTheCinematicReachesOpaqueBlackInFiveSeconds) {
    auto& overlay = engine.create_object("overlay").add_component<engine::ScreenFade>();
    auto& cinematics = engine.create_object("cinematics").add_component<Cinematics>();
    cinematics.fadeoverlay = &overlay;
    // Turned off so that only the fade runs and no scene change interrupts it.
    cinematics.sceneSwitch = false;
    // Half of the five seconds gives an alpha of 0.5. The next wait ends at 5.5 seconds, past the
    // end, where the colour must rest at exactly 1 and not overshoot.
    engine.run_for(2.5);
    EXPECT_NEAR(overlay.color().a, 0.5f, 0.02f);
    engine.run_for(3.0);
    EXPECT_EQ(overlay.color(), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(engine.active_scene(), "") << "no scene switch without sceneSwitch";
}

TEST_F(StartUpTest, ResetLevelReloadsTheFirstSceneOnItsKey) {
    store().set_int("HOLLOWGATE_GAMEPLAY", 1);
    launch();
    // Lets the game reach the menu first; if the start scene were still open, the final check
    // would pass without any reload.
    engine.run_for(0.2);
    engine.create_object("reset").add_component<ResetLevel>();
    // Gives the new component a frame before the key goes down, so the press falls in a frame it
    // takes part in.
    engine.run_frames(1);
    engine.input().press(engine::Key::R);
    engine.run_frames(1);
    EXPECT_EQ(engine.active_scene(), content::start_scene);
}

}  // namespace
}  // namespace hg
