/*
 * Ties a level's gameplay to its screens. Gameplay code reports through the LevelHud overrides,
 * button presses arrive at the public handlers, and the private helpers and routines carry out
 * what follows. Both sides meet in the state kept here: the flags for a started and a finished
 * level, the countdown values and the handles of running routines. The initialisers describe a
 * level that has neither started nor ended, so a change to one of them changes how a new level
 * begins.
 */
#pragma once

#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "core/SharedState.h"
#include "engine/SceneObject.h"
#include "player/LevelHud.h"
#include "player/PlayerScript.h"

namespace hg::engine {
// Names alone are enough here because the members hold these types through Ref. A source file that
// reaches into one of them needs its full header.
class Animator;
class AudioSource;
class Image;
class ScreenEdges;
class Stick;
class Text;
}  // namespace hg::engine

namespace hg {

class AnimateTweenUsingPositionArray;
class EnemySpawnManager;
class bannerads;

// Runs a gameplay level from its mission screen to its result panel: the mission start, the
// countdown, pick-ups, the revive offer, the won and lost sequences with their reward, pause,
// and leaving for the menu, the next level or a retry. Every widget below is set by content;
// one left unset is skipped.
class HudScript : public LevelHud {
public:
    static constexpr float music_volume = 0.69f;
    static constexpr float revived_health = 70.0f;
    // A reference to the event in shared_state, not an event of its own. Its listeners are
    // therefore not tied to the life of one HudScript, and code that raises or listens through
    // either name uses the same event.
    static inline PlainEvent& OnRefillBtnPressed = shared_state.HudScript_OnRefillBtnPressed;

    // Refs start empty until content fills them, so test get() for null before each use, as the
    // result screens do with theirs.
    engine::Ref<engine::Text> LevelUpCoinText;
    engine::Ref<bannerads> ads;
    // Separate from levelOver, because two flags are needed to tell three phases apart: before the
    // start both are false, in play only this one is true, and after the end levelOver is true.
    bool missionStarted = false;
    engine::Ref<engine::SceneObject> PropPositions;
    engine::Ref<engine::AudioSource> FollowMe;
    engine::Ref<engine::SceneObject> cameraEffect;
    engine::Ref<engine::SceneObject> cameraEffect2;
    engine::Ref<engine::Image> TimerSprite;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::AudioSource> playerWin, playerLoose;
    engine::Ref<engine::AudioSource> BGMusic;
    engine::Ref<engine::SceneObject> KickButton, SpecailSneakButton;
    engine::Ref<engine::SceneObject> SuperMove;
    engine::Ref<engine::Image> healthBar;
    // Reddens while the inmate is hurt.
    engine::Ref<engine::ScreenEdges> hurtEdges;
    engine::Ref<engine::SceneObject> timepanel;
    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::Animator> playerAnim;
    engine::Ref<engine::Text> txtEnemyCount, txtLvl, txtEscapeCount;
    engine::Ref<engine::Text> missionDetail;
    engine::Ref<engine::Text> levelNo;
    engine::Ref<engine::Text> missionDetail1;
    engine::Ref<engine::SceneObject> HealthBar, PowerBar;
    engine::Ref<engine::SceneObject> levelFailComplete;
    engine::Ref<engine::SceneObject> hudItems;
    engine::Ref<engine::SceneObject> gameItems;
    engine::Ref<engine::SceneObject> SneakButton;
    engine::Ref<engine::SceneObject> pausePanel;
    float currentPower = 0.0f;
    engine::Ref<engine::AudioSource> plusBtnSound;
    engine::Ref<EnemySpawnManager> spawnManager;
    // Held by their tween component and not as scene objects. Switching one on or off goes through
    // its object(), as LevelWinFail does with its buttons.
    engine::Ref<AnimateTweenUsingPositionArray> RateUs, LevelUp, MissionScreen, EquipPanel;
    engine::Ref<engine::Text> levelUpScreenVal;
    engine::Ref<engine::AudioSource> levelUpSound;
    bool levelOver = false;
    engine::Ref<engine::SceneObject> MenuBtn, MenuBtnFail, PauseMenuBtn;
    engine::Ref<engine::SceneObject> handAnimTutorial1;
    engine::Ref<engine::SceneObject> handAnimTutorial3, handAnimTutorial6, HitPunch_Tutorial;
    engine::Ref<engine::SceneObject> playerBodyMesh, PlayerWeaponInHand;
    engine::Ref<engine::SceneObject> reviveScreen;
    engine::Ref<engine::SceneObject> guidingArrow;
    engine::Ref<engine::SceneObject> Loading;
    engine::Ref<engine::SceneObject> LoadingAdPanel;
    engine::Ref<engine::SceneObject> LoadingRewardScreen;
    engine::Ref<engine::SceneObject> fireButtons;
    bool canClick = true;
    float ClickWait = 1.0f;
    engine::Ref<engine::SceneObject> AdNotAvailableText;
    engine::Ref<engine::SceneObject> Newplayer;
    int TimeToComplete_Timer = 0;
    float rate = 0.0f;
    float i_timerBar = 1.0f;
    // The movement stick the player controller reads; reset on a revive.
    engine::Ref<engine::Stick> joystick;

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void start() override;
    void update() override;

