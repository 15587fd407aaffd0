/*
 * Runs the main menu: button handlers and the back key switch currentView and slide panels in and
 * out, while update() redraws the energy texts and the refill price. Play and Back go through one
 * input gate, so quick repeated presses do not overlap. A level start runs from
 * loadGameplayScene(), which takes the energy, through the slide of the screen being left, to
 * level_load(), which waits and loads the scene. Choices such as Selected_Level and
 * SelectedGameMode travel in Constants and must be set before that call. Coins, cash and
 * experience are read from PreferenceManager.
 */
#include "menus/MainMenu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "menus/EnergyManagerNew.h"
#include "menus/LevelButtonsInitializer.h"
#include "menus/LevelUnlock.h"
#include "menus/OfferPanel.h"
#include "menus/StoreView.h"
#include "player/Controller3DExample1.h"
#include "player/EnterExitDoor.h"
#include "services/LeaderboardView.h"
#include "services/PlayServicesManager.h"
#include "services/QelPlumoHandler.h"

namespace hg {

namespace {

constexpr double input_gate_seconds = 0.7;
constexpr double energy_bar_interval = 10.0;
constexpr double door_walk_seconds = 2.0;
constexpr float energy_per_level = 1.0f;
constexpr float full_energy = 10.0f;
constexpr int experience_bar_levels = 10;
constexpr float store_button_turned = 90.0f;
constexpr float door_open_angle = -70.0f;

bool rate_us_offered_at(int level) { return level == 2 || level == 5; }

}  // namespace

void MainMenu::awake() {
    object().keep_across_scenes();
    instance = this;
    // schedule() names its step by string, so the names here must match those used in
    // OnPlayButtonPressed() and ItemSelected().
    register_step("animatemode", [this] { animatemode(); });
    register_step("SelectionAnimationEnded", [this] { SelectionAnimationEnded(); });
    set_up();
}

void MainMenu::on_destroy() {
    // The object outlives its scene, so a newer menu may have taken over instance by now; only the
    // current owner clears it.
    if (instance == this) instance = nullptr;
}

// Runs as the scene opens, before the first frame, so a level entered straight from the menu
// finds the menu's state already set.
void MainMenu::set_up() {
    ads = bannerads::find(engine(), "the main menu");
    // The flag drops even if no adverts object was found, so only the first set-up tries to show
    // this advert.
    if (Constants::isFirstGameLaunch) {
        if (auto* adverts = ads.get()) adverts->Showinterstial();
        Constants::isFirstGameLaunch = false;
    }
    start_routine(energy_bar_refresh());
    PreferenceManager::setLevelUnlocked(1);
    PreferenceManager::own_first_items();
    Constants::level = PreferenceManager::getXP_LEVEL();
    if (auto* button = StoreButton.get())
        engine().tweens().rotate_local_x(*button, 0.0f, 2.0f).ease(engine::Ease::OutBounce);
    set_energy_bar();
    Constants::reset();
    reloadCash();
    Constants::Current_Scene = Constants::Android_Scene::MENU;
    show_experience_level();
    reloadCash();
    // Runs last, so the play handler's view changes come after the rest of the set-up; the handler
    // itself clears OnNextPressed once it passes the gate.
    if (Constants::OnNextPressed) OnPlayButtonPressed();
}

void MainMenu::update() {
    if (!energyTime) return;
    if (engine().input().back_pressed()) OnBackButtonPressed();
    show_energy_countdown();
    show_refill_price();
}

// A dropped press returns before a new wait starts, so it does not lengthen the hold: after a
// press at 0.0 s, one at 0.5 s is ignored and one at 0.8 s gets through.
bool MainMenu::pass_input_gate() {
    if (level_starting_ || !Constants::canClick) return false;
    Constants::canClick = false;
    start_routine(reopen_input_gate());
    return true;
}

engine::Routine MainMenu::reopen_input_gate() {
    co_await engine::wait_seconds(input_gate_seconds);
    Constants::canClick = true;
}

// Energy changes with time as well as through the handlers, so the bar is read again every 10 s;
// handlers that change the meter call set_energy_bar() themselves and show the result at once.
engine::Routine MainMenu::energy_bar_refresh() {
    while (true) {
        set_energy_bar();
        co_await engine::wait_seconds(energy_bar_interval);
    }
}

void MainMenu::OnPlayButtonPressed() {
    if (!pass_input_gate()) return;
    if (auto* sounds = SoundManager::GetInstance()) sounds->Play(SoundManager::Sound::ButtonPressedSound);
    close_menu_ad();
    if (auto* turning = door.get()) engine().tweens().rotate_local_y(*turning, door_open_angle, 1.0f);
    currentView = View::MODES;
    show_start_view(false);
    if (auto* buttons = levels.get()) buttons->refreshLevels();
    schedule("animatemode", 0.25);
    move(LevelsMain, 0);
    move(BackButton, 0);
    set_active(SetButton, false);
    Constants::OnNextPressed = false;
}

void MainMenu::onStorePressed() {
    if (currentView == View::MODES) move(LevelsMain, 1);
    close_menu_ad();
    for (const Object* button : {&StoreButton, &LeaderBoardButton})
        if (auto* turning = button->get())
            engine().tweens().rotate_local_x(*turning, store_button_turned, 1.0f);
    currentView = View::STORE;
    move(BackButton, 0);
    set_active(SetButton, false);
    show_start_view(false);
    move(StoreScreen, 0);
    if (auto* store = StorePrefab ? StorePrefab->get_component<StoreView>() : nullptr) store->open();
}

void MainMenu::OnBackButtonPressed() {
    // The gate comes before the panel check, so a quick double press cannot close a panel and then
    // quit from the start view.
    if (!pass_input_gate()) return;
    if (close_front_panel()) return;
    switch (currentView) {
        case View::START:
            engine().quit_application();
            break;
        case View::STORE:
            if (auto* preview = player ? player->get_component<Controller3DExample1>() : nullptr)
                preview->show_equipped();
            move(BackButton, 1);
            set_active(SetButton, true);
            currentView = View::START;
            show_start_view(true);
            for (const Object* button : {&StoreButton, &LeaderBoardButton})
                if (auto* turning = button->get())
                    engine().tweens().rotate_local_x(*turning, 0.0f, 1.0f).ease(engine::Ease::OutBounce);
            move(StoreScreen, 1);
            start_routine(preview_attack());
            if (auto* overlay = WeaponLockingItem.get())
                engine().tweens().move_local_x(*overlay, StoreView::locked_item_away_x, 0.25f);
            break;
        case View::LEVELS:
            currentView = View::MODES;
            move(LevelScreen, 1);
            move(RiotLevelScreen, 1);
            move(Episode2LevelScreen, 1);
            move(LevelsMain, 0);
            break;
        case View::MODES:
            if (auto* turning = door.get()) engine().tweens().rotate_local_y(*turning, 0.0f, 1.0f);
            currentView = View::START;
            move(LevelsMain, 1);
            show_start_view(true);
            move(BackButton, 1);
            set_active(SetButton, true);
            break;
    }
}

// Back closes the panel in front of the view before it steps back through the views.
bool MainMenu::close_front_panel() {
    // One press closes one panel, the first open one in this order: with the offers opened over
    // the energy panel, the first press closes the offers and the next one the energy panel.
    if (LeaderboardView::close_open(engine())) return true;
    if (LevelUnlock::close_open(engine())) return true;
    if (mission11_view_) {
        OnMission11No();
        return true;
    }
    if (offer_view_) {
        close_offer_screen();
        return true;
    }
    if (isEnergyView) {
        OnEnergyRefillCanceled();
        return true;
    }
    if (auto* settings = SettingPanel.get(); settings && settings->active_self()) {
        CloseSetting();
        return true;
    }
    return false;
}

void MainMenu::OnEnergyPressed() {
    close_menu_ad();
    isEnergyView = true;
    if (EnergyManagerNew::Instance().CurrentEnergy() == full_energy) {
        set_text(energyFillText, "YOUR ENERGY IS CURRENTLY FULL");
        set_text(energyTime, " ");
    }
    move(Energy, 0);
}

void MainMenu::OnEnergyRefillPressed() {
    auto& meter = EnergyManagerNew::Instance();
    // RefillCost is the price show_refill_price() last worked out, so what is charged is what was
    // displayed. Too few coins or a full meter end the press with no change and the panel still
    // open.
    if (PreferenceManager::getPlayerCoins() < RefillCost || meter.EnergyPercentage() >= 1.0f) return;
    {
        const auto purchase = PreferenceManager::batch();
        meter.RefillEnergy();
        PreferenceManager::decrementPlayerCoins(RefillCost);
    }
    reloadCash();
    OnEnergyRefillCanceled();
    play(energyRefillSound);
    set_energy_bar();
}

void MainMenu::OnEnergyYes() {
    EnergyManagerNew::Instance().RefillEnergy();
    OnEnergyRefillCanceled();
    play(energyRefillSound);
    set_energy_bar();
}

void MainMenu::OnEnergyRefillCanceled() {
    move(Energy, 1);
    isEnergyView = false;
}

void MainMenu::OnWatchVideo() {
    // The video may end after this menu is gone, so the callback holds a Ref and looks the menu up
    // again instead of capturing this.
    start_routine(wait_and_show_rewarded(
        [menu = engine::Ref<MainMenu>{this}](bool completed, const std::string& advertiser) {
            if (auto* self = menu.get()) self->CompleteMethod(completed, advertiser);
        }));
}

void MainMenu::Showreward() { OnWatchVideo(); }

void MainMenu::CompleteMethod(bool completed, const std::string& advertiser) {
    log_rewarded_closed(completed, advertiser);
    // Only a completed video pays: one unit of energy, equal to the cost of one level.
    if (completed) EnergyReward();
}

void MainMenu::EnergyReward() {
    EnergyManagerNew::Instance().AddEnergy(energy_per_level);
    OnEnergyRefillCanceled();
    set_energy_bar();
}

void MainMenu::OnAdCoinsPressed() {
    close_menu_ad();
    open_offer_screen();
}

void MainMenu::OnAdCashPressed() {
    open_offer_screen();
    if (auto* screen = IAPScreen.get()) screen->object().send_message("onGetCash");
}

void MainMenu::open_offer_screen() {
    Constants::IAPEventFlowString = "IAPScreen";
    offer_view_ = true;
    move(IAPScreen, 0);
}

void MainMenu::close_offer_screen() {
    offer_view_ = false;
    move(IAPScreen, 1);
    if (auto* offers = IAPScreen ? IAPScreen->object().get_component<OfferPanel>() : nullptr) offers->reset();
}

void MainMenu::OnLevelUpContinuePressed() {
    // The rating panel waits until the level-up panel has slid out, and comes only at experience
    // levels 2 and 5 while no answer is stored.
    move(LevelUp, 1, [menu = engine::Ref<MainMenu>{this}] {
        auto* self = menu.get();
        if (self && !PreferenceManager::HasRatedUs() && rate_us_offered_at(PreferenceManager::getXP_LEVEL()))
            move(self->RateUs, 0);
    });
}

void MainMenu::ShowLevelUpScreen(int level) {
    set_text(levelUpScreenVal, std::to_string(level));
    move(LevelUp, 0);
    play(levelUpSound);
}

void MainMenu::OnMission11ButtonPressed() {
    // Progress must be past level 20: 20 is ignored, 21 opens the pop-up.
    if (PreferenceManager::riot_level_direct() <= 20) return;
    mission11_view_ = true;
    move(Level11PopUp, 0);
}

void MainMenu::OnMission11No() {
    mission11_view_ = false;
    move(Level11PopUp, 1);
}

void MainMenu::OnMission11Yes() {
    // Cleared before the back step below, or close_front_panel() would spend that step on closing
    // this pop-up and the view behind it would stay.
    mission11_view_ = false;
    move(Level11PopUp, 1);
    OnBackButtonPressed();
    Constants::SelectedGameMode = Constants::GAME_MODE::SURVIVAL;
    Constants::Selected_Level = 1;
    loadGameplayScene();
}

void MainMenu::RateUsYES() { PreferenceManager::set_HasRatedUs(true); }

void MainMenu::RateUsNO() {
    PreferenceManager::set_HasRatedUs(true);
    move(RateUs, 1);
}

// Stores no answer, unlike yes and no, so the panel can be offered again at a later level.
void MainMenu::RateUsLATER() { move(RateUs, 1); }

void MainMenu::OnLeaderboardPressed() { PlayServicesManager::ShowLeaderboard(); }

void MainMenu::OpenSetting() {
    if (auto* adverts = ads.get()) adverts->Showinterstial();
    set_active(SettingPanel, true);
}

void MainMenu::CloseSetting() { set_active(SettingPanel, false); }

void MainMenu::AdStatus(bool status) {
    engine::log::info("Ad Status = {}", status);
    // Only a true status is stored; a false one does not bring adverts back.
    if (status) PreferenceManager::set_AdsRemoved(true);
}

void MainMenu::updateCash(int c) {
    engine::log::info("Coins bought{}", c);
    reloadCash();
}

void MainMenu::reloadCash() {
    set_text(coinCurrency, std::to_string(PreferenceManager::getPlayerCoins()));
    set_text(cashCurrency, std::to_string(PreferenceManager::getPlayerCash()));
}

void MainMenu::loadGameplayScene() {
    // Keeps a repeated call during the slide or the door walk from taking energy twice. The flag
    // is never reset, so a menu object starts one level at most.
    if (level_starting_) return;
    auto& meter = EnergyManagerNew::Instance();
    if (!meter.HasEnoughEnergy(energy_per_level)) {
        OnEnergyPressed();
        return;
    }
    meter.DeductEnergy(energy_per_level);
    set_energy_bar();
    const Panel screen = screen_left_for_level();
    if (!screen) return;
    level_starting_ = true;
    move(screen, 1, [menu = engine::Ref<MainMenu>{this}] {
        if (auto* self = menu.get()) self->start_level_load();
    });
}

void MainMenu::loadGameplaySceneOnNextBtn() {
    ++Constants::Selected_Level;
    loadGameplayScene();
}

// RIOT above level 20 leaves no screen and starts no load. An escape level leaves its own
// screen like any other, or its start would be paid for and never load.
MainMenu::Panel MainMenu::screen_left_for_level() const {
    using Mode = Constants::GAME_MODE;
    const int level = Constants::Selected_Level;
    switch (Constants::SelectedGameMode) {
        case Mode::RIOT:
            // Levels up to 10 are started from the first riot screen and 11 to 20 from the second,
            // so level 10 leaves RiotLevelScreen and level 11 leaves Episode2LevelScreen.
            if (level <= 10) return RiotLevelScreen;
            if (level <= 20) return Episode2LevelScreen;
            return {};
        case Mode::SURVIVAL:
            return LevelsMain;
        case Mode::ESCAPE:
            return LevelScreen;
    }
    return {};
}

void MainMenu::start_level_load() { start_routine(level_load()); }

// The fade starts at once and the scene load follows 2 s later, which leaves time for the walk
// through the door. Current_Scene is already GAMEPLAY when load_scene() is called. RIOT goes to
// the hintMode scene; the other two modes load the office directly and are counted as played.
engine::Routine MainMenu::level_load() {
    if (auto* preview = player ? player->get_component<Controller3DExample1>() : nullptr)
        preview->togglePosition();
    if (auto* walker = player ? player->get_component<EnterExitDoor>() : nullptr)
        walker->overrideMovement = false;
    set_active(fadeEffect, true);
    co_await engine::wait_seconds(door_walk_seconds);
    Constants::isDoorOpen = false;
    enableLoadingScreen();
    Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
    if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT) {
        Constants::NumberOfHints = 0;
        engine().load_scene("hintMode");
    } else {
        ++Constants::SurvivalModePlayedTimes;
        engine().load_scene("office environment");
    }
}

