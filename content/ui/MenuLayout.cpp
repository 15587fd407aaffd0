#include "content/ui/MenuLayout.h"

#include <functional>
#include <string>
#include <utility>

#include "content/ui/WidgetBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "hud/AnimateTweenUsingPositionArray.h"
#include "menus/EnergyBar.h"
#include "menus/LevelButtonController.h"
#include "menus/LevelButtonControllerEpisodeTwo.h"
#include "menus/LevelButtonsInitializer.h"
#include "menus/MainMenu.h"
#include "menus/ModeSelection.h"

namespace hg::content {

namespace {

const glm::vec3 on_screen{0.0f, 0.0f, 0.0f};
const glm::vec3 below_screen{0.0f, -900.0f, 0.0f};
const glm::vec3 right_of_screen{1500.0f, 0.0f, 0.0f};
const glm::vec4 panel_color{0.05f, 0.06f, 0.09f, 0.92f};
const glm::vec4 bar_color{0.08f, 0.09f, 0.12f, 0.85f};
const glm::vec4 button_color{0.85f, 0.3f, 0.2f, 0.95f};
const glm::vec4 calm_button_color{0.25f, 0.45f, 0.8f, 0.95f};
const glm::vec4 locked_color{0.3f, 0.3f, 0.32f, 0.95f};
const glm::vec2 button_size{200.0f, 70.0f};
const glm::vec2 tile_size{150.0f, 110.0f};
constexpr int levels_per_screen = 10;

class MenuBuilder : public WidgetBuilder {
public:
    MenuBuilder(engine::Engine& engine, MainMenu& menu)
        : WidgetBuilder(engine, {.text_width = 560.0f,
                                 .font_size = 26.0f,
                                 .button_size = button_size,
                                 .button_color = button_color}),
          menu_(menu) {}

    engine::SceneObject& build() {
        auto& root = engine_.create_object("MenuCanvas");
        root.add_component<engine::Canvas>();
        start_view(root);
        top_bar(root);
        mode_screen(root);
        riot_level_screen(root);
        episode2_level_screen(root);
        store_screen(root);
        back_button(root);
        small_panels(root);
        energy_panel(root);
        covers(root);
        return root;
    }

private:
    engine::SceneObject& menu_button(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                     const std::string& caption, void (MainMenu::*handler)(),
                                     glm::vec2 size = button_size, glm::vec4 color = button_color) {
        MainMenu* menu = &menu_;
        return button(
            name, parent, at, caption, [menu, handler] { (menu->*handler)(); }, size, color);
    }

    engine::SceneObject& mode_button(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                     const std::string& caption, ModeSelection& modes,
                                     void (ModeSelection::*handler)()) {
        ModeSelection* screen = &modes;
        return button(name, parent, at, caption, [screen, handler] { (screen->*handler)(); });
    }

    AnimateTweenUsingPositionArray& sliding_panel(const std::string& name, engine::SceneObject& parent,
                                                  const glm::vec3& hidden_at,
                                                  glm::vec2 size = {900.0f, 480.0f}) {
        auto& panel = image(name, parent, {hidden_at.x, hidden_at.y}, size, panel_color).object();
        auto& mover = panel.add_component<AnimateTweenUsingPositionArray>();
        mover.positionTarget = {on_screen, hidden_at};
        mover.time = 0.4f;
        return mover;
    }

    engine::SceneObject& hidden_cover(const std::string& name, engine::SceneObject& parent, glm::vec4 color) {
        auto& cover = image(name, parent, {0.0f, 0.0f}, {1280.0f, 720.0f}, color).object();
        cover.set_active(false);
        return cover;
    }