    // Called by the spawner, the bonuses, the player's health and the kill counter.
    void setMissionDetailText(const std::string& txt) override;
    void setLevelNoOnMissionScreen(const std::string& txt) override;
    void onCashPicked(int val) override;
    void onHealthPicked(int val) override;
    void onTimePicked(int val) override;
    // Health arrives together with its maximum, so the two can be read as a share without a stored
    // maximum: 35 of 70 is half.
    void onPlayerHit(float health, float MaxHealth) override;
    void enableReviveScreen() override;
    void gameOver() override;
    void lvlComplete(bool isescapelevel) override;
    // Not marked override, unlike the reports above it, so a caller needs a HudScript here and not
    // just a LevelHud.
    void ShowLevelUpScreen(int level);
    // Sets the flag and nothing else: no sequence starts and no widget changes. There is no
    // matching call to clear it. Code that knows the HUD only as a LevelHud can read the flag
    // through getLevelOver but has no setter there.
    void setLevelOver() { levelOver = true; }
    bool getLevelOver() const override { return levelOver; }

    // Buttons.
    void onMissionContinuePressed();
    void OnPausePressed();
    void OnResumePressed();
    void onBackPause();
    void OnMenuPressed();
    void onNextPressed();
    void onRetryPressed();
    void OnRewardedVideoButton();
    void OnClickReward();
    void Showreward1();
    void Showreward2();
    void OnReviveNo();
    void OnReviveYes();
    void OnLevelUpContinuePressed();
    void RateUsYES();
    void RateUsNO();
    void RateUsLATER();
    void onDown();
    void onUp();
    void showAd();

    // The two rewarded-video handlers.
    void CompleteMethod(bool completed, const std::string& advertiser);
    void CompleteMethod1(bool completed, const std::string& advertiser);

private:
    void register_steps();
    void find_ads();
    void request_interstitial();
    // Both completion handlers take the same arguments, so one starter can serve either; the flag
    // says whether the second one is wanted.
    void start_video(bool second_handler);
    void update_survival_best_run();
    void show_hurt();
    void redden_edges();
    engine::Routine shake_health_bar();
    void set_music_volume(float volume);
    void end_level_effects(engine::AudioSource* jingle);
    void stop_guards_for_lost_level();
    void stop_countdown();
    bool game_stopped() const;
    void respawn_riot_guards();
    void move_player_to_revive_point();
    void collect_cash_left_lying();
    void pay_level_reward();
    void pay_level_up_coins();
    void disable_player_movement();
    void show_level_end_ad();
    void leave_level();
    bool leave_for_promo_menu();
    bool pay_energy_for_level();

    // These return a Routine and not a finished result. Code that starts one should not count on
    // its effects being in place on the next line.
    engine::Routine countdown();
    engine::Routine lost_level_sequence();
    engine::Routine won_level_sequence();
    engine::Routine blink_player();
    engine::Routine restore_player();
    engine::Routine note_no_video();
    engine::Routine menu_routine();
    engine::Routine next_routine();
    engine::Routine retry_routine();
    engine::Routine load_gameplay_scene();

    // Kept as a member so that a countdown started in one call can still be reached from another,
    // such as stop_countdown.
    engine::RoutineHandle countdown_;
    // Belongs with the rest position below, which is optional because the origin is a valid place
    // for a bar: an empty value means none was recorded, which a zero vector could not say.
    engine::RoutineHandle health_bar_shake_;
    // Where the health bar rests between shakes.
    std::optional<glm::vec3> health_bar_rest_;
    bool timer_bar_running_ = false;
    // Has to outlive a single call, since pausing and resuming arrive as separate button presses.
    bool fire_buttons_hidden_by_pause_ = false;
    // The experience level the won level reached, paid already, for the result to show; 0: none.
    int level_up_shown_ = 0;
    // Starts at -1, before any listener number has been stored.
    int game_over_listener_ = -1;
};

}  // namespace hg