void MainMenu::OnAttackStart() {
    isAttacking = true;
    UpdateAttackStateMachine();
}

void MainMenu::OnAttackEnd() {
    isAttacking = false;
    UpdateAttackStateMachine();
    if (auto* animator = playerAnim.get()) animator->set_float("AttackVal", 0.0f);
}

// The animator's Attacking parameter follows isAttacking, so both handlers set the flag first and
// then call this.
void MainMenu::UpdateAttackStateMachine() {
    auto* animator = playerAnim.get();
    if (!animator) return;
    engine::log::info("playerAnim.GetFloat('AttackVal'): {}", animator->get_float("AttackVal"));
    animator->set_bool("Attacking", isAttacking);
}

engine::Routine MainMenu::preview_attack() {
    OnAttackStart();
    co_await engine::wait_seconds(1.0);
    OnAttackEnd();
}

void MainMenu::animatemode() { set_active(ModeObj, true); }

void MainMenu::enableLoadingScreen() { set_active(LoadingScreen, true); }

void MainMenu::ItemSelected() { schedule("SelectionAnimationEnded", 0.9); }

// Splits the span into whole hours, then whole minutes of the rest, then seconds. 3605 s gives 1,
// 0 and 5 and reads "1h 0m 5s", as minutes are kept once there is an hour; 60 s reads "1m 0s" and
// zero reads "0s".
std::string MainMenu::countdown_text(std::chrono::seconds to_full) {
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(to_full);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(to_full - hours);
    const auto seconds = to_full - hours - minutes;
    if (hours.count() <= 0 && minutes.count() > 0)
        return std::to_string(minutes.count()) + "m " + std::to_string(seconds.count()) + "s";
    if (hours.count() > 0 || minutes.count() > 0)
        return std::to_string(hours.count()) + "h " + std::to_string(minutes.count()) + "m " +
               std::to_string(seconds.count()) + "s";
    return std::to_string(seconds.count()) + "s";
}

