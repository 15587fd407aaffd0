/*
 * Plays the settings panel through taps on its switches and sliders and checks that a change acts
 * at once and is found again after a restart. start_game() stands for a restart: it drops the
 * running engine, resets the static state and opens the menu on the same settings file, so a test
 * calls it first and again wherever it wants a new run. The helpers look controls up by name in
 * the current engine on each call, so references from an earlier run must not be kept.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/PreferenceManager.h"
#include "core/SharedState.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "menus/MenuDriving.h"
#include "support/TempDir.h"

namespace hg {
namespace {

// The settings panel of the shipped menu, over a data folder that outlives each run of the game.
class SettingsPanelTest : public ::testing::Test {
protected:
    SettingsPanelTest() { engine::log::capture(); }
    ~SettingsPanelTest() override { game.reset(); }

    // A new process on the same data folder: the menu as the game opens it.
    engine::Engine& start_game() {
        // The old engine goes before the new one opens the same settings file, and before the
        // statics it may use are reset.
        game.reset();
        reset_shared_state();
        game = std::make_unique<engine::Engine>(
            engine::EngineConfig{.settings_file = data / "settings.db", .seed = 3});
        testing::register_menu_scenes(*game, builds);
        game->open_first_scene("Menu");
        game->run_frames(2);
        return *game;
    }

    void press(const char* name) { testing::press(*game, name); }
    std::string text_of(const char* name) { return testing::text_of(*game, name); }
    engine::Slider& slider(const char* name) {
        return *testing::named(*game, name).get_component<engine::Slider>();
    }
    engine::AudioSource& music() {
        return *testing::named(*game, "BackGroundMusic").get_component<engine::AudioSource>();
    }

    // A tap on a slider at a share of its width from the left edge.
    void drag_slider(const char* name, float share) {
        engine::Slider& control = slider(name);
        // With a width of 200, a share of 0.25 gives (0.25 - 0.5) * 200 = -50, a point 50 left of
        // the centre; 0.5 is the centre itself.
        const glm::vec2 at = control.center() + glm::vec2{(share - 0.5f) * control.world_size().x, 0.0f};
        game->input().press_pointer(at);
        // Press and release each get their own frame, so the slider sees the pointer down before
        // it is up again.
        game->run_frames(1);
        game->input().release_pointer();
        game->run_frames(1);
    }

    // Members die in reverse order, so the folder and builds outlast the engine that was given
    // them.
    testing::TempDir data;
    std::map<std::string, int> builds;
    std::unique_ptr<engine::Engine> game;
};

TEST_F(SettingsPanelTest, ANewInstallationPlaysAtFullVolumeAfterTheSettingsOpen) {
    start_game();
    EXPECT_TRUE(music().is_playing()) << "the menu has its music";
    press("SettingsButton");
    EXPECT_FLOAT_EQ(slider("MusicSlider").value(), 1.0f);
    EXPECT_FLOAT_EQ(slider("SoundSlider").value(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 1.0f);
    EXPECT_FLOAT_EQ(music().audible_volume(), 1.0f);
    for (const char* label : {"SoundSwitch", "MusicSwitch", "NotificationSwitch"})
        EXPECT_NE(text_of(label).find(": ON"), std::string::npos) << label;
}

TEST_F(SettingsPanelTest, MovedSlidersApplyAtOnceAndFromTheNextStartOn) {
    start_game();
    press("SettingsButton");
    drag_slider("MusicSlider", 0.25f);
    drag_slider("SoundSlider", 0.75f);
    EXPECT_NEAR(music().volume, 0.25f, 0.01f);
    EXPECT_NEAR(engine::AudioListener::volume, 0.75f, 0.01f);

    // The stored volumes must come from the start of the menu, since the panel has not been opened
    // in this run.
    start_game();
    EXPECT_NEAR(music().volume, 0.25f, 0.01f) << "before the panel opens";
    EXPECT_NEAR(engine::AudioListener::volume, 0.75f, 0.01f) << "before the panel opens";
    press("SettingsButton");
    EXPECT_NEAR(slider("MusicSlider").value(), 0.25f, 0.01f);
    EXPECT_NEAR(slider("SoundSlider").value(), 0.75f, 0.01f);
}

TEST_F(SettingsPanelTest, EachSwitchFlipsItsStoredFlagAtOnceAndIsKeptAcrossARestart) {
    struct Case {
        const char* button;
        const char* key;
        const char* caption;
    };
    // All three cases share one data folder; each switches its flag back on at the end.
    for (auto [button, key, caption] : {Case{"SoundSwitch", "sound", "SOUND"},
                                        {"MusicSwitch", "music", "MUSIC"},
                                        {"NotificationSwitch", "NOTIFICATION", "NOTIFICATIONS"}}) {
        start_game();
        press("SettingsButton");
        EXPECT_EQ(text_of(button), std::string{caption} + ": ON");
        press(button);
        EXPECT_EQ(text_of(button), std::string{caption} + ": OFF");
        // The fallback is the opposite of what is expected, so a key that was never written gives
        // 1 and fails.
        EXPECT_EQ(game->settings().get_int(key, 1), 0) << key;

        start_game();
        press("SettingsButton");
        EXPECT_EQ(text_of(button), std::string{caption} + ": OFF") << "after a restart";
        press(button);
        EXPECT_EQ(text_of(button), std::string{caption} + ": ON");
        EXPECT_EQ(game->settings().get_int(key, 0), 1) << key;
    }
}

TEST_F(SettingsPanelTest, TheMusicSwitchSilencesTheMenuMusicNowAndAfterARestart) {
    start_game();
    press("SettingsButton");
    press("MusicSwitch");
    EXPECT_FALSE(music().is_playing());

    start_game();
    EXPECT_FALSE(music().is_playing()) << "kept off from the start";
    press("SettingsButton");
    press("MusicSwitch");
    EXPECT_TRUE(music().is_playing());
}

}  // namespace
}  // namespace hg
