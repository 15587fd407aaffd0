/*
 * Assembles the store panel at its off-screen place and hands the menu the objects it needs to
 * show it. One StoreView on the panel holds the state the widgets share: the goods, the tabs,
 * pages and tiles, and the detail labels. Building runs top down: the panel and its mover, the
 * locked-item overlay, the goods, a tab with its page and tiles for each kind, then the details.
 * Presses go from the buttons straight to the StoreView, so nothing of the builder is needed once
 * the screen stands.
 */
#include "content/ui/StoreLayout.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "content/ui/WidgetBuilder.h"
#include "core/AnimateTweenUsingPositionArray.h"
#include "core/StoreGoods.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/EpisodeButtonScript.h"
#include "menus/MainMenu.h"
#include "menus/StoreView.h"
#include "player/Controller3DExample1.h"

namespace hg::content {

namespace {

using Kind = StoreGood::Kind;

// The screen stands right of the preview character, who shows what is browsed.
const glm::vec3 store_shown_at{360.0f, -15.0f, 0.0f};
// Also the place the panel is built at, so its first move to the shown place slides it in from the
// right.
const glm::vec3 store_hidden_at{1500.0f, -15.0f, 0.0f};
const glm::vec2 store_size{540.0f, 560.0f};
// The overlay is built with only the y of this; the x goes to the StoreView as the place to show
// it at.
const glm::vec2 locked_item_at{0.0f, -230.0f};
const glm::vec2 tab_size{166.0f, 50.0f};
const glm::vec2 tile_size{120.0f, 86.0f};
const glm::vec2 action_size{260.0f, 60.0f};
// Tiles have two row heights, so numbers 1 to 8 get places of their own on a page.
constexpr int tiles_per_row = 4;

const glm::vec4 panel_color{0.05f, 0.06f, 0.09f, 0.92f};
const glm::vec4 tile_color{0.18f, 0.22f, 0.32f, 0.95f};
const glm::vec4 browsed_color{0.3f, 0.5f, 0.85f, 0.98f};
const glm::vec4 tab_color{0.2f, 0.2f, 0.24f, 0.95f};
const glm::vec4 shown_tab_color{0.25f, 0.45f, 0.8f, 0.95f};
const glm::vec4 action_color{0.85f, 0.3f, 0.2f, 0.95f};
const glm::vec4 locked_color{0.3f, 0.3f, 0.32f, 0.95f};
const glm::vec4 note_color{0.95f, 0.85f, 0.4f, 1.0f};

// Indexed by tab, and add_tab casts the same index to a Kind, so both arrays must keep the order
// of that enum.
constexpr std::array<const char*, StoreView::tab_count> tab_captions{"WEAPONS", "CHARACTERS", "CLOTHES"};
constexpr std::array<const char*, StoreView::tab_count> tab_names{"Weapon", "Character", "Clothes"};

class StoreBuilder : public WidgetBuilder {
public:
    StoreBuilder(engine::Engine& engine, MainMenu& menu)
        : WidgetBuilder(
              engine,
              {.text_width = 500.0f, .font_size = 22.0f, .button_size = tab_size, .button_color = tab_color}),
          menu_(menu) {}

    // The overlay and the menu's pointers are set before the goods are loaded, so the menu has
    // them even when the store turns out closed.
    void build(engine::SceneObject& canvas) {
        auto& panel =
            image("StoreScreen", canvas, {store_hidden_at.x, store_hidden_at.y}, store_size, panel_color)
                .object();
        auto& mover = panel.add_component<AnimateTweenUsingPositionArray>();
        // The order matters: the mover takes index 0 as on screen and index 1 as off screen.
        mover.positionTarget = {store_shown_at, store_hidden_at};
        mover.time = 0.4f;
        menu_.StoreScreen = &mover;
        menu_.StorePrefab = &panel;
        locked_item(canvas);
        text("StoreTitle", panel, {0.0f, 245.0f}, "STORE", 32.0f);
        auto& store = panel.add_component<StoreView>();
        store.menu = &menu_;
        if (auto* preview = menu_.player.get())
            store.preview = preview->get_component<Controller3DExample1>();
        store.tile_color = tile_color;
        store.browsed_color = browsed_color;
        store.tab_color = tab_color;
        store.shown_tab_color = shown_tab_color;
        store.locked_item_shown_x = locked_item_at.x;
        const std::optional<StoreGoods> goods = StoreGoods::load(engine_.assets());
        // Without goods the panel keeps its title and this notice, and the view's tabs, tiles and
        // detail labels stay unset.
        if (!goods) {
            text("StoreClosed", panel, {0.0f, 0.0f}, "THE STORE IS CLOSED", 28.0f);
            return;
        }
        // Must come before add_tab, which reads the goods back from the view to make the tiles.
        store.goods = *goods;
        for (std::size_t tab = 0; tab < StoreView::tab_count; ++tab) add_tab(panel, store, tab);
        details(panel, store);
    }

private:
    void add_tab(engine::SceneObject& panel, StoreView& store, std::size_t tab) {
        const Kind kind = static_cast<Kind>(tab);
        StoreView* view = &store;
        // Centres the three tabs on the panel with gaps of 8: tab 0 lands at -174, tab 1 at 0 and
        // tab 2 at 174.
        const float x = (static_cast<float>(tab) - 1.0f) * (tab_size.x + 8.0f);
        // The handler outlives this call, so it holds the view's pointer and the kind by value
        // rather than referring to locals.
        auto& pressable = button(std::string{"Store"} + tab_names[tab] + "Tab", panel, {x, 190.0f},
                                 tab_captions[tab], [view, kind] { view->show_tab(kind); });
        store.tabs[tab] = pressable.get_component<engine::Image>();
        auto& page = node(std::string{tab_names[tab]} + "Page", panel, {0.0f, 0.0f});
        // Pages share one place on the panel, so just the first starts active and the others wait
        // for their tab.
        page.set_active(tab == 0);
        store.pages[tab] = &page;
        // The list keeps the order in which the goods come, while a tile's place on the page
        // follows the good's number.
        for (const StoreGood& good : store.goods.of(kind))
            store.tiles[tab].push_back(tile(page, store, good));
    }