    void start_view(engine::SceneObject& root) {
        menu_.PlayButton =
            &menu_button("PlayButton", root, {420.0f, -120.0f}, "PLAY", &MainMenu::OnPlayButtonPressed);
        menu_.StoreButton = &menu_button("StoreButton", root, {420.0f, -220.0f}, "STORE",
                                         &MainMenu::onStorePressed, button_size, calm_button_color);
        menu_.LeaderBoardButton =
            &menu_button("LeaderBoardButton", root, {420.0f, -20.0f}, "LEADERBOARD",
                         &MainMenu::OnLeaderboardPressed, button_size, calm_button_color);
        menu_.VideoButton = &menu_button("VideoButton", root, {-480.0f, -220.0f}, "FREE ENERGY",
                                         &MainMenu::OnWatchVideo, button_size, calm_button_color);
        menu_.RewardedVideoButton = menu_.VideoButton->get_component<engine::Button>();
        menu_.SetButton = &menu_button("SettingsButton", root, {580.0f, 310.0f}, "SET",
                                       &MainMenu::OpenSetting, {80.0f, 60.0f}, calm_button_color);
        auto& bottom = image("BottomBar", root, {0.0f, -320.0f}, {1280.0f, 70.0f}, bar_color);
        menu_.BottomBar = &bottom.object();
        menu_button("CoinOfferButton", bottom.object(), {-120.0f, 0.0f}, "GET COINS",
                    &MainMenu::OnAdCoinsPressed, {180.0f, 54.0f}, calm_button_color);
        menu_button("CashOfferButton", bottom.object(), {120.0f, 0.0f}, "GET CASH",
                    &MainMenu::OnAdCashPressed, {180.0f, 54.0f}, calm_button_color);
    }

    void top_bar(engine::SceneObject& root) {
        auto& bar = image("TopBar", root, {0.0f, 310.0f}, {1000.0f, 70.0f}, bar_color).object();
        menu_.coinCurrency = &text("CoinText", bar, {-400.0f, 0.0f}, "0");
        menu_.coinCurrency->size = {160.0f, 40.0f};
        menu_.cashCurrency = &text("CashText", bar, {-220.0f, 0.0f}, "0");
        menu_.cashCurrency->size = {160.0f, 40.0f};
        auto& energy = menu_button("EnergyButton", bar, {40.0f, 0.0f}, "", &MainMenu::OnEnergyPressed,
                                   {240.0f, 50.0f}, locked_color);
        auto& fill = image("EnergyFill", energy, {0.0f, 0.0f}, {230.0f, 40.0f}, {0.3f, 0.85f, 0.4f, 1.0f});
        fill.raycast_target = false;
        auto& energy_bar = fill.object().add_component<EnergyBar>();
        energy_bar.min = 0.0f;
        energy_bar.max = 10.0f;
        menu_.mEnergyBar = &energy_bar;
        menu_.energyTimeTopBar = &text("EnergyTimeTopBar", bar, {240.0f, 0.0f}, " ", 20.0f);
        menu_.energyTimeTopBar->size = {160.0f, 40.0f};
        menu_.levelNumber = &text("LevelNumberText", bar, {400.0f, 12.0f}, "1", 22.0f);
        menu_.levelNumber->size = {120.0f, 30.0f};
        menu_.levelBar =
            &image("LevelBar", bar, {400.0f, -18.0f}, {140.0f, 12.0f}, {0.95f, 0.8f, 0.2f, 1.0f});
    }

    void mode_screen(engine::SceneObject& root) {
        auto& mover = sliding_panel("ModeScreen", root, below_screen);
        menu_.LevelsMain = &mover;
        auto& panel = mover.object();
        auto& modes = panel.add_component<ModeSelection>();
        modes_ = &modes;
        modes.menu = &menu_;
        modes.ModeScreen = &mover;
        modes.coinCurrency = menu_.coinCurrency;
        text("ModeTitle", panel, {0.0f, 190.0f}, "CHOOSE A MODE", 34.0f);
        auto& content = node("ModeContent", panel, {0.0f, 0.0f});
        content.set_active(false);
        menu_.ModeObj = &content;
        mode_button("RiotModeButton", content, {-260.0f, 40.0f}, "RIOT", modes,
                    &ModeSelection::OnRiotPressed);
        auto& episode2_locked = mode_button("Episode2UnlockButton", content, {0.0f, 40.0f},
                                            "EPISODE 2: 50 COINS", modes, &ModeSelection::UnlockMode2);
        episode2_locked.get_component<engine::Image>()->color = locked_color;
        modes.episode2Locked = &episode2_locked;
        auto& episode2 = mode_button("Episode2ModeButton", content, {0.0f, 40.0f}, "EPISODE 2", modes,
                                     &ModeSelection::OnEpisode2Pressed);
        episode2.set_active(false);
        modes.episode2Unlocked = &episode2;
        auto& survival_locked =
            image("SurvivalLocked", content, {260.0f, 40.0f}, button_size, locked_color).object();
        text("Caption", survival_locked, {0.0f, 0.0f}, "SURVIVAL: WIN RIOT 5", 20.0f).size = button_size;
        modes.survLock = &survival_locked;
        auto& survival = mode_button("SurvivalModeButton", content, {260.0f, 40.0f}, "SURVIVAL", modes,
                                     &ModeSelection::OnSurvivalPressed);
        survival.set_active(false);
        modes.survUnlock = &survival;
    }

