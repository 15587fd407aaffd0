/*
 * Builds the whole main menu as one tree of objects under a canvas and wires it both ways: buttons
 * call methods of MainMenu, ModeSelection and other scripts, and those scripts receive pointers to
 * the panels, texts and bars they work with. A single builder runs through the screens in a fixed
 * order, because later screens use pointers that earlier ones stored in the menu or in the
 * builder. Sliding panels are made at a hidden position and carry a mover with a shown and a
 * hidden place; others are simply inactive. The builder is temporary, so callbacks capture
 * component pointers and not the builder itself.
 */
#include "content/ui/MenuLayout.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/ui/ServiceLayout.h"
#include "content/ui/StoreLayout.h"
#include "content/ui/WidgetBuilder.h"
#include "core/AnimateTweenUsingPositionArray.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/WeaponInfo.h"
#include "engine/AudioSource.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "menus/AnimateModesDialog.h"
#include "menus/EnergyBar.h"
#include "menus/LevelButtonController.h"
#include "menus/LevelButtonControllerEpisodeTwo.h"
#include "menus/LevelButtonsInitializer.h"
#include "menus/LevelUnlock.h"
#include "menus/MainMenu.h"
#include "menus/ModeIni.h"
#include "menus/ModeSelection.h"
#include "menus/OfferPanel.h"
#include "menus/ScaleTransition.h"
#include "menus/SettingSwitch.h"
#include "menus/Survivalunlocked.h"
#include "menus/UnlockAllLevels.h"
#include "services/RateUsScript.h"

namespace hg::content {

namespace {

// Hidden panels wait beyond the widest and the tallest safe area.
const glm::vec3 on_screen{0.0f, 0.0f, 0.0f};
const glm::vec3 below_screen{0.0f, -1300.0f, 0.0f};
const glm::vec3 right_of_screen{1500.0f, 0.0f, 0.0f};
// Anchor points, with x and y from -1 to 1 and y pointing up. The offset given along with one is
// measured from that edge, so things at the right or the top take negative offsets to come inward.
const glm::vec2 top{0.0f, 1.0f};
const glm::vec2 top_left{-1.0f, 1.0f};
const glm::vec2 left{-1.0f, 0.0f};
const glm::vec2 right{1.0f, 0.0f};
const glm::vec2 bottom{0.0f, -1.0f};
const glm::vec4 panel_color{0.05f, 0.06f, 0.09f, 0.92f};
// A panel over other panels: nothing of them shows through.
const glm::vec4 dialog_color{0.07f, 0.08f, 0.12f, 1.0f};
const glm::vec4 bar_color{0.08f, 0.09f, 0.12f, 0.85f};
const glm::vec4 button_color{0.85f, 0.3f, 0.2f, 0.95f};
const glm::vec4 calm_button_color{0.25f, 0.45f, 0.8f, 0.95f};
const glm::vec4 locked_color{0.3f, 0.3f, 0.32f, 0.95f};
const glm::vec4 caption_color{0.75f, 0.78f, 0.85f, 1.0f};
const glm::vec4 backdrop_color{0.0f, 0.0f, 0.0f, 0.55f};
const glm::vec4 slider_color{0.2f, 0.22f, 0.28f, 1.0f};
const glm::vec4 groove_color{0.02f, 0.02f, 0.03f, 0.75f};
const glm::vec4 label_color{1.0f, 0.92f, 0.7f, 1.0f};
const glm::vec2 button_size{200.0f, 70.0f};
const glm::vec2 tile_size{150.0f, 110.0f};
const glm::vec2 mission11_size{380.0f, 50.0f};
// Two rows of five tiles. Riot shows levels 1 to 10 and episode 2 shows 11 to 20, and the unlock
// dialog's row of padlocks has the same ten.
constexpr int levels_per_screen = 10;
// One past the twenty riot levels: the number of the tile that leads on to survival, not of a
// level tile.
constexpr int after_last_riot_level = 21;
const glm::vec2 escape_button_size{320.0f, 80.0f};
const glm::vec2 escape_tile_size{130.0f, 80.0f};
// With six tiles to a row this makes four rows, which is what the row spacing in
// escape_level_screen fits into the panel.
constexpr int escape_levels = 24;
constexpr int escape_tiles_per_row = 6;
// Short names for the two currency codes that WeaponInfo carries in cash_god. The code below tests
// for coins and treats every other value as cash.
constexpr int coins = Constants::WEAPON_PURCHASE_CURRENCY_GOLD;
constexpr int cash = Constants::WEAPON_PURCHASE_CURRENCY_CASH;

// The name doubles as the tile's caption, so pack(2, 550, coins, 4.99) reads "550 COINS". The
// count is stored as a double because that is how the aggregate is filled here.
WeaponInfo pack(int id, int count, int currency, double price) {
    const char* unit = currency == coins ? " COINS" : " CASH";
    return {.id = id,
            .name = std::to_string(count) + unit,
            .count = static_cast<double>(count),
            .cash_god = currency,
            .buyingAmount = price};
}

// The packs of the offer screen: what each grants and its price; the shop knows them by id.
const std::vector<WeaponInfo> offered_packs{
    pack(1, 100, coins, 0.99), pack(2, 550, coins, 4.99),  pack(3, 1200, coins, 9.99),
    pack(4, 2000, cash, 0.99), pack(5, 11000, cash, 4.99), pack(6, 24000, cash, 9.99),
};

// Packs of one currency stand side by side in the order listed.
int place_among_its_kind(std::size_t index) {
    // Counts the packs of the same currency listed earlier. For index 4, the 11000 cash pack,
    // indices 0 to 2 are coins and index 3 is cash, so the place is 1, the middle one. The index
    // must lie within offered_packs.
    int place = 0;
    for (std::size_t i = 0; i < index; ++i)
        if (offered_packs[i].cash_god == offered_packs[index].cash_god) ++place;
    return place;
}

// Goes through whole cents, so that binary fractions do not show: 4.99 becomes 499 cents and then
// "$4.99". A single-digit remainder gets a leading zero, so 1.05 gives 105 cents and "$1.05"
// rather than "$1.5". Amounts are expected to be zero or more, since a negative remainder would
// bring its own minus sign.
std::string price_text(double amount) {
    const long cents = std::lround(amount * 100.0);
    const std::string fraction = std::to_string(cents % 100);
    return "$" + std::to_string(cents / 100) + "." + (fraction.size() < 2 ? "0" : "") + fraction;
}

// Holds two pointers, modes_ and episode2_label_, that mode_screen() fills and later steps
// dereference, so the steps cannot be reordered freely. It is meant for one run of build().
class MenuBuilder : public WidgetBuilder {
public:
    // Keeps references to the menu and the music source, and pointers to both go into components
    // and callbacks, so both must outlive the canvas and not just this builder.
    MenuBuilder(engine::Engine& engine, MainMenu& menu, engine::AudioSource& music)
        : WidgetBuilder(engine, {.text_width = 560.0f,
                                 .font_size = 26.0f,
                                 .button_size = button_size,
                                 .button_color = button_color}),
          menu_(menu),
          music_(music) {}