void MainMenu::show_energy_countdown() {
    auto& meter = EnergyManagerNew::Instance();
    if (meter.IsEnergyFull()) {
        set_text(energyTime, " ");
        set_text(energyTimeTopBar, " ");
        return;
    }
    const std::string countdown = countdown_text(meter.TimeSpanToMaxEnergy());
    set_text(energyTime, "YOUR ENERGY WILL BE AUTOMATICALLY FILLED IN " + countdown);
    set_text(energyTimeTopBar, "FULL IN " + countdown);
}

void MainMenu::show_refill_price() {
    auto& meter = EnergyManagerNew::Instance();
    auto* refill = energyFillButton.get();
    if (meter.IsEnergyFull()) {
        if (refill) refill->interactable = false;
        set_text(GemsRequired, "10");
        set_text(EnergyRequired, "X 10");
        return;
    }
    if (refill) refill->interactable = true;
    // The amount shown is rounded up, but the price comes from the exact amount: with totalEnergy
    // 10, 3.5 left and 10 gems per unit, 6.5 is missing, which shows X7 and costs 65, not 70.
    // OnEnergyRefillPressed() charges the RefillCost set here.
    energyRequired = meter.totalEnergy - meter.CurrentEnergy();
    set_text(EnergyRequired, "X" + std::to_string(static_cast<int>(std::ceil(energyRequired))));
    RefillCost = static_cast<int>(std::ceil(energyRequired * GemsPerEnergy));
    Constants::ENERGY_REFILL_COST = RefillCost;
    set_text(GemsRequired, std::to_string(RefillCost));
}