    // Level tiles are named with their number; the pressable look is the unlocked one.
    template <class Controller>
    Controller& level_tile(engine::SceneObject& screen, int level, int index, const std::string& prefix) {
        const glm::vec2 at{-360.0f + 180.0f * static_cast<float>(index % 5), index < 5 ? 60.0f : -90.0f};
        auto& tile = node(std::to_string(level), screen, at);
        auto& controller = tile.add_component<Controller>();
        controller.level = level;
        controller.menu = &menu_;
        Controller* pressed = &controller;
        engine::SceneObject& open = button(
            prefix + std::to_string(level) + "Button", tile, {0.0f, 0.0f}, std::to_string(level),
            [pressed] { pressed->OnPlayPressed(); }, tile_size);
        controller.activeState = &open;
        controller.missionNoTxt = open.get_component_in_children<engine::Text>();
        auto& locked =
            image(prefix + std::to_string(level) + "Locked", tile, {0.0f, 0.0f}, tile_size, locked_color);
        text("Caption", locked.object(), {0.0f, 0.0f}, "LOCKED", 20.0f).size = tile_size;
        controller.lockedState = &locked.object();
        return controller;
    }

    void riot_level_screen(engine::SceneObject& root) {
        auto& mover = sliding_panel("RiotLevelScreen", root, right_of_screen);
        menu_.RiotLevelScreen = &mover;
        modes_->RiotLevelScreen = &mover;
        auto& panel = mover.object();
        text("RiotTitle", panel, {0.0f, 190.0f}, "RIOT", 34.0f);
        auto& buttons = panel.add_component<LevelButtonsInitializer>();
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
        for (int i = 0; i < levels_per_screen; ++i)
            level_tile<LevelButtonControllerEpisodeTwo>(panel, 11 + i, i, "Episode2Level");
    }

    void store_screen(engine::SceneObject& root) {
        auto& mover = sliding_panel("StoreScreen", root, right_of_screen);
        menu_.StoreScreen = &mover;
        menu_.StorePrefab = &text("StoreTitle", mover.object(), {0.0f, 190.0f}, "STORE", 34.0f).object();
    }

    void back_button(engine::SceneObject& root) {
        auto& holder = node("BackButtonHolder", root, {-560.0f, 500.0f});
        auto& mover = holder.add_component<AnimateTweenUsingPositionArray>();
        mover.positionTarget = {{-560.0f, 300.0f, 0.0f}, {-560.0f, 500.0f, 0.0f}};
        mover.time = 0.3f;
        menu_.BackButton = &mover;
        menu_button("BackButton", holder, {0.0f, 0.0f}, "BACK", &MainMenu::OnBackButtonPressed,
                    {120.0f, 60.0f}, calm_button_color);
    }

