/*
 * Plays the game's own scenes through the Game fixture and checks that their objects, buttons,
 * adverts, music, guards, weapons and radar are wired together. Tests build a fresh Game, which
 * stands in the menu unless it is told otherwise, then enter a level, press buttons by name and
 * let engine time pass. After that they read the components' fields directly. In the gameplay
 * tests MissionContinueButton has to be pressed before a level gets going, so that steps which
 * need a running level come after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/LevelRun.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameplayScene.h"
#include "core/AudioManager.h"
#include "core/BgMusic.h"
#include "core/Constants.h"
#include "core/GameState.h"
#include "core/PoolHandler.h"
#include "core/PreferenceManager.h"
#include "core/SoundManager.h"
#include "core/SwitchScreenScript.h"
#include "enemies/AIController.h"
#include "enemies/EnemySpawnManager.h"
#include "enemies/KillBonusManager.h"
#include "enemies/PoliceManRun.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text3D.h"
#include "hud/HudScript.h"
#include "hud/LevelWinFail.h"
#include "menus/LevelButtonController.h"
#include "menus/MainMenu.h"
#include "player/CameraFollow.h"
#include "player/Controller3DExample.h"
#include "player/HealthController.h"
#include "player/PlayerScript.h"
#include "player/Radar.h"
#include "player/WeaponCollisionCheck.h"
#include "services/bannerads.h"
#include "tests/app/PlayedGame.h"
#include "tests/support/FakeAdvertService.h"

namespace hg {
namespace {

using Mode = Constants::GAME_MODE;
using testing::Game;

// The scenes a player meets, each reached as the game reaches it.
struct SceneCase {
    // A label for failure messages, not a key to load by: two entries share one environment and
    // differ only in the bracketed mode.
    const char* scene;
    // Runs on a fresh Game that is already in the menu, which is why the menu's entry has nothing
    // to do.
    std::function<void(Game&)> reach;
};

// The order is part of the contract: the lookup test below picks its scenes by index, 0 for the
// menu up to 3 for survival.
std::vector<SceneCase> player_scenes() {
    return {{"Menu", [](Game&) {}},
            {"hintMode", [](Game& game) { game.enter_level(Mode::RIOT, 1); }},
            {"office environment (escape)", [](Game& game) { game.enter_level(Mode::ESCAPE, 1); }},
            {"office environment (survival)", [](Game& game) {
                 // The first wave comes in once the run has started.
                 game.enter_level(Mode::SURVIVAL, 1);
                 // The lookup test expects an enemy by tag in survival as well, so the mission
                 // screen has to be dismissed and time given for guards to come in.
                 game.press("MissionContinueButton");
                 game.engine.run_for(5.0);
             }}};
}

TEST(ShippedScenes, EachSceneHoldsTheObjectsItsCodeLooksUpByNameAndTag) {
    // What a gameplay scene must offer. The menu is held to just two of these, the camera and the
    // music.
    const std::vector<std::string> gameplay_tags{Constants::T_HUD,
                                                 Constants::T_SPAWNMANAGER,
                                                 Constants::Kill_BONUS_MANAGER,
                                                 Constants::TAGS::T_CAMERA_HOLDER,
                                                 Constants::sound_container_tag,
                                                 Constants::BRASK_TAG_PLAYER,
                                                 Constants::BRASK_TAG_ENEMY,
                                                 "MainCamera",
                                                 BgMusic::object_tag};
    struct Case {
        SceneCase at;
        std::vector<std::string> names;
        std::vector<std::string> tags;
    };
    const auto scenes = player_scenes();
    // The indexes follow player_scenes(): 0 is the menu, 1 riot, 2 escape and 3 survival.
    // Reordering that list would check a scene against the wrong tags.
    const std::vector<Case> cases{{scenes[0], {bannerads::object_name}, {"MainCamera", BgMusic::object_tag}},
                                  {scenes[1], {bannerads::object_name}, gameplay_tags},
                                  {scenes[2], {bannerads::object_name}, gameplay_tags},
                                  {scenes[3], {bannerads::object_name}, gameplay_tags}};
    for (const Case& c : cases) {
        // A new game for each case, because some objects live on through scene changes and could
        // otherwise answer a lookup for a scene that lacks them.
        Game game;
        c.at.reach(game);
        for (const std::string& name : c.names)
            EXPECT_NE(game.engine.find(name), nullptr) << c.at.scene << ": " << name;
        for (const std::string& tag : c.tags)
            EXPECT_NE(game.engine.find_with_tag(tag), nullptr) << c.at.scene << ": tag " << tag;
    }
}

TEST(ShippedScenes, EveryButtonOfEveryScreenHasAHandler) {
    for (const SceneCase& at : player_scenes()) {
        Game game;
        at.reach(game);
        const auto buttons = game.engine.find_objects_of_type<engine::Button>(true);
        // Without this a scene with no buttons at all would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(buttons.empty()) << at.scene;
        // One handler of either kind is enough, since some controls may act on the press itself
        // rather than on a completed click.
        for (const engine::Button* button : buttons)
            EXPECT_TRUE(button->on_click || button->on_pointer_down)
                << at.scene << ": " << button->object().name();
    }
}

TEST(ShippedScenes, TheMenuFindsItsAdvertEntryAndShowsTheFirstLaunchInterstitial) {
    Game game;
    EXPECT_NE(game.only<MainMenu>().ads.get(), nullptr);
    // An exact count, so an interstitial that is shown twice fails just as a missing one does.
    EXPECT_EQ(game.adverts().interstitials_shown, 1);
}

// Each gameplay screen asks for an interstitial through the scene's "adsmanager": the HUD when
// the level starts, the result panel when it shows.
TEST(ShippedScenes, TheLevelAndItsResultPanelShowTheirAdverts) {
    struct Case {
        Mode mode;
        const char* scene;
    };
    // The list takes its element type from the first entry, which is why that one spells out Case
    // and the second need not.
    for (auto [mode, scene] : {Case{Mode::RIOT, "hintMode"}, {Mode::ESCAPE, "office environment"}}) {
        Game game;
        // The menu has already shown its own interstitial, so the checks count from here. Starting
        // at 1, they expect 2 once the level is entered and 3 once the result panel is up.
        const int before = game.adverts().interstitials_shown;
        game.enter_level(mode, 1);
        HudScript& hud = game.only<HudScript>();
        EXPECT_NE(hud.ads.get(), nullptr) << scene;
        EXPECT_EQ(game.adverts().interstitials_shown, before + 1) << scene << ": the level's start";

        game.press("MissionContinueButton");
        // Ends the run as lost straight away, without playing it. The panel comes up some time
        // later, hence the four seconds that follow.
        hud.lvlComplete(false);
        game.engine.run_for(4.0);
        // Stops the test here if the panel is not up, because the advert checks after it mean
        // nothing without it.
        ASSERT_TRUE(hud.levelFailComplete->active_in_hierarchy()) << scene;
        EXPECT_NE(game.only<LevelWinFail>().ads.get(), nullptr) << scene;
        EXPECT_EQ(game.adverts().interstitials_shown, before + 2) << scene << ": the result panel";
    }
}

TEST(ShippedScenes, TheGameplayPiecesAreWiredToEachOther) {
    for (Mode mode : {Mode::RIOT, Mode::ESCAPE}) {
        Game game;
        game.enter_level(mode, 1);
        const char* scene = content::gameplay_scene_for(mode);
        // The tag lookup gives the reference object: the HUD, the spawner, the camera and the
        // radar must all point at this same inmate.
        engine::SceneObject* inmate = game.engine.find_with_tag(Constants::BRASK_TAG_PLAYER);
        ASSERT_NE(inmate, nullptr) << scene;
        HudScript& hud = game.only<HudScript>();
        const EnemySpawnManager& spawner = game.only<EnemySpawnManager>();
        const KillBonusManager& kills = game.only<KillBonusManager>();
        const auto* player = inmate->get_component<PlayerScript>();
        ASSERT_NE(player, nullptr) << scene;
        // One row per link, so that a failure names the broken link and the remaining rows are
        // still reported.
        struct Check {
            const char* what;
            bool set;
        };
        // Where the right target is known the rows compare addresses instead of testing for null,
        // so a link to the wrong object fails too. The whole table is evaluated before any row is
        // checked, so a row that reaches through a pointer must test it first, as the radar player
        // and effect pools rows do.
        const Check checks[] = {
            {"HUD spawner", hud.spawnManager.get() == &spawner},
            {"HUD player", hud.player.get() == inmate},
            {"HUD result panel", hud.levelFailComplete.get() != nullptr},
            {"HUD play controls", hud.hudItems.get() != nullptr},
            {"HUD pause panel", hud.pausePanel.get() != nullptr},
            {"HUD mission screen", hud.MissionScreen.get() != nullptr},
            {"HUD revive screen", hud.reviveScreen.get() != nullptr},
            {"HUD timer", hud.timerText.get() != nullptr && hud.TimerSprite.get() != nullptr},
            {"HUD health bar", hud.healthBar.get() != nullptr},
            {"HUD joystick", hud.joystick.get() != nullptr},
            {"HUD jingles", hud.playerWin && hud.playerLoose && hud.levelUpSound},
            {"HUD partner's call", hud.FollowMe.get() != nullptr},
            {"spawner player", spawner.playerObject.get() == inmate},
            {"spawner HUD", spawner.HUDscript.get() == &hud},
            {"spawner guards", !spawner.enemyPrefabs.empty() && !spawner.enemyPrefabs_RiotMode.empty()},
            {"spawner revive point", spawner.RevivePos != nullptr},
            {"kill bonuses HUD", kills.hud.get() == &hud},
            {"kill bonus drops",
             kills.cashBonus && kills.healthBonus && kills.TimeBonus && kills.baseBat && kills.key},
            {"camera follows the inmate", game.only<CameraFollow>().target.get() == inmate},
            {"player script HUD", player->hudScript.get() == &hud},
            {"player script HUD items", player->HUDItems.get() == hud.hudItems.get()},
            {"player script radar", player->radar.get() != nullptr},
            {"radar player", player->radar && player->radar->player.get() == inmate},
            {"effect pools", PoolHandler::Instance && PoolHandler::Instance->fireEffectPrefab &&
                                 PoolHandler::Instance->bslpatPrefab && PoolHandler::Instance->bulletPrefab},
        };
        for (const Check& check : checks) EXPECT_TRUE(check.set) << scene << ": " << check.what;
    }
}

TEST(ShippedScenes, TheMusicStartsInTheMenuAndPlaysOnThroughALevelAndBack) {
    Game game;
    // Both the object and its audio source are held by address across the scene changes below.
    // Finding the same address again is how the test tells that the music was carried over and not
    // rebuilt.
    engine::SceneObject* holder = game.engine.find_with_tag(BgMusic::object_tag);
    ASSERT_NE(holder, nullptr);
    auto* music = holder->get_component<engine::AudioSource>();
    ASSERT_TRUE(music->is_playing());
    EXPECT_EQ(game.only<AudioManager>().bgSong.get(), music) << "the settings' music slider drives the music";

    game.enter_level(Mode::RIOT, 1);
    EXPECT_EQ(game.engine.find_with_tag(BgMusic::object_tag), holder) << "the same music goes on";
    EXPECT_TRUE(music->is_playing());
    // The count covers every start since the menu, so 1 means that the level neither restarted the
    // track nor started it again after a stop.
    EXPECT_EQ(music->plays(), 1) << "not restarted";

    game.press("MissionContinueButton");
    game.press("PauseButton");
    game.press("PauseMenuButton");
    // Gives the switch back to the menu time to finish before the active scene is checked.
    game.engine.run_for(2.0);
    ASSERT_EQ(game.engine.active_scene(), "Menu");
    // The menu is loaded a second time here while the first music object is still alive, and
    // exactly one may remain.
    EXPECT_EQ(game.engine.find_objects_of_type<BgMusic>(true).size(), 1u);
    // The slider must be tied to the surviving source. If it held a source made for the second
    // menu, it would move without changing what is heard.
    EXPECT_EQ(game.only<AudioManager>().bgSong.get(), music)
        << "the menu's slider still drives the playing music";
    EXPECT_EQ(music->plays(), 1);
}

TEST(ShippedScenes, TheStartSceneRunsStartUpAndItsObjectLivesOnInTheMenu) {
    // False keeps the fixture in the start scene instead of taking it on to the menu.
    Game game{false};
    ASSERT_EQ(game.engine.active_scene(), content::start_scene);
    engine::SceneObject* start_up = game.engine.find("GameState");
    ASSERT_NE(start_up, nullptr);
    EXPECT_NE(start_up->get_component<GameState>(), nullptr);
    // Long enough for start-up to hand over to the menu by itself, as nothing is pressed.
    game.engine.run_for(0.2);
    EXPECT_EQ(game.engine.active_scene(), "Menu");
    // Compares addresses: a new object of the same name in the menu would not count as the old one
    // living on.
    EXPECT_EQ(game.engine.find("GameState"), start_up);
}

TEST(ShippedScenes, TheLoadingSceneAnimatesItsTextAndHandsOnToTheMenu) {
    Game game;
    game.engine.load_scene("LoadingScene");
    // Few enough frames that the scene is still showing and its text has reached just the first
    // dot.
    game.engine.run_frames(2);
    ASSERT_EQ(game.engine.active_scene(), "LoadingScene");
    const engine::Text3D* label = game.only<SwitchScreenScript>().loading;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Loading.");
    std::vector<std::string> visited;
    // Set only after the loading scene is in, so the list holds the scenes that follow it and not
    // the loading scene itself.
    game.engine.on_scene_loaded = [&](const std::string& scene) { visited.push_back(scene); };
    game.engine.run_for(3.0);
    // Checks order as well as content: ServerLogin comes first, Menu second, and nothing else is
    // loaded within the three seconds.
    EXPECT_EQ(visited, (std::vector<std::string>{"ServerLogin", "Menu"}));
}

TEST(ShippedScenes, ThePoliceMenOfTheRiotBlockCountAsGuardsAndSetOffHalfAMinuteIn) {
    Game game;
    game.enter_level(Mode::RIOT, 1);
    const auto& police = game.only<PoliceManRun>().PoliceMen;
    // The loops below would pass on an empty list, so the test needs at least one police man to
    // prove anything.
    ASSERT_FALSE(police.empty());
    game.press("MissionContinueButton");
    // Counts by tag, which takes in the police men because they carry the enemy tag too. The kill
    // counter must agree with this total.
    const int guards = static_cast<int>(game.engine.find_all_with_tag(Constants::BRASK_TAG_ENEMY).size());
    EXPECT_EQ(game.only<KillBonusManager>().enemyCount, guards) << "the police men must fall too";

    // Awake means that both the controller and the navigation agent are enabled. If either one is
    // off the man counts as asleep.
    auto awake = [](const engine::SceneObject& man) {
        return man.get_component<AIController>()->enabled() &&
               man.get_component<engine::NavMeshAgent>()->enabled();
    };
    for (const auto& man : police) {
        EXPECT_TRUE(man->compare_tag(Constants::BRASK_TAG_ENEMY));
        EXPECT_FALSE(awake(*man)) << "asleep at first";
    }
    // Waits for the script's own constant, so the test follows along when the delay is changed.
    game.engine.run_for(PoliceManRun::wake_after);
    for (const auto& man : police) {
        EXPECT_TRUE(awake(*man)) << "awake after half a minute";
        // isEnabled is a separate flag from the component's enabled(): a guard can be switched on
        // while the mission has not yet started for him.
        EXPECT_TRUE(man->get_component<AIController>()->isEnabled) << "and the mission has started";
    }
}

TEST(ShippedScenes, EveryGuardShowsAHealthBarThatShrinksWithItsHealth) {
    for (Mode mode : {Mode::RIOT, Mode::ESCAPE}) {
        Game game;
        game.enter_level(mode, 1);
        const auto guards = game.engine.find_all_with_tag(Constants::BRASK_TAG_ENEMY);
        ASSERT_FALSE(guards.empty());
        for (engine::SceneObject* guard : guards) {
            auto& health = *guard->get_component<HealthController>();
            ASSERT_NE(health.healthBar.get(), nullptr) << guard->name();
            // A full bar has a width scale of 1, and the scale follows the share of health left.
            EXPECT_FLOAT_EQ(health.healthBar->transform().local_scale.x, 1.0f) << guard->name();
        }
        // The bars are turned towards the camera during a frame, so one has to run before
        // directions are compared.
        game.engine.run_frames(1);
        const glm::vec3 view = game.engine.find_with_tag("MainCamera")->transform().forward();
        // For unit vectors a dot product above 0.999 means less than about 2.6 degrees apart. The
        // bar's forward must run the same way as the camera's, because an opposite one would give
        // -1.
        for (engine::SceneObject* guard : guards)
            EXPECT_GT(
                glm::dot(guard->get_component<HealthController>()->healthBar->transform().forward(), view),
                0.999f)
                << guard->name() << "'s bar faces the camera";

        auto& hit = *guards.front()->get_component<HealthController>();
        // Half of the full health is taken, so the bar must stand at 0.5. No frame runs in
        // between: the hit itself has to update the bar.
        hit.getHitWithDamage(hit.TotalHealth() / 2.0f, 1);
        EXPECT_FLOAT_EQ(hit.healthBar->transform().local_scale.x, 0.5f);
        // More damage than the half that is left. The bar must then shrink to zero on all three
        // axes, not just in width.
        hit.getHitWithDamage(hit.TotalHealth(), 1);
        EXPECT_EQ(hit.healthBar->transform().local_scale, glm::vec3{0.0f}) << "gone with the guard";
    }
}

TEST(ShippedScenes, TheRiotInmatesBatShowsAndHitsFullyOnceTheBatWasPickedUp) {
    Game game;
    game.enter_level(Mode::RIOT, 2);
    engine::SceneObject* inmate = game.engine.find_with_tag(Constants::BRASK_TAG_PLAYER);
    // The held weapon exists before any bat is picked up. Only its BatModel child is hidden, and
    // the weapon still hits, at half of its full damage.
    auto* held = inmate->get_component<Controller3DExample>()->weaponInHand.get();
    ASSERT_NE(held, nullptr);
    auto* bat = held->find_child("BatModel");
    ASSERT_NE(bat, nullptr);
    const auto* weapon = held->get_component<WeaponCollisionCheck>();
    EXPECT_FALSE(bat->get_component<engine::MeshRenderer>()->enabled());
    EXPECT_FLOAT_EQ(weapon->hitDamage, weapon->totalHitDamage / 2.0f);

    // Changes just the stored preference. The weapon has to notice it in the next frame without
    // the level being loaded again.
    PreferenceManager::SetWeaponEquipped();
    game.engine.run_frames(1);
    EXPECT_TRUE(bat->get_component<engine::MeshRenderer>()->enabled());
    EXPECT_FLOAT_EQ(weapon->hitDamage, weapon->totalHitDamage);
}

TEST(ShippedScenes, TheRadarShowsWithThePlayControlsAndMarksEveryLivingGuard) {
    Game game;
    game.enter_level(Mode::RIOT, 1);
    const Radar& radar = *game.only<PlayerScript>().radar;
    // Looks through the GUI commands for a rectangle with this centre and width. One at x 96.5 and
    // 7 wide has its centre at 100. Centres may be off by 0.01 to absorb rounding, while the width
    // must match exactly, which keeps the radar's disc apart from a blip drawn at its middle.
    auto drawn_at = [&](glm::vec2 centre, float size) {
        for (const engine::GuiCommand& command : game.engine.gui().commands())
            if (std::abs(command.rect.x + command.rect.width / 2.0f - centre.x) < 0.01f &&
                std::abs(command.rect.y + command.rect.height / 2.0f - centre.y) < 0.01f &&
                command.rect.width == size)
                return true;
        return false;
    };
    EXPECT_FALSE(drawn_at({radar.area.x + radar.area.width / 2.0f, radar.area.y + radar.area.height / 2.0f},
                          radar.area.width))
        << "hidden behind the mission screen";

    game.press("MissionContinueButton");
    EXPECT_TRUE(drawn_at({radar.area.x + radar.area.width / 2.0f, radar.area.y + radar.area.height / 2.0f},
                         radar.area.width));
    // Taken after the continue press, whose frames have already drawn these guards; their
    // positions are read from the same moment as the GUI commands.
    const auto guards = game.engine.find_all_with_tag(Constants::BRASK_TAG_ENEMY);
    for (const engine::SceneObject* guard : guards)
        EXPECT_TRUE(drawn_at(radar.blip_position(guard->transform().position()), 7.0f)) << guard->name();

    // Far more than a guard's health, to be sure of the kill. The frame after it is needed because
    // the old command list still holds his blip.
    guards.front()->get_component<HealthController>()->getHitWithDamage(1000.0f, 1);
    game.engine.run_frames(1);
    EXPECT_FALSE(drawn_at(radar.blip_position(guards.front()->transform().position()), 7.0f))
        << "a dead guard";
}

}  // namespace
}  // namespace hg