    // The order matters. top_bar() sets the coin text that mode_screen() and offer_screen() use;
    // mode_screen() sets modes_, which both riot level screens and the unlock dialog need, and the
    // label the unlock dialog animates. The dialogs and the covers come after the screens they are
    // to lie over, so a new screen belongs before them.
    engine::SceneObject& build() {
        auto& root = engine_.create_object("MenuCanvas");
        root.add_component<engine::Canvas>();
        start_view(root);
        top_bar(root);
        mode_screen(root);
        escape_level_screen(root);
        riot_level_screen(root);
        episode2_level_screen(root);
        build_store_screen(engine_, root, menu_);
        episode2_unlock_dialog(root);
        back_button(root);
        small_panels(root);
        energy_panel(root);
        offer_screen(root);
        settings_panel(root);
        // A copy of the pointer is captured because the callback outlives this builder; capturing
        // this would leave it pointing at a destroyed object on the first press.
        MainMenu* menu = &menu_;
        build_main_menu_card(engine_, root, [menu] { menu->OnPlayButtonPressed(); });
        build_leaderboard_view(engine_, root);
        covers(root);
        return root;
    }

private:
    // Makes a button that calls a MainMenu method without arguments. The method is passed as a
    // member pointer, so a caller names it and needs no lambda of its own.
    engine::SceneObject& menu_button(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                     const std::string& caption, void (MainMenu::*handler)(),
                                     glm::vec2 size = button_size, glm::vec4 color = button_color) {
        MainMenu* menu = &menu_;
        return button(
            name, parent, at, caption, [menu, handler] { (menu->*handler)(); }, size, color);
    }

    // The counterpart of menu_button for ModeSelection's handlers. It offers no size or colour, so
    // these buttons take the builder's defaults; a different look is set on the Image afterwards,
    // as for the locked episode 2 button.
    engine::SceneObject& mode_button(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                     const std::string& caption, ModeSelection& modes,
                                     void (ModeSelection::*handler)()) {
        ModeSelection* screen = &modes;
        return button(name, parent, at, caption, [screen, handler] { (screen->*handler)(); });
    }

    // Returns the mover rather than the panel, because the menu's fields store movers; the panel
    // itself is reached through the mover's object(). The panel is built at its hidden place, so
    // it is out of sight from the start.
    AnimateTweenUsingPositionArray& sliding_panel(const std::string& name, engine::SceneObject& parent,
                                                  const glm::vec3& hidden_at,
                                                  glm::vec2 size = {900.0f, 480.0f}) {
        return panel_mover(panel(name, parent, {hidden_at.x, hidden_at.y}, size, panel_color).object(),
                           hidden_at);
    }

    static AnimateTweenUsingPositionArray& panel_mover(engine::SceneObject& panel,
                                                       const glm::vec3& hidden_at) {
        // Entry 0 is the shown place and entry 1 the hidden one. Code that picks a target by index
        // depends on that order, so every mover made in the menu keeps it.
        auto& mover = panel.add_component<AnimateTweenUsingPositionArray>();
        mover.positionTarget = {on_screen, hidden_at};
        mover.time = 0.4f;
        return mover;
    }

    // A panel that takes every press while it is shown: a dimmed backdrop over the whole canvas,
    // and the panel's box on it.
    engine::SceneObject& modal_box(const std::string& name, engine::SceneObject& holder, glm::vec2 size) {
        // The backdrop is made before the box so that the box lies on it. Both are children of the
        // holder and therefore slide, show and hide with it.
        cover_safe_area(
            image(name + "Backdrop", holder, {0.0f, 0.0f}, engine::Canvas::reference_size, backdrop_color)
                .object());
        return panel(name + "Box", holder, {0.0f, 0.0f}, size, dialog_color).object();
    }

    // Both members are references to parts of the canvas. A caller that unpacks the pair with auto
    // [mover, box] therefore gets the real objects, and taking the address of either name is good
    // beyond the caller's scope.
    struct ModalPanel {
        AnimateTweenUsingPositionArray& mover;
        engine::SceneObject& box;
    };

    // A modal panel that slides up from below the screen.
    ModalPanel modal_panel(const std::string& name, engine::SceneObject& root, glm::vec2 size) {
        // The holder is a bare node that carries the mover; backdrop and box hang below it.
        // Contents belong in the returned box, while scripts that concern the whole panel go on
        // the mover's object.
        auto& holder = node(name, root, {below_screen.x, below_screen.y});
        return {panel_mover(holder, below_screen), modal_box(name, holder, size)};
    }

    // The reference size is only a starting value, since cover_safe_area then fits the cover to
    // the window. The cover starts inactive, and whoever receives it switches it on.
    engine::SceneObject& hidden_cover(const std::string& name, engine::SceneObject& parent, glm::vec4 color) {
        auto& cover = image(name, parent, {0.0f, 0.0f}, engine::Canvas::reference_size, color).object();
        cover_safe_area(cover);
        cover.set_active(false);
        return cover;
    }

