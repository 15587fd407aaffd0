/*
 * Buys a weapon, clothes and a character in the store, restarts the game over the same data folder
 * and checks that the choices come back. They must show on the menu's preview character, in the
 * store's notes and on the inmate in riot level 1. Each start first tears down the earlier engine
 * and the shared state, so the second run has to read its choices from the settings file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/GameScenes.h"
#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "core/SharedState.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "menus/MenuDriving.h"
#include "player/Controller3DExample.h"
#include "player/Controller3DExample1.h"
#include "player/EquippedOutfit.h"
#include "support/TempDir.h"

namespace hg {
namespace {

// The whole game, start-up included, over a data folder that outlives each run.
class StorePlayTest : public ::testing::Test {
protected:
    // The engine would be destroyed without this, but the shared state would leak into the next
    // test.
    ~StorePlayTest() override { stop_game(); }

    // The returned reference and anything found through it are good only until the next start or
    // stop.
    engine::Engine& start_game() {
        stop_game();
        game = std::make_unique<engine::Engine>(
            engine::EngineConfig{.settings_file = data / "settings.db", .seed = 7});
        content::register_game_scenes(game->scenes());
        game->open_first_scene(game->scenes().first());
        game->run_for(0.5);
        return *game;
    }

    // The engine goes first, so that its objects are gone before the state they share is reset.
    // With no game running this does no harm.
    void stop_game() {
        game.reset();
        reset_shared_state();
    }

    void press(const char* name, double settle = 1.0) { testing::press(*game, name, settle); }
    std::string note_of(const char* tile) {
        return testing::named(*game, tile).find_child("Note")->get_component<engine::Text>()->text;
    }

    // The action button works on the tile picked last, so the order is tab, tile, button. One
    // press both pays for the item and puts it on.
    void buy(const char* tab, const char* tile) {
        press(tab);
        press(tile);
        press("StoreActionButton");
    }

    // Declared before the engine and so destroyed after it: the folder stays until the settings
    // file in it is closed.
    hg::testing::TempDir data;
    std::unique_ptr<engine::Engine> game;
};

TEST_F(StorePlayTest, WhatWasBoughtAndEquippedIsKeptAcrossARestartAndWornInTheNextLevel) {
    start_game();
    press("ConsentAcceptButton");
    PreferenceManager::setPlayerCash(2000);
    press("StoreButton");
    buy("StoreWeaponTab", "StoreWeapon4Tile");
    buy("StoreClothesTab", "StoreClothes3Tile");
    buy("StoreCharacterTab", "StoreCharacter2Tile");
    // The three prices come to 1800, which leaves 200 of the 2000.
    ASSERT_EQ(PreferenceManager::getPlayerCash(), 2000 - 600 - 700 - 500);

    start_game();
    auto& preview = *testing::named(*game, "PreviewCharacter").get_component<Controller3DExample1>();
    // Tiles count from 1 and the lists from 0: weapon 4 is index 3, clothes 3 index 2 and
    // character 2 index 1.
    EXPECT_TRUE(preview.weapons[3]->active_self());
    EXPECT_TRUE(preview.Skins[2]->active_self());
    EXPECT_TRUE(preview.Character[1]->active_self());
    press("StoreButton");
    EXPECT_EQ(note_of("StoreWeapon4Tile"), "EQUIPPED");
    EXPECT_EQ(note_of("StoreWeapon1Tile"), "OWNED");
    press("BackButton");
    press("PlayButton");
    press("RiotModeButton");
    press("RiotLevel1Button", 3.0);
    ASSERT_EQ(game->active_scene(), "hintMode");
    engine::SceneObject* inmate = game->find_with_tag(Constants::BRASK_TAG_PLAYER);
    ASSERT_NE(inmate, nullptr);
    EXPECT_EQ(inmate->get_component<Controller3DExample>()->weaponInHand->name(), "HandWeapon4");
    const auto& outfit = *inmate->get_component<EquippedOutfit>();
    // Checks every look, so a second outfit left showing under the chosen one fails as well.
    for (std::size_t look = 0; look < outfit.Skins.size(); ++look)
        EXPECT_EQ(outfit.Skins[look]->active_self(), look == 2) << look;
    for (std::size_t look = 0; look < outfit.Character.size(); ++look)
        EXPECT_EQ(outfit.Character[look]->active_self(), look == 1) << look;
}

}  // namespace
}  // namespace hg
