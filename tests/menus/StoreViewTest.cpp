/*
 * Buys, equips and previews goods by pressing the store's own buttons and reads back the texts,
 * the stored balances and the preview figure. A test puts money or experience into
 * PreferenceManager, calls open_store() and then picks a tab, a tile and the action button, which
 * buys a good that is not owned or equips one that is. The balances and ownership live outside the
 * scene, so they carry over when one test opens the store again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/PreferenceManager.h"
#include "core/StoreGoods.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MainMenu.h"
#include "menus/MenuDriving.h"
#include "menus/StoreView.h"
#include "player/Controller3DExample1.h"

namespace hg {
namespace {

// The store of the shipped menu with the shipped goods, driven through its controls.
class StoreViewTest : public ::testing::Test {
protected:
    StoreViewTest() {
        engine::log::capture();
        // Only registers the scenes: opening waits for open_store(), so a test can set balances
        // first.
        testing::register_menu_scenes(engine, builds);
    }

    // May be called again within a test: the menu scene is opened anew and store then points at
    // the new view, so the earlier pointer is stale.
    void open_store() {
        engine.open_first_scene("Menu");
        engine.run_frames(2);
        press("StoreButton");
        store = engine.find_object_of_type<StoreView>();
        ASSERT_NE(store, nullptr);
    }

    void press(const char* name, double settle = 1.0) { testing::press(engine, name, settle); }
    void press(const std::string& name) { press(name.c_str()); }
    std::string text_of(const std::string& name) { return testing::text_of(engine, name.c_str()); }
    bool shown(const char* name) { return testing::shown(engine, name); }
    // The price, ownership or lock note under a tile's name.
    std::string note_of(const char* tile) {
        // Neither the child nor its Text is checked, so the tile must have a child named Note with
        // a text on it.
        return testing::named(engine, tile).find_child("Note")->get_component<engine::Text>()->text;
    }

    Controller3DExample1& preview() {
        return *testing::named(engine, "PreviewCharacter").get_component<Controller3DExample1>();
    }

    std::map<std::string, int> builds;
    engine::Engine engine{{.seed = 3}};
    StoreView* store = nullptr;
};

TEST_F(StoreViewTest, AGoodIsSoldForItsFullPriceOnceAndNotEnoughMoneySaysSoAndTakesNothing) {
    struct Case {
        const char* tab;
        const char* tile;
        int cash, coins;
        bool bought;
        int cash_left, coins_left;
        const char* said;
    };
    // The shipped prices: the broom handle 250 cash, the metal bat 20 coins, the stripes 300 cash,
    // the giant 30 coins.
    const Case cases[] = {
        {"StoreWeaponTab", "StoreWeapon2Tile", 249, 40, false, 249, 40,
         "NOT ENOUGH CASH: 250 NEEDED, YOU HAVE 249"},
        {"StoreWeaponTab", "StoreWeapon2Tile", 250, 40, true, 0, 40, "BROOM HANDLE BOUGHT AND EQUIPPED"},
        {"StoreWeaponTab", "StoreWeapon3Tile", 5000, 19, false, 5000, 19,
         "NOT ENOUGH COINS: 20 NEEDED, YOU HAVE 19"},
        {"StoreWeaponTab", "StoreWeapon3Tile", 5000, 20, true, 5000, 0, "METAL BAT BOUGHT AND EQUIPPED"},
        {"StoreClothesTab", "StoreClothes2Tile", 300, 0, true, 0, 0, "STRIPES BOUGHT AND EQUIPPED"},
        {"StoreCharacterTab", "StoreCharacter4Tile", 0, 31, true, 0, 1, "THE GIANT BOUGHT AND EQUIPPED"},
    };
    // One engine serves every case, so what is bought stays bought. A refused try must therefore
    // come before the purchase of the same tile: 249 cash leaves the broom handle unsold and the
    // balance at 249, then 250 buys it and leaves 0.
    for (const auto& [tab, tile, cash, coins, bought, cash_left, coins_left, said] : cases) {
        PreferenceManager::setPlayerCash(cash);
        PreferenceManager::setPlayerCoins(coins);
        open_store();
        press(tab);
        press(tile);
        press("StoreActionButton");
        EXPECT_EQ(text_of("StoreStatus"), said) << tile;
        EXPECT_EQ(PreferenceManager::getPlayerCash(), cash_left) << tile;
        EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins_left) << tile;
        const StoreGood& good = *store->goods.find(store->shown_tab(), store->browsed());
        EXPECT_EQ(StoreView::owns(good), bought) << tile;
        EXPECT_EQ(StoreView::equipped(good.kind) == good.number, bought) << tile;
        EXPECT_EQ(text_of("CoinText"), std::to_string(coins_left))
            << tile << ": the top bar shows what is left";
        if (!bought) continue;
        EXPECT_EQ(text_of("StoreActionButton"), "EQUIPPED") << tile;
        // The full price is put back so that a second charge could go through and would show: the
        // broom handle would take 250 down to 0 again.
        PreferenceManager::setPlayerCash(cash);
        PreferenceManager::setPlayerCoins(coins);
        press("StoreActionButton");
        EXPECT_EQ(PreferenceManager::getPlayerCash(), cash) << tile << ": bought once";
        EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins) << tile << ": bought once";
    }
}

TEST_F(StoreViewTest, AnOwnedGoodIsEquippedForNothingAndTheFirstOfEachTabIsOwnedFromTheStart) {
    PreferenceManager::setPlayerCash(1000);
    open_store();
    press("StoreWeapon2Tile");
    press("StoreActionButton");
    ASSERT_EQ(PreferenceManager::getItemEquipped(), 2);
    press("StoreWeapon1Tile");
    EXPECT_EQ(text_of("StoreActionButton"), "EQUIP");
    press("StoreActionButton");
    EXPECT_EQ(PreferenceManager::getItemEquipped(), 1);
    // 1000 less 250 for weapon 2; going back to weapon 1 costs nothing.
    EXPECT_EQ(PreferenceManager::getPlayerCash(), 750);
    EXPECT_EQ(note_of("StoreWeapon2Tile"), "OWNED");
    EXPECT_EQ(note_of("StoreWeapon1Tile"), "EQUIPPED");
    for (const char* tab : {"StoreCharacterTab", "StoreClothesTab"}) {
        press(tab);
        EXPECT_EQ(text_of("StoreActionButton"), "EQUIPPED") << tab << ": the first is worn from the start";
    }
}

// Weapon 2, character 2 and clothes 2 are different goods: buying one gives away neither other.
TEST_F(StoreViewTest, BuyingAGoodOfOneTabOwnsNothingOfTheOthers) {
    PreferenceManager::setPlayerCash(2000);
    open_store();
    press("StoreWeapon2Tile");
    press("StoreActionButton");
    for (const StoreGood::Kind kind : {StoreGood::Kind::Character, StoreGood::Kind::Clothes}) {
        const StoreGood& second = *store->goods.find(kind, 2);
        EXPECT_FALSE(StoreView::owns(second)) << second.info.name;
        // buy() is called directly, so it must take the price itself, without a button press.
        EXPECT_EQ(StoreView::buy(second), StoreView::Purchase::Bought) << second.info.name;
    }
    // The second character costs 500 and the second clothes 300, which leaves 950.
    EXPECT_EQ(PreferenceManager::getPlayerCash(), 2000 - 250 - 500 - 300);
}

TEST_F(StoreViewTest, AGoodOfAHigherExperienceLevelIsNotOfferedYet) {
    // More than the 40 coins this good costs, so a refusal can only come from the level.
    PreferenceManager::setPlayerCoins(100);
    open_store();
    auto* locked = testing::named(engine, "StoreWeapon7Tile").get_component<engine::Button>();
    EXPECT_FALSE(locked->interactable);
    EXPECT_EQ(note_of("StoreWeapon7Tile"), "UNLOCK AT LEVEL 2");
    const StoreGood& sledgehammer = *store->goods.find(StoreGood::Kind::Weapon, 7);
    // The tile cannot be pressed, so buy() is called directly to show that it refuses by itself
    // and takes no coins.
    EXPECT_EQ(StoreView::buy(sledgehammer), StoreView::Purchase::NotYetOffered);
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), 100);

    PreferenceManager::setXP(20);
    // 20 experience points reach level 2; the store is opened again so the tile reflects it.
    open_store();
    press("StoreWeapon7Tile");
    press("StoreActionButton");
    EXPECT_EQ(PreferenceManager::getItemEquipped(), 7);
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), 60);
}

TEST_F(StoreViewTest, ThePreviewShowsWhatIsBrowsedUntilTheStoreIsLeftAndThenWhatIsEquipped) {
    open_store();
    press("StoreWeapon5Tile");
    // Tiles count from 1 and the preview's arrays from 0: tile 5 shows weapons[4], and the
    // equipped weapon 1 is weapons[0].
    EXPECT_TRUE(preview().weapons[4]->active_self());
    EXPECT_FALSE(preview().weapons[0]->active_self());
    // The lock is hidden by moving it aside, so its x tells whether it is on view.
    EXPECT_NEAR(testing::named(engine, "WeaponLockingItem").transform().local_position.x,
                store->locked_item_shown_x, 1.0f)
        << "what is browsed is not yet the player's";
    press("StoreClothesTab");
    press("StoreClothes3Tile");
    EXPECT_TRUE(preview().weapons[0]->active_self()) << "another tab shows the equipped weapon again";
    EXPECT_TRUE(preview().Skins[2]->active_self());
    // Clothes 3 were only browsed, so leaving puts skin 0 back and moves the lock away.
    press("BackButton");
    EXPECT_TRUE(preview().Skins[0]->active_self());
    EXPECT_FALSE(preview().Skins[2]->active_self());
    EXPECT_NEAR(testing::named(engine, "WeaponLockingItem").transform().local_position.x,
                StoreView::locked_item_away_x, 1.0f);
    EXPECT_EQ(testing::named(engine, "MainMenu").get_component<MainMenu>()->currentView,
              MainMenu::View::START);
    EXPECT_TRUE(shown("PlayButton"));
}

}  // namespace
}  // namespace hg