    // Makes a button with a caption above and a note below, and returns the parts the view keeps
    // for later updates. The parts are plain pointers into the scene, so they hold only while the
    // tile exists.
    StoreView::Tile tile(engine::SceneObject& page, StoreView& store, const StoreGood& good) {
        const int place = good.number - 1;
        // Numbers start at 1. Number 6 gives place 5, so column 1 of the second row: x is (1 -
        // 1.5) * 130 = -65 and y is 9. The rows are 96 apart, a tile's height plus 10.
        const glm::vec2 at{(static_cast<float>(place % tiles_per_row) - 1.5f) * (tile_size.x + 10.0f),
                           place < tiles_per_row ? 105.0f : 9.0f};
        StoreView* view = &store;
        const int number = good.number;
        const std::string name = std::string{"Store"} + tab_names[static_cast<std::size_t>(good.kind)] +
                                 std::to_string(number) + "Tile";
        auto& object = button(
            name, page, at, good.info.name, [view, number] { view->browse(number); }, tile_size, tile_color);
        auto* caption = object.get_component_in_children<engine::Text>(true);
        // button() centres its caption; raising it leaves the lower part of the tile to the note.
        caption->transform().local_position = {0.0f, 16.0f, 0.0f};
        caption->font_size = 15.0f;
        auto& note = text("Note", object, {0.0f, -22.0f}, " ", 15.0f);
        // Replaces the style's 500-wide box, which would reach far over the neighbouring tiles.
        note.size = {tile_size.x, 24.0f};
        note.color = note_color;
        StoreView::Tile made{object.get_component<engine::Button>(), object.get_component<engine::Image>(),
                             &note};
        // Goods with an unlock level of 1 or less get no lock component at all.
        if (good.unlockLevel > 1) lock_by_experience(object, *made.button, note, good.unlockLevel);
        return made;
    }

    // Gives the tile's button, note and a dark cover to an EpisodeButtonScript, which works with
    // them from then on.
    void lock_by_experience(engine::SceneObject& tile, engine::Button& pressable, engine::Text& note,
                            int level) {
        auto& lock = tile.add_component<EpisodeButtonScript>();
        lock.unlockLevel = level;
        lock.button = &pressable;
        lock.text = &note;
        auto& padlock = image("Padlock", tile, {0.0f, 0.0f}, tile_size, {0.0f, 0.0f, 0.0f, 0.45f});
        // The cover is as large as the tile and lies over it, so it must not catch the presses
        // meant for the button.
        padlock.raycast_target = false;
        padlock.object().set_active(false);
        lock.lockSprite = &padlock.object();
    }

    // Makes the labels and the action button that serve whichever good is browsed, whatever its
    // tab. They are blank at first, and the view holds pointers to them so that it can fill them
    // in.
    void details(engine::SceneObject& panel, StoreView& store) {
        store.itemName = &text("StoreItemName", panel, {0.0f, -62.0f}, " ", 28.0f);
        store.itemStats = &text("StoreItemStats", panel, {0.0f, -98.0f}, " ", 19.0f);
        store.itemPrice = &text("StoreItemPrice", panel, {0.0f, -130.0f}, " ", 21.0f);
        store.itemPrice->color = note_color;
        StoreView* view = &store;
        auto& action = button(
            "StoreActionButton", panel, {0.0f, -190.0f}, "BUY", [view] { view->act(); }, action_size,
            action_color);
        store.actionButton = action.get_component<engine::Button>();
        store.actionLabel = action.get_component_in_children<engine::Text>();
        store.status = &text("StoreStatus", panel, {0.0f, -248.0f}, " ", 18.0f);
        // Wider than the style's text box: 520 units, which leaves 10 free at each side of the
        // panel.
        store.status->size = {store_size.x - 20.0f, 30.0f};
    }

    // At the preview's feet while a good not owned is browsed: what the preview shows is not
    // yet the player's.
    void locked_item(engine::SceneObject& canvas) {
        // A child of the canvas and not of the panel, so the panel's slide does not carry it
        // along. It starts at the away x and is brought in by changing x alone.
        auto& overlay = image("WeaponLockingItem", canvas, {StoreView::locked_item_away_x, locked_item_at.y},
                              {200.0f, 44.0f}, locked_color);
        overlay.raycast_target = false;
        text("Caption", overlay.object(), {0.0f, 0.0f}, "NOT YET YOURS", 20.0f).size = {200.0f, 44.0f};
        menu_.WeaponLockingItem = &overlay.object();
    }

    MainMenu& menu_;
};

}  // namespace

// The builder is a temporary that ends with this call, so a handler added to it must capture scene
// objects or values and never the builder itself.
void build_store_screen(engine::Engine& engine, engine::SceneObject& canvas, MainMenu& menu) {
    StoreBuilder(engine, menu).build(canvas);
}

}  // namespace hg::content