    // PLAY and the screens it leads to on the right, the free energy on the left, the offers
    // along the bottom.
    void start_view(engine::SceneObject& root) {
        // The three buttons share x 0 in a column that hangs 220 in from the right edge, 100
        // apart, so moving the anchor moves them together.
        auto& right_column = anchored("MainButtons", root, right, {-220.0f, 0.0f});
        menu_.PlayButton =
            &menu_button("PlayButton", right_column, {0.0f, -120.0f}, "PLAY", &MainMenu::OnPlayButtonPressed);
        menu_.StoreButton = &menu_button("StoreButton", right_column, {0.0f, -220.0f}, "STORE",
                                         &MainMenu::onStorePressed, button_size, calm_button_color);
        menu_.LeaderBoardButton =
            &menu_button("LeaderBoardButton", right_column, {0.0f, -20.0f}, "LEADERBOARD",
                         &MainMenu::OnLeaderboardPressed, button_size, calm_button_color);
        auto& left_column = anchored("SideButtons", root, left, {160.0f, 0.0f});
        menu_.VideoButton = &menu_button("VideoButton", left_column, {0.0f, -220.0f}, "FREE ENERGY",
                                         &MainMenu::OnWatchVideo, button_size, calm_button_color);
        // The menu gets this button twice: the scene object above, and here its Button component.
        menu_.RewardedVideoButton = menu_.VideoButton->get_component<engine::Button>();
        icon_before_caption(*menu_.VideoButton, "VideoEnergyIcon", "energy");
        // The width of 1280 is a starting value, since the anchor stretches the bar across the
        // window. The buttons are placed from the bar's middle and so stay centred as it widens.
        auto& bottom_bar = image("BottomBar", root, {0.0f, 0.0f}, {1280.0f, 70.0f}, bar_color);
        keep_at(bottom_bar.object(), bottom, {0.0f, 40.0f}).stretch = engine::Anchor::Stretch::Across;
        menu_.BottomBar = &bottom_bar.object();
        offer_button("CoinOfferButton", bottom_bar.object(), -120.0f, "GET COINS", "coins",
                     &MainMenu::OnAdCoinsPressed);
        offer_button("CashOfferButton", bottom_bar.object(), 120.0f, "GET CASH", "cash",
                     &MainMenu::OnAdCashPressed);
    }

    void offer_button(const std::string& name, engine::SceneObject& bar, float x, const std::string& caption,
                      const std::string& kind, void (MainMenu::*handler)()) {
        auto& made = menu_button(name, bar, {x, 0.0f}, caption, handler, {200.0f, 54.0f}, calm_button_color);
        icon_before_caption(made, name + "Icon", kind);
    }

    // The icon at the button's left end, the caption moved over to make room for it.
    void icon_before_caption(engine::SceneObject& made, const std::string& name, const std::string& kind) {
        // For a 200 wide button the icon's middle is at -74, so at 34 wide it covers -91 to -57.
        // The caption moves 24 to the right and narrows to 152, covering -52 to 100, which leaves
        // a gap of 5 between them.
        const float width = made.get_component<engine::Button>()->size.x;
        icon(name, made, {-width * 0.5f + 26.0f, 0.0f}, kind, 34.0f);
        auto& caption = *made.get_component_in_children<engine::Text>();
        caption.transform().local_position.x = 24.0f;
        caption.size.x = width - 48.0f;
    }

    // Along the top, on one bar: the coins and cash held, the energy meter, the player's level
    // and the settings. The bar's parts keep to its ends as the window widens.
    void top_bar(engine::SceneObject& root) {
        auto& bar = image("TopBar", root, {0.0f, 0.0f}, {1280.0f, 76.0f}, bar_color).object();
        keep_at(bar, top, {0.0f, -40.0f}).stretch = engine::Anchor::Stretch::Across;
        auto& purse = anchored("Purse", bar, left, {0.0f, 0.0f});
        // These two texts are used again further on: mode_screen() passes the coin text to
        // ModeSelection and offer_screen() dereferences it for the video button.
        menu_.coinCurrency = &amount("Coin", purse, 60.0f, "coins");
        menu_.cashCurrency = &amount("Cash", purse, 250.0f, "cash");
        energy_meter(bar);
        experience(bar);
        menu_.SetButton = &menu_button("SettingsButton", bar, {0.0f, 0.0f}, "SETTINGS",
                                       &MainMenu::OpenSetting, {140.0f, 56.0f}, calm_button_color);
        // The button is 140 wide, so an offset of -84 leaves its right side 14 in from the bar's
        // end.
        keep_at(*menu_.SetButton, right, {-84.0f, 0.0f});
    }

    // An icon and its number on a dark slot.
    engine::Text& amount(const std::string& what, engine::SceneObject& purse, float x,
                         const std::string& kind) {
        // The x passed in is the middle of the icon; the slot's middle lies 70 further right.
        // Coins at 60 give a slot from 45 to 215 and cash at 250 one from 235 to 405, so the two
        // stay 20 apart.
        auto& slot = image(what + "Slot", purse, {x + 70.0f, 0.0f}, {170.0f, 46.0f}, groove_color);
        slot.sprite = "groove";
        icon(what + "Icon", slot.object(), {-70.0f, 0.0f}, kind, 50.0f);
        auto& number = text(what + "Text", slot.object(), {20.0f, 0.0f}, "0", 26.0f);
        number.size = {110.0f, 40.0f};
        number.alignment = engine::Text::Alignment::Left;
        return number;
    }

    // The bolt says what the bar holds; under it, how long until it is full.
    void energy_meter(engine::SceneObject& bar) {
        // Anchored to the middle of the bar, so it stays centred between the purse at the left and
        // the level at the right.
        auto& meter = anchored("EnergyMeter", bar, {0.0f, 0.0f}, {0.0f, 0.0f});
        icon("EnergyIcon", meter, {-150.0f, 0.0f}, "energy", 50.0f);
        auto& energy = menu_button("EnergyButton", meter, {0.0f, 6.0f}, "", &MainMenu::OnEnergyPressed,
                                   {240.0f, 40.0f}, locked_color);
        // The fill lies on the button and must let presses through, or the filled part of the
        // meter would not open the energy panel. The button's dark colour shows where the fill
        // does not reach, as the empty part.
        auto& fill = image("EnergyFill", energy, {0.0f, 0.0f}, {230.0f, 30.0f}, {0.3f, 0.85f, 0.4f, 1.0f});
        fill.sprite = "bar";
        fill.raycast_target = false;
        auto& energy_bar = fill.object().add_component<EnergyBar>();
        // The bar's scale runs from 0 to 10, the same ten the energy panel starts with in "X 10".
        // Changing the full amount of energy means looking at both.
        energy_bar.min = 0.0f;
        energy_bar.max = 10.0f;
        menu_.mEnergyBar = &energy_bar;
        menu_.energyTimeTopBar = &text("EnergyTimeTopBar", meter, {0.0f, -26.0f}, " ", 14.0f);
        menu_.energyTimeTopBar->size = {240.0f, 12.0f};
        menu_.energyTimeTopBar->color = label_color;
    }

