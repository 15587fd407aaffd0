#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "core/AnimateTweenUsingPositionArray.h"
#include "core/SharedState.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "menus/EnergyBar.h"
#include "services/bannerads.h"

namespace hg {

class LevelButtonsInitializer;

// The controller of the "Menu" scene: the start view, the road into the mode and level screens,
// the energy panel and the start of a level through the door.
class MainMenu : public engine::Component {
public:
    enum class LevelType { SERIAL = 0, RANDOM = 1, SPECIAL = 2 };
    enum class View { START = 0, STORE = 1, LEVELS = 2, MODES = 3 };
    using Panel = engine::Ref<AnimateTweenUsingPositionArray>;
    using Object = engine::Ref<engine::SceneObject>;
    using Label = engine::Ref<engine::Text>;

    Object ModeObj, fadeEffect, door, player, StorePrefab;
    Panel StoreScreen, BackButton, Energy, LevelsMain, LevelScreen, RiotLevelScreen, Episode2LevelScreen,
        RateUs, Level11PopUp, LevelUp, IAPScreen;
    Object StoreButton, PlayButton, LeaderBoardButton, BottomBar, SetButton, VideoButton;
    engine::Ref<engine::Button> energyFillButton, RewardedVideoButton;
    engine::Ref<engine::Animator> anim, playerAnim;
    engine::Ref<engine::Text3D> connectingScreenTxt;
    Label coinCurrency, cashCurrency;
    Label energyFillText, energyTime, energyTimeTopBar, energyTimeMono;
    Label levelNumber;
    Label EnergyRequired, GemsRequired;
    engine::Ref<engine::Image> levelBar;
    Label levelUpScreenVal;
    engine::Ref<engine::Text3D> levelUpScreenReward;
    Object WeaponLockingItem;
    engine::Ref<LevelButtonsInitializer> levels;
    LevelType selectedLevelType = LevelType::SERIAL;
    View currentView = View::START;
    bool isEnergyView = false;
    engine::Ref<engine::AudioSource> energyRefillSound, energyConsumedSound, levelUpSound;
    engine::Ref<EnergyBar> mEnergyBar;
    bool isAttacking = false;
    Object LoadingScreen, LoadingScreenRemoveAdPanel;
    int RefillCost = 0;
    float energyRequired = 0.0f;
    float GemsPerEnergy = 10.0f;
    Object SettingPanel;
    engine::Ref<bannerads> ads;

    static inline MainMenu*& instance = shared_state.mainMenu.instance;
    static MainMenu* Instance() { return instance; }
    static inline bool& IsTutorialAllowed = shared_state.mainMenu.IsTutorialAllowed;

    // Declared for listeners; the menu never raises them.
    static inline std::function<void()>& OnPlayPressed = shared_state.mainMenu.OnPlayPressed;
    static inline std::function<void()>& OnPlayFromStore = shared_state.mainMenu.OnPlayFromStore;
    static inline std::function<void()>& OnLevel1Pressed = shared_state.mainMenu.OnLevel1Pressed;
    static inline std::function<void()>& OnUpgradePressedEvent = shared_state.mainMenu.OnUpgradePressedEvent;
    static inline std::function<void()>& OnBackPressed = shared_state.mainMenu.OnBackPressed;

    void awake() override;
    void update() override;
    void on_destroy() override;

    void OnPlayButtonPressed();
    void onStorePressed();
    void OnBackButtonPressed();
    void OnEnergyPressed();
    void OnEnergyRefillPressed();
    void OnEnergyYes();
    void OnEnergyRefillCanceled();
    void OnWatchVideo();
    void Showreward();
    void CompleteMethod(bool completed, const std::string& advertiser);
    void EnergyReward();
    void OnAdCoinsPressed();
    void OnAdCashPressed();
    void OnLevelUpContinuePressed();
    void ShowLevelUpScreen(int level);
    void OnMission11ButtonPressed();
    void OnMission11No();
    void OnMission11Yes();
    void RateUsYES();
    void RateUsNO();
    void RateUsLATER();
    void OnLeaderboardPressed();
    void OpenSetting();
    void CloseSetting();
    void AdStatus(bool status);
    void updateCash(int c);
    void reloadCash();
    void loadGameplayScene();
    void loadGameplaySceneOnNextBtn();
    void OnAttackStart();
    void OnAttackEnd();
    void UpdateAttackStateMachine();
    void animatemode();
    void enableLoadingScreen();
    void ItemSelected();
    void SelectionAnimationEnded() {}
    void SetIgnoreInput(bool) {}
    void AddCoins() {}
    void OnMoreGamePressed() {}

    // Closes the coin and cash offer screen (its close button; back does it too).
    void close_offer_screen();
    // True from the moment a level start is paid for: further starts from this menu do nothing.
    bool level_start_under_way() const { return level_starting_; }

    // The gate shared by the view buttons: false while a press of the last 0.7 s still holds
    // it, or while a level starts; otherwise closes it for the next 0.7 s and lets this press
    // through.
    bool pass_input_gate();
    // "45m 10s", "1h 2m 3s" or "59s".
    static std::string countdown_text(std::chrono::seconds to_full);

private:
    void set_up();
    bool close_front_panel();
    void open_offer_screen();
    engine::Routine reopen_input_gate();
    engine::Routine energy_bar_refresh();
    engine::Routine level_load();
    engine::Routine preview_attack();
    Panel screen_left_for_level() const;
    void start_level_load();
    void set_energy_bar();
    void show_experience_level();
    void show_energy_countdown();
    void show_refill_price();
    void show_start_view(bool shown);
    void close_menu_ad();
    void play(const engine::Ref<engine::AudioSource>& sound);
    static void move(const Panel& panel, int index, std::function<void()> done = {});
    static void set_active(const Object& object, bool active);
    static void set_text(const Label& label, std::string text);

    bool offer_view_ = false;
    bool mission11_view_ = false;
    bool level_starting_ = false;
};

}  // namespace hg