void MainMenu::set_energy_bar() {
    if (auto* bar = mEnergyBar.get()) bar->updateBar(EnergyManagerNew::Instance().CurrentEnergy());
}

void MainMenu::show_experience_level() {
    const int level = PreferenceManager::getXP_LEVEL();
    set_text(levelNumber, std::to_string(level));
    // The bar is full at level 10: level 4 gives 0.4, and level 12 would give 1.2 and is capped at
    // 1.
    if (auto* bar = levelBar.get())
        bar->fill_amount =
            std::min(1.0f, static_cast<float>(level) / static_cast<float>(experience_bar_levels));
}

void MainMenu::show_start_view(bool shown) {
    for (const Object* part : {&PlayButton, &VideoButton, &BottomBar, &StoreButton, &LeaderBoardButton})
        set_active(*part, shown);
}

void MainMenu::close_menu_ad() { QelPlumoHandler::Instance().CloseMenuAd(); }

void MainMenu::play(const engine::Ref<engine::AudioSource>& sound) {
    if (auto* source = sound.get()) source->play();
}

// Position 0 is where a panel shows and 1 where it waits out of view. With an empty panel done is
// dropped too, which is why loadGameplayScene() checks its screen before it marks a start as under
// way.
void MainMenu::move(const Panel& panel, int index, std::function<void()> done) {
    if (auto* mover = panel.get()) mover->MoveToPostion(index, false, 0.0f, std::move(done));
}

// Empty references are skipped here and in set_text(), so a scene need not fill every field.
void MainMenu::set_active(const Object& object, bool active) {
    if (auto* target = object.get()) target->set_active(active);
}

void MainMenu::set_text(const Label& label, std::string text) {
    if (auto* target = label.get()) target->text = std::move(text);
}

}  // namespace hg