    // The level stands on its star, its progress bar under the word LEVEL.
    void experience(engine::SceneObject& bar) {
        auto& level = anchored("Experience", bar, right, {-370.0f, 0.0f});
        auto& star = icon("ExperienceIcon", level, {-70.0f, 0.0f}, "experience", 62.0f);
        // The number is a child of the star, so it moves with the icon; its dark colour is there
        // to be read against the star instead of the bar.
        menu_.levelNumber = &text("LevelNumberText", star.object(), {0.0f, -2.0f}, "1", 20.0f);
        menu_.levelNumber->size = {44.0f, 28.0f};
        menu_.levelNumber->color = {0.1f, 0.1f, 0.25f, 1.0f};
        text("LevelLabel", level, {30.0f, 12.0f}, "LEVEL", 18.0f).size = {120.0f, 24.0f};
        auto& groove = image("LevelGroove", level, {30.0f, -14.0f}, {130.0f, 14.0f}, groove_color);
        groove.sprite = "groove";
        // The bar is 4 smaller than its groove in both directions, which leaves a dark edge of 2
        // all around when it is full.
        menu_.levelBar =
            &image("LevelBar", groove.object(), {0.0f, 0.0f}, {126.0f, 10.0f}, {0.95f, 0.8f, 0.2f, 1.0f});
        menu_.levelBar->sprite = "bar";
    }

    void mode_screen(engine::SceneObject& root) {
        // One mover serves two owners: the menu keeps it as LevelsMain and ModeSelection as
        // ModeScreen, so either can slide the same panel.
        auto& mover = sliding_panel("ModeScreen", root, below_screen);
        menu_.LevelsMain = &mover;
        auto& panel = mover.object();
        auto& modes = panel.add_component<ModeSelection>();
        // Kept for the riot and episode 2 level screens and the unlock dialog, which fill in
        // further fields of this component.
        modes_ = &modes;
        modes.menu = &menu_;
        modes.ModeScreen = &mover;
        // Copies the pointer that top_bar() stored, so it would be taken unset if the top bar were
        // built later.
        modes.coinCurrency = menu_.coinCurrency;
        text("ModeTitle", panel, {0.0f, 190.0f}, "CHOOSE A MODE", 34.0f);
        // The mode buttons hang on their own inactive node, which lets the menu show them apart
        // from the panel. The title and the notice are placed on the panel itself, so they do not
        // depend on that switch.
        auto& content = node("ModeContent", panel, {0.0f, 0.0f});
        content.set_active(false);
        menu_.ModeObj = &content;
        escape_mode_button(content, modes);
        auto& riot = mode_button("RiotModeButton", content, {-260.0f, 40.0f}, "RIOT", modes,
                                 &ModeSelection::OnRiotPressed);
        level_reached_label(riot, true);
        // The locked and the open episode 2 button occupy the same spot, and the open one starts
        // inactive. ModeSelection receives both and has to swap them together, or one would cover
        // the other.
        auto& episode2_locked =
            mode_button("Episode2UnlockButton", content, {0.0f, 40.0f},
                        "EPISODE 2: " + std::to_string(ModeSelection::episode2_price) + " COINS", modes,
                        &ModeSelection::UnlockMode2);
        episode2_locked.get_component<engine::Image>()->color = locked_color;
        modes.episode2Locked = &episode2_locked;
        auto& episode2 = mode_button("Episode2ModeButton", content, {0.0f, 40.0f}, "EPISODE 2", modes,
                                     &ModeSelection::OnEpisode2Pressed);
        // Kept because the unlock dialog's CONTINUE button calls Tweena() on this label when the
        // dialog closes.
        episode2_label_ = &level_reached_label(episode2, false);
        episode2.set_active(false);
        modes.episode2Unlocked = &episode2;
        Survivalunlocked& survival = survival_panel(content, modes);
        modes.notice = &text("ModeNotice", panel, {0.0f, 125.0f}, " ", 20.0f);
        modes.notice->size = {860.0f, 32.0f};
        survival_announcement(content, survival);
    }

    ModeIni& level_reached_label(engine::SceneObject& mode_button, bool first_episode) {
        // The flag tells the two labels apart: true for the riot button, false for episode 2.
        // Caption and value are children of the button, so they appear and vanish with it.
        auto& progress = mode_button.add_component<ModeIni>();
        progress.IsFirstEpisode = first_episode;
        // The caption covers -68 to 0 and the value 5 to 55, so the pair sits roughly centred 55
        // below the middle of the button.
        text("LevelCaption", mode_button, {-34.0f, -55.0f}, "LEVEL", 20.0f).size = {68.0f, 30.0f};
        progress.Levelvalue = &text("LevelValue", mode_button, {30.0f, -55.0f}, " ", 20.0f);
        progress.Levelvalue->size = {50.0f, 30.0f};
        return progress;
    }

    // The survival button with the best and the last run under it, in kills.
    Survivalunlocked& survival_panel(engine::SceneObject& content, ModeSelection& modes) {
        auto& holder = node("SurvivalPanel", content, {260.0f, 40.0f});
        auto& scores = holder.add_component<Survivalunlocked>();
        // The locked face is an image with a caption and no handler, so pressing it starts
        // nothing. It has the same size and place as the button that replaces it.
        auto& survival_locked =
            image("SurvivalLocked", holder, {0.0f, 0.0f}, button_size, locked_color).object();
        text("Caption", survival_locked, {0.0f, 0.0f}, "SURVIVAL: WIN RIOT 5", 20.0f).size = button_size;
        // Both ModeSelection and Survivalunlocked get the locked face here and the open one below.
        // They work on the same two objects, so a change to how one of them switches the faces
        // affects the other.
        modes.survLock = &survival_locked;
        scores.locked = &survival_locked;
        auto& survival = mode_button("SurvivalModeButton", holder, {0.0f, 0.0f}, "SURVIVAL", modes,
                                     &ModeSelection::OnSurvivalPressed);
        survival.set_active(false);
        modes.survUnlock = &survival;
        scores.unlocked = &survival;
        // The four small texts share one line under the button and are its children, so the scores
        // are seen only while survival is open.
        text("BestCaption", survival, {-62.0f, -55.0f}, "BEST", 20.0f).size = {60.0f, 30.0f};
        scores.survmax = &text("BestValue", survival, {-18.0f, -55.0f}, "0", 20.0f);
        scores.survmax->size = {40.0f, 30.0f};
        text("LastCaption", survival, {28.0f, -55.0f}, "LAST", 20.0f).size = {60.0f, 30.0f};
        scores.survLast = &text("LastValue", survival, {72.0f, -55.0f}, "0", 20.0f);
        scores.survLast->size = {40.0f, 30.0f};
        return scores;
    }