    void small_panels(engine::SceneObject& root) {
        auto& level_up = sliding_panel("LevelUpPanel", root, below_screen, {600.0f, 360.0f});
        menu_.LevelUp = &level_up;
        text("LevelUpTitle", level_up.object(), {0.0f, 120.0f}, "LEVEL UP!", 34.0f);
        menu_.levelUpScreenVal = &text("LevelUpValue", level_up.object(), {0.0f, 40.0f}, "", 40.0f);
        menu_.levelUpScreenReward =
            &node("LevelUpReward", level_up.object(), {0.0f, -30.0f}).add_component<engine::Text3D>();
        menu_button("LevelUpContinueButton", level_up.object(), {0.0f, -120.0f}, "CONTINUE",
                    &MainMenu::OnLevelUpContinuePressed);

        auto& rate_us = sliding_panel("RateUsPanel", root, below_screen, {600.0f, 360.0f});
        menu_.RateUs = &rate_us;
        text("RateUsTitle", rate_us.object(), {0.0f, 120.0f}, "Enjoying the game? Rate us!", 30.0f);
        menu_button("RateUsYesButton", rate_us.object(), {-200.0f, -100.0f}, "YES", &MainMenu::RateUsYES,
                    {160.0f, 60.0f});
        menu_button("RateUsLaterButton", rate_us.object(), {0.0f, -100.0f}, "LATER", &MainMenu::RateUsLATER,
                    {160.0f, 60.0f}, calm_button_color);
        menu_button("RateUsNoButton", rate_us.object(), {200.0f, -100.0f}, "NO", &MainMenu::RateUsNO,
                    {160.0f, 60.0f}, calm_button_color);

        auto& mission11 = sliding_panel("Mission11PopUp", root, below_screen, {600.0f, 360.0f});
        menu_.Level11PopUp = &mission11;
        text("Mission11Title", mission11.object(), {0.0f, 100.0f}, "Play survival instead?", 30.0f);
        menu_button("Mission11YesButton", mission11.object(), {-120.0f, -100.0f}, "YES",
                    &MainMenu::OnMission11Yes, {160.0f, 60.0f});
        menu_button("Mission11NoButton", mission11.object(), {120.0f, -100.0f}, "NO",
                    &MainMenu::OnMission11No, {160.0f, 60.0f}, calm_button_color);

        auto& offer = sliding_panel("IAPScreen", root, below_screen, {700.0f, 400.0f});
        menu_.IAPScreen = &offer;
        text("IAPTitle", offer.object(), {0.0f, 140.0f}, "COIN AND CASH OFFERS", 30.0f);

        auto& settings = image("SettingPanel", root, {0.0f, 0.0f}, {600.0f, 360.0f}, panel_color).object();
        settings.set_active(false);
        menu_.SettingPanel = &settings;
        text("SettingTitle", settings, {0.0f, 120.0f}, "SETTINGS", 34.0f);
        menu_button("CloseSettingButton", settings, {0.0f, -120.0f}, "CLOSE", &MainMenu::CloseSetting);
    }

    void energy_panel(engine::SceneObject& root) {
        auto& mover = sliding_panel("EnergyPanel", root, below_screen, {760.0f, 440.0f});
        menu_.Energy = &mover;
        auto& panel = mover.object();
        menu_.energyFillText = &text("EnergyFillText", panel, {0.0f, 170.0f}, "REFILL YOUR ENERGY", 30.0f);
        menu_.energyTime = &text("EnergyTimeText", panel, {0.0f, 110.0f}, " ", 20.0f);
        menu_.energyTime->size = {720.0f, 34.0f};
        menu_.EnergyRequired = &text("EnergyRequiredText", panel, {-120.0f, 30.0f}, "X 10", 30.0f);
        menu_.EnergyRequired->size = {200.0f, 48.0f};
        menu_.GemsRequired = &text("GemsRequiredText", panel, {120.0f, 30.0f}, "10", 30.0f);
        menu_.GemsRequired->size = {200.0f, 48.0f};
        auto& refill = menu_button("EnergyRefillButton", panel, {-140.0f, -80.0f}, "REFILL",
                                   &MainMenu::OnEnergyRefillPressed);
        menu_.energyFillButton = refill.get_component<engine::Button>();
        menu_button("EnergyVideoButton", panel, {140.0f, -80.0f}, "WATCH VIDEO: +1", &MainMenu::Showreward,
                    button_size, calm_button_color);
        menu_button("EnergyCloseButton", panel, {330.0f, 180.0f}, "X", &MainMenu::OnEnergyRefillCanceled,
                    {60.0f, 60.0f}, calm_button_color);
    }

    void covers(engine::SceneObject& root) {
        menu_.fadeEffect = &hidden_cover("FadeEffect", root, {0.0f, 0.0f, 0.0f, 0.6f});
        auto& loading = hidden_cover("LoadingScreen", root, {0.0f, 0.0f, 0.0f, 1.0f});
        text("LoadingText", loading, {0.0f, 0.0f}, "LOADING...", 36.0f);
        menu_.LoadingScreen = &loading;
    }

    MainMenu& menu_;
    ModeSelection* modes_ = nullptr;
};

}  // namespace

engine::SceneObject& build_menu_layout(engine::Engine& engine, MainMenu& menu) {
    return MenuBuilder(engine, menu).build();
}

}  // namespace hg::content
