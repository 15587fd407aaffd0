#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/StoreGoods.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hg {

class Controller3DExample1;
class MainMenu;

// The store screen: a tab each for weapons, characters and clothes with a tile per good, the
// browsed good on the menu's preview character with its price, and one button that buys or
// equips it. A good is bought once, its price and its ownership stored together; it can then
// be equipped at any time. Not enough money says so and takes nothing.
class StoreView : public engine::Component {
public:
    using Kind = StoreGood::Kind;
    static constexpr std::size_t tab_count = 3;

    struct Tile {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> look;
        engine::Ref<engine::Text> note;
    };

    enum class Purchase { Bought, AlreadyOwned, NotYetOffered, NotEnoughMoney };

    // Set by content: the goods, and per tab its page, its tab button and one tile per good.
    StoreGoods goods;
    std::array<engine::Ref<engine::SceneObject>, tab_count> pages;
    std::array<engine::Ref<engine::Image>, tab_count> tabs;
    std::array<std::vector<Tile>, tab_count> tiles;
    engine::Ref<engine::Text> itemName, itemStats, itemPrice, status;
    engine::Ref<engine::Button> actionButton;
    engine::Ref<engine::Text> actionLabel;
    engine::Ref<MainMenu> menu;
    engine::Ref<Controller3DExample1> preview;
    glm::vec4 tile_color{1.0f}, browsed_color{1.0f}, tab_color{1.0f}, shown_tab_color{1.0f};
    // The menu's locked-item overlay (`MainMenu.WeaponLockingItem`) comes to this x while a good
    // not owned is browsed, and goes away to the other otherwise.
    float locked_item_shown_x = 0.0f;
    static constexpr float locked_item_away_x = -1000.0f;

    // The store opens on the weapons, the equipped one browsed.
    void open();
    void show_tab(Kind kind);
    void browse(int number);
    // The action button: buys the browsed good, or equips it when it is owned.
    void act();

    Kind shown_tab() const { return tab_; }
    int browsed() const { return browsed_; }

    static bool owns(const StoreGood& good);
    static int equipped(Kind kind);
    static void equip(const StoreGood& good);
    // Takes the price and marks the good owned and equipped, all in one stored transaction;
    // takes nothing unless it returns Bought.
    static Purchase buy(const StoreGood& good);
    static bool offered(const StoreGood& good);
    static int balance(const StoreGood& good);
    static std::string price_text(const StoreGood& good);

private:
    const StoreGood* browsed_good() const;
    void refresh();
    void refresh_tiles();
    void refresh_details();
    void show_on_preview(const StoreGood& good);
    void say(std::string words);
    std::string tile_note(const StoreGood& good) const;

    Kind tab_ = Kind::Weapon;
    int browsed_ = 1;
};

}  // namespace hg