    // Pops up once, the first time the modes open after riot level 6, and points at survival.
    void survival_announcement(engine::SceneObject& content, Survivalunlocked& survival) {
        // The dialog hangs on the mode content, which starts inactive, so the announcement cannot
        // be seen before the modes themselves are shown.
        auto& dialog = node("ModesDialog", content, {0.0f, -200.0f});
        auto& announcement = dialog.add_component<AnimateModesDialog>();
        auto& banner = image("SurvivalBanner", dialog, {0.0f, 0.0f}, {560.0f, 56.0f}, calm_button_color);
        banner.raycast_target = false;
        // The banner starts at scale zero, so it is invisible though active, and its transition is
        // disabled until AnimateModesDialog, which gets a pointer to it, sets it going. Enabling
        // it here would play it too early.
        banner.transform().local_scale = glm::vec3{0.0f};
        text("Caption", banner.object(), {0.0f, 0.0f}, "SURVIVAL IS OPEN: HOW LONG CAN YOU LAST?", 22.0f)
            .size = {560.0f, 56.0f};
        auto& transition = banner.object().add_component<ScaleTransition>();
        transition.set_enabled(false);
        Survivalunlocked* pulsed = &survival;
        // The end of the banner's growth starts the pulse on the survival panel, so the eye is led
        // from the words to the button. The callback holds a pointer to the component because the
        // reference itself is local.
        transition.finished = [pulsed] { pulsed->Tweena(); };
        announcement.modeTransition = &transition;
    }

    // Greets episode 2 as it is bought: ten padlocks open, and CONTINUE points at its button.
    void episode2_unlock_dialog(engine::SceneObject& root) {
        // Built at the sideways position LevelUnlock uses for being away, and also made inactive
        // at the end of this function, so it takes both a move and an activation to show it.
        auto& dialog =
            panel("Episode2UnlockDialog", root, {LevelUnlock::away_x, 0.0f}, {760.0f, 450.0f}, dialog_color)
                .object();
        auto& unlock = dialog.add_component<LevelUnlock>();
        unlock.unlockDialog = &dialog;
        // Needs modes_, so mode_screen() must have run. ModeSelection gets the dialog here because
        // its UnlockMode2 handler belongs to the button that buys the episode.
        modes_->unlock_dialog = &unlock;
        text("UnlockTitle", dialog, {0.0f, 150.0f}, "EPISODE 2 IS OPEN", 34.0f);
        auto& words =
            text("UnlockText", dialog, {0.0f, 85.0f},
                 "Ten more levels in the riot block: more smart guards, more guns, less time.", 22.0f);
        words.size = {720.0f, 60.0f};
        auto& padlocks = dialog.add_component<UnlockAllLevels>();
        unlock.padlocks = &padlocks;
        for (int i = 0; i < levels_per_screen; ++i) {
            // Ten padlocks 68 apart and 58 wide, from x -306 for level 11 to 306 for level 20,
            // which centres the row with gaps of 10.
            const glm::vec2 at{-306.0f + 68.0f * static_cast<float>(i), 0.0f};
            const std::string number = std::to_string(11 + i);
            // Makes the locked face first, then the open one at the same place, and puts them in
            // separate lists. Both lists grow once per level, so the same index means the same
            // level in each; UnlockAllLevels can pair them that way.
            for (bool open : {false, true}) {
                auto& look = image((open ? "Open" : "Locked") + number, dialog, at, {58.0f, 58.0f},
                                   open ? glm::vec4{0.3f, 0.75f, 0.35f, 0.95f} : locked_color);
                text("Caption", look.object(), {0.0f, 0.0f}, number, 22.0f).size = {58.0f, 58.0f};
                // The locked face starts active and the open one inactive, so the dialog first
                // shows ten closed padlocks.
                look.object().set_active(!open);
                (open ? padlocks.LevelUnlockLockedButtons : padlocks.LevelLockedButtons)
                    .emplace_back(&look.object());
            }
        }
        dialog.set_active(false);
        // Local copies of the two pointers for the callback, which runs long after this builder
        // and its members are gone.
        LevelUnlock* dialog_shown = &unlock;
        ModeIni* episode2 = episode2_label_;
        button(
            "UnlockContinueButton", dialog, {0.0f, -130.0f}, "CONTINUE",
            [dialog_shown, episode2] {
                // The dialog is dismissed first and then the label on the episode 2 button is
                // animated, so that the movement draws attention to the button just uncovered.
                dialog_shown->onContinuedPressed();
                episode2->Tweena();
            },
            button_size);
    }

    // The game's first mode, under the others and wider.
    void escape_mode_button(engine::SceneObject& content, ModeSelection& modes) {
        // Calls button directly because mode_button has no parameter for the greater width.
        ModeSelection* screen = &modes;
        button(
            "EscapeModeButton", content, {0.0f, -90.0f}, "ESCAPE", [screen] { screen->OnEscapePressed(); },
            escape_button_size);
    }

    // Level tiles are named with their number; the pressable look is the unlocked one.
    template <class Controller>
    Controller& level_tile(engine::SceneObject& screen, int level, int index, const std::string& prefix) {
        // Index counts places on the screen, level is the number shown. The columns run from x
        // -360 to 360 in steps of 180; index 7 has remainder 2 and is past the first row, so it
        // lands at x 0, y -90. On the episode 2 screen that is level 18.
        const glm::vec2 at{-360.0f + 180.0f * static_cast<float>(index % 5), index < 5 ? 60.0f : -90.0f};
        return level_tile_at<Controller>(screen, level, at, tile_size, prefix);
    }

    // Works for any controller type that has level, menu, activeState, lockedState, missionNoTxt
    // and OnPlayPressed(), which is how riot, escape and episode 2 tiles share one look. The
    // function sets only these common fields; fields particular to one type are set by the caller
    // on the returned controller.
    template <class Controller>
    Controller& level_tile_at(engine::SceneObject& screen, int level, glm::vec2 at, glm::vec2 size,
                              const std::string& prefix) {
        // The tile's name is the bare level number, and escape and riot both have levels 1 to 10.
        // Names of tiles repeat across screens, so look one up under its own screen; the prefix
        // keeps the button and locked names distinct.
        auto& tile = node(std::to_string(level), screen, at);
        auto& controller = tile.add_component<Controller>();
        controller.level = level;
        controller.menu = &menu_;
        Controller* pressed = &controller;
        engine::SceneObject& open = button(
            prefix + std::to_string(level) + "Button", tile, {0.0f, 0.0f}, std::to_string(level),
            [pressed] { pressed->OnPlayPressed(); }, size);
        // The open and the locked face are made at the same place and size, and neither is hidden
        // here. Which one shows is up to the controller, which gets both.
        controller.activeState = &open;
        controller.missionNoTxt = open.get_component_in_children<engine::Text>();
        controller.missionNoTxt->font_size = 30.0f;
        auto& locked =
            image(prefix + std::to_string(level) + "Locked", tile, {0.0f, 0.0f}, size, locked_color);
        // The locked face repeats the number, moved up by 14 to make room for the word below it.
        // It is a separate text that missionNoTxt does not refer to.
        auto& number = text("Number", locked.object(), {0.0f, 14.0f}, std::to_string(level), 30.0f);
        number.size = {size.x, 40.0f};
        number.color = caption_color;
        auto& caption = text("Caption", locked.object(), {0.0f, -26.0f}, "LOCKED", 17.0f);
        caption.size = {size.x, 24.0f};
        caption.color = caption_color;
        controller.lockedState = &locked.object();
        return controller;
    }

    // All escape levels on one screen, in rows of six; the menu's level screen is this one.
    void escape_level_screen(engine::SceneObject& root) {
        // The level screens wait to the right while the mode screen waits below, so choosing a
        // mode brings its levels in from the side.
        auto& mover = sliding_panel("EscapeLevelScreen", root, right_of_screen);
        menu_.LevelScreen = &mover;
        auto& panel = mover.object();
        text("EscapeTitle", panel, {0.0f, 190.0f}, "ESCAPE", 34.0f);
        // The flag is set on the initializer and again on every tile below, so the two agree that
        // these numbers are escape levels and not the riot levels with the same numbers.
        auto& buttons = panel.add_component<LevelButtonsInitializer>();
        buttons.isEscapeLevel = true;
        for (int i = 0; i < escape_levels; ++i) {
            // Columns run from x -375 to 375 in steps of 150 and rows from y 105 down in steps of
            // 95. The row comes from integer division, made before the cast: for i = 13, level 14,
            // the column is 1 and the row 2, giving x -225 and y -85.
            const glm::vec2 at{-375.0f + 150.0f * static_cast<float>(i % escape_tiles_per_row),
                               105.0f - 95.0f * static_cast<float>(i / escape_tiles_per_row)};
            auto& tile =
                level_tile_at<LevelButtonController>(panel, i + 1, at, escape_tile_size, "EscapeLevel");
            tile.isEscapeLevel = true;
            // The link goes both ways: the tile knows its initializer and the initializer lists
            // the tile. Tiles are added in order, so entry i holds level i + 1.
            tile.initHandler = &buttons;
            buttons.levels.emplace_back(&tile);
        }
    }

    void riot_level_screen(engine::SceneObject& root) {
        auto& mover = sliding_panel("RiotLevelScreen", root, right_of_screen);
        // The same mover goes to the menu and to ModeSelection, which is why mode_screen() has to
        // run first. Episode 2 below is wired the same way.
        menu_.RiotLevelScreen = &mover;
        modes_->RiotLevelScreen = &mover;
        auto& panel = mover.object();
        text("RiotTitle", panel, {0.0f, 190.0f}, "RIOT", 34.0f);
        auto& buttons = panel.add_component<LevelButtonsInitializer>();
        // The menu's levels field refers to the riot initializer; the escape screen's initializer
        // is known only to its own tiles.
        menu_.levels = &buttons;
        for (int i = 0; i < levels_per_screen; ++i) {
            auto& tile = level_tile<LevelButtonController>(panel, i + 1, i, "RiotLevel");
            tile.initHandler = &buttons;
            buttons.levels.emplace_back(&tile);
        }
    }

    void episode2_level_screen(engine::SceneObject& root) {
        auto& mover = sliding_panel("Episode2LevelScreen", root, right_of_screen);
        menu_.Episode2LevelScreen = &mover;
        modes_->RiotLevelScreenEpisode2 = &mover;
        auto& panel = mover.object();
        text("Episode2Title", panel, {0.0f, 190.0f}, "RIOT EPISODE 2", 34.0f);
        // Index 0 to 9 becomes level 11 to 20. These tiles use their own controller type and,
        // unlike the riot ones, are not registered with a LevelButtonsInitializer on this screen.
        for (int i = 0; i < levels_per_screen; ++i)
            level_tile<LevelButtonControllerEpisodeTwo>(panel, 11 + i, i, "Episode2Level");
        mission11_tile(panel);
    }

    // Once every riot level is won, the next mission offers survival instead.
    void mission11_tile(engine::SceneObject& screen) {
        // It stands 190 below the middle, under the two rows of tiles: the lower row ends at -145
        // and this 50 high strip begins at -165.
        auto& tile = node(std::to_string(after_last_riot_level), screen, {0.0f, -190.0f});
        auto& controller = tile.add_component<LevelButtonController>();
        controller.level = after_last_riot_level;
        controller.menu = &menu_;
        LevelButtonController* pressed = &controller;
        // Built by hand instead of through level_tile because it differs in size, shows words in
        // place of a number and calls OnMission11ButtonPressed() rather than starting a level. Its
        // two faces still go into the same controller fields as on the other tiles.
        controller.activeState = &button(
            "Mission11Button", tile, {0.0f, 0.0f}, "ALL 20 WON: WHAT NEXT?",
            [pressed] { pressed->OnMission11ButtonPressed(); }, mission11_size, calm_button_color);
        auto& locked = image("Mission11Locked", tile, {0.0f, 0.0f}, mission11_size, locked_color);
        text("Caption", locked.object(), {0.0f, 0.0f}, "WIN ALL 20 RIOT LEVELS", 20.0f).size = mission11_size;
        controller.lockedState = &locked.object();
    }

    void back_button(engine::SceneObject& root) {
        // The holder slides the button up out of sight; the button keeps to the top left corner.
        const glm::vec3 hidden{0.0f, 400.0f, 0.0f};
        // Two nodes share the work so that they do not contend for one position: the mover shifts
        // the holder, while the anchor sets the button's own place relative to the corner. Putting
        // both on one object would have them writing the same transform.
        auto& holder = node("BackButtonHolder", root, {hidden.x, hidden.y});
        auto& mover = holder.add_component<AnimateTweenUsingPositionArray>();
        mover.positionTarget = {on_screen, hidden};
        mover.time = 0.3f;
        menu_.BackButton = &mover;
        keep_at(menu_button("BackButton", holder, {0.0f, 0.0f}, "BACK", &MainMenu::OnBackButtonPressed,
                            {120.0f, 60.0f}, calm_button_color),
                top_left, {80.0f, -120.0f});
    }

    // The level-up, rate-us and mission-11 panels take every press while they are shown.
    void small_panels(engine::SceneObject& root) {
        // The first name is the mover, which the menu stores to slide the panel, and the second is
        // the box that takes the contents. The other modal panels below are unpacked the same way.
        auto [level_up, level_up_box] = modal_panel("LevelUpPanel", root, {600.0f, 360.0f});
        menu_.LevelUp = &level_up;
        text("LevelUpTitle", level_up_box, {0.0f, 120.0f}, "LEVEL UP!", 34.0f);
        menu_.levelUpScreenVal = &text("LevelUpValue", level_up_box, {0.0f, 40.0f}, "", 40.0f);
        // The reward is a Text3D on a node of its own, unlike the value above it, so the two
        // fields of the menu have different types.
        menu_.levelUpScreenReward =
            &node("LevelUpReward", level_up_box, {0.0f, -30.0f}).add_component<engine::Text3D>();
        menu_button("LevelUpContinueButton", level_up_box, {0.0f, -120.0f}, "CONTINUE",
                    &MainMenu::OnLevelUpContinuePressed);

        auto [rate_us, rate_us_box] = modal_panel("RateUsPanel", root, {600.0f, 360.0f});
        menu_.RateUs = &rate_us;
        // The script sits on the holder and gets that holder's mover as self, so the three answers
        // can act on the panel without going through the menu.
        auto& answers = rate_us.object().add_component<RateUsScript>();
        answers.self = &rate_us;
        RateUsScript* rate = &answers;
        text("RateUsTitle", rate_us_box, {0.0f, 120.0f}, "Enjoying the game? Rate us!", 30.0f);
        button("RateUsYesButton", rate_us_box, {-200.0f, -100.0f}, "YES", [rate] { rate->OnYes(); },
               {160.0f, 60.0f});
        button(
            "RateUsLaterButton", rate_us_box, {0.0f, -100.0f}, "LATER", [rate] { rate->OnMayBe(); },
            {160.0f, 60.0f}, calm_button_color);
        button(
            "RateUsNoButton", rate_us_box, {200.0f, -100.0f}, "NO", [rate] { rate->OnDontShow(); },
            {160.0f, 60.0f}, calm_button_color);

        // The menu's field for this panel is called Level11PopUp, while the objects and handlers
        // say Mission11; both mean the offer made after the last riot level.
        auto [mission11, mission11_box] = modal_panel("Mission11PopUp", root, {600.0f, 360.0f});
        menu_.Level11PopUp = &mission11;
        text("Mission11Title", mission11_box, {0.0f, 100.0f},
             "Every riot level is won. Play survival instead?", 26.0f);
        menu_button("Mission11YesButton", mission11_box, {-120.0f, -100.0f}, "YES", &MainMenu::OnMission11Yes,
                    {160.0f, 60.0f});
        menu_button("Mission11NoButton", mission11_box, {120.0f, -100.0f}, "NO", &MainMenu::OnMission11No,
                    {160.0f, 60.0f}, calm_button_color);
    }

    void energy_panel(engine::SceneObject& root) {
        auto [mover, panel] = modal_panel("EnergyPanel", root, {760.0f, 440.0f});
        menu_.Energy = &mover;
        // The menu gets pointers to these texts, so the wording and numbers here are starting
        // values. Their sizes are set by hand where the default width of 560 would not fit the
        // layout, as with the two amounts side by side.
        menu_.energyFillText = &text("EnergyFillText", panel, {0.0f, 170.0f}, "REFILL YOUR ENERGY", 30.0f);
        menu_.energyTime = &text("EnergyTimeText", panel, {0.0f, 110.0f}, " ", 20.0f);
        menu_.energyTime->size = {720.0f, 34.0f};
        menu_.EnergyRequired = &text("EnergyRequiredText", panel, {-120.0f, 30.0f}, "X 10", 30.0f);
        menu_.EnergyRequired->size = {200.0f, 48.0f};
        menu_.GemsRequired = &text("GemsRequiredText", panel, {120.0f, 30.0f}, "10", 30.0f);
        menu_.GemsRequired->size = {200.0f, 48.0f};
        auto& refill = menu_button("EnergyRefillButton", panel, {-140.0f, -80.0f}, "REFILL",
                                   &MainMenu::OnEnergyRefillPressed);
        // This field holds the Button component and not the scene object, unlike most button
        // fields of the menu.
        menu_.energyFillButton = refill.get_component<engine::Button>();
        menu_button("EnergyVideoButton", panel, {140.0f, -80.0f}, "WATCH VIDEO: +1", &MainMenu::Showreward,
                    button_size, calm_button_color);
        menu_button("EnergyCloseButton", panel, {330.0f, 180.0f}, "X", &MainMenu::OnEnergyRefillCanceled,
                    {60.0f, 60.0f}, calm_button_color);
    }

    void offer_screen(engine::SceneObject& root) {
        auto [mover, box] = modal_panel("IAPScreen", root, {760.0f, 440.0f});
        menu_.IAPScreen = &mover;
        auto& offers = mover.object().add_component<OfferPanel>();
        offers.menu = &menu_;
        // The position in this list is what ties everything together: tile i shows pack i, its
        // handler calls buy(i) and its button becomes entry i of offer_buttons. Reordering or
        // skipping packs in one of these alone would sell a different pack from the one shown.
        offers.offers = offered_packs;
        offers.title = &text("IAPTitle", box, {0.0f, 170.0f}, "COIN OFFERS", 30.0f);
        offers.status = &text("IAPStatus", box, {0.0f, -150.0f}, " ", 22.0f);
        offers.status->size = {720.0f, 36.0f};
        for (std::size_t i = 0; i < offered_packs.size(); ++i) {
            const WeaponInfo& pack = offered_packs[i];
            // Three places at x -240, 0 and 240. Places are counted for each currency, so the 100
            // coin pack and the 2000 cash pack both land at -240; the two sets overlap and are
            // meant to be seen one currency at a time.
            const float x = -240.0f + 240.0f * static_cast<float>(place_among_its_kind(i));
            OfferPanel* panel = &offers;
            auto& tile = button(
                "IAPOffer" + std::to_string(pack.id), box, {x, 10.0f}, pack.name,
                [panel, i] { panel->buy(i); }, {200.0f, 150.0f}, calm_button_color);
            // The pack's currency on top, what it grants under it, its price at the bottom.
            auto& caption = *tile.get_component_in_children<engine::Text>();
            caption.transform().local_position.y = -5.0f;
            caption.size = {200.0f, 36.0f};
            icon("PackIcon", tile, {0.0f, 40.0f}, pack.cash_god == coins ? "coins" : "cash", 48.0f);
            text("Price", tile, {0.0f, -48.0f}, price_text(pack.buyingAmount), 22.0f).size = {200.0f, 36.0f};
            offers.offer_buttons.emplace_back(tile.get_component<engine::Button>());
        }
        // Dereferences the coin text from the top bar, so top_bar() must have run before this
        // screen is built.
        build_coin_video_button(engine_, box, {0.0f, -105.0f}, *menu_.coinCurrency);
        menu_button("IAPCloseButton", box, {340.0f, 180.0f}, "X", &MainMenu::close_offer_screen,
                    {60.0f, 60.0f}, calm_button_color);
    }

    // The audio manager sits outside the hidden panel, so the stored volumes and the music
    // switch apply as the menu opens.
    void settings_panel(engine::SceneObject& root) {
        // The holder stays active and carries the AudioManager, while the inactive panel below it
        // is what opening and closing the settings is about. Moving the manager onto the panel
        // would keep it from running until the settings are first opened.
        auto& holder = node("Settings", root, {0.0f, 0.0f});
        auto& audio = holder.add_component<AudioManager>();
        audio.bgSong = &music_;
        auto& panel = node("SettingPanel", holder, {0.0f, 0.0f});
        panel.set_active(false);
        menu_.SettingPanel = &panel;
        // This panel does not slide, so it uses the backdrop and box without a mover and is shown
        // through its active state.
        auto& box = modal_box("Setting", panel, {660.0f, 460.0f});
        text("SettingTitle", box, {0.0f, 180.0f}, "SETTINGS", 34.0f);
        audio.musicSlider =
            &volume_slider("Music", "MUSIC VOLUME", box, 100.0f, audio, &AudioManager::MusicControl);
        audio.soundSlider =
            &volume_slider("Sound", "SOUND VOLUME", box, 40.0f, audio, &AudioManager::SoundControl);
        using Setting = SettingSwitch::Setting;
        setting_switch("SoundSwitch", box, -210.0f, Setting::Sound, audio);
        setting_switch("MusicSwitch", box, 0.0f, Setting::Music, audio);
        setting_switch("NotificationSwitch", box, 210.0f, Setting::Notification, audio);
        menu_button("CloseSettingButton", box, {0.0f, -170.0f}, "CLOSE", &MainMenu::CloseSetting);
    }

    // Makes a label, a groove and a slider over it of the same size. The groove is not a raycast
    // target, so drags are left to the slider; each handler is an AudioManager method without
    // arguments, so the manager has to read the value from the slider pointer stored by the
    // caller.
    engine::Slider& volume_slider(const std::string& what, const std::string& caption,
                                  engine::SceneObject& box, float y, AudioManager& audio,
                                  void (AudioManager::*handler)()) {
        text(what + "VolumeLabel", box, {-170.0f, y}, caption, 22.0f).size = {240.0f, 36.0f};
        auto& track = image(what + "SliderTrack", box, {120.0f, y}, {300.0f, 30.0f}, slider_color);
        track.raycast_target = false;
        track.sprite = "groove";
        AudioManager* manager = &audio;
        return slider(what + "Slider", track.object(), {0.0f, 0.0f}, {300.0f, 30.0f},
                      [manager, handler] { (manager->*handler)(); });
    }

    void setting_switch(const std::string& name, engine::SceneObject& box, float x,
                        SettingSwitch::Setting setting, AudioManager& audio) {
        // The switch component sits on a holder around the button, and the button's handler calls
        // its Toggle(). The component gets the button's text and image, so it can show its state
        // in words and in colour.
        auto& holder = node(name + "Holder", box, {x, -60.0f});
        auto& control = holder.add_component<SettingSwitch>();
        control.setting = setting;
        control.audio = &audio;
        SettingSwitch* flipped = &control;
        auto& pressable = button(
            name, holder, {0.0f, 0.0f}, "", [flipped] { flipped->Toggle(); }, {200.0f, 64.0f},
            calm_button_color);
        // The button is made with an empty caption and the label is handed to the switch, which
        // supplies the words for its current state.
        control.label = pressable.get_component_in_children<engine::Text>(true);
        control.look = pressable.get_component<engine::Image>();
        control.on_color = calm_button_color;
        control.off_color = locked_color;
    }

    void covers(engine::SceneObject& root) {
        // Two different covers: the fade is black at 0.6 and lets the menu show through, while the
        // loading screen is fully opaque and carries its own text. Both start inactive.
        menu_.fadeEffect = &hidden_cover("FadeEffect", root, {0.0f, 0.0f, 0.0f, 0.6f});
        auto& loading = hidden_cover("LoadingScreen", root, {0.0f, 0.0f, 0.0f, 1.0f});
        text("LoadingText", loading, {0.0f, 0.0f}, "LOADING...", 36.0f);
        menu_.LoadingScreen = &loading;
    }

    MainMenu& menu_;
    engine::AudioSource& music_;
    // Null until mode_screen() has run; the level screens and the unlock dialog dereference it
    // without a check.
    ModeSelection* modes_ = nullptr;
    ModeIni* episode2_label_ = nullptr;
};

}  // namespace

// Returns the root of the finished canvas, with the menu's fields filled in. The scene objects
// belong to the engine, which creates the root, so the reference stays good after the builder is
// destroyed at the end of the statement.
engine::SceneObject& build_menu_layout(engine::Engine& engine, MainMenu& menu, engine::AudioSource& music) {
    return MenuBuilder(engine, menu, music).build();
}

}  // namespace hg::content
