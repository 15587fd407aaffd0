/*
 * Runs a level's HUD from the mission screen to the result panel and on to the next scene. Leaving
 * the mission screen enables the guards and, outside survival, starts a countdown and a draining
 * time bar. The level ends in gameOver or lvlComplete, which share their closing effects, stop the
 * clock and start a camera routine that later shows the result. Delayed actions are steps
 * registered by name in awake, before anything schedules them. Buttons that leave the level resume
 * the game first, then load a scene from a routine. Much of the state sits in Constants and
 * outlasts the HUD.
 */
#include "hud/HudScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "core/AnimateTweenUsingPositionArray.h"
#include "core/Constants.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "core/SoundManager.h"
#include "enemies/AIController.h"
#include "enemies/EnemyPetrol.h"
#include "enemies/EnemySpawnManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ScreenEdges.h"
#include "engine/render/VisionCone.h"
#include "engine/ui/Image.h"
#include "engine/ui/Stick.h"
#include "engine/ui/Text.h"
#include "hud/FirstLevelLesson.h"
#include "hud/ReviveCollisionCheck.h"
#include "hud/SavePosition.h"
#include "menus/EnergyManagerNew.h"
#include "player/Bonus.h"
#include "player/CameraShake.h"
#include "player/Controller3DExample.h"
#include "player/HealthController.h"
#include "services/QelPlumoHandler.h"
#include "services/WebPages.h"
#include "services/bannerads.h"

namespace hg {

namespace {

using Mode = Constants::GAME_MODE;

constexpr double follow_me_delay = 2.0;
constexpr double music_pause_seconds = 5.0;
constexpr double movement_stop_delay = 0.5;
constexpr double lost_level_ad_delay = 0.8;
constexpr double won_level_ad_delay = 0.5;
constexpr double disable_enemies_delay = 1.0;
constexpr double result_panel_delay = 2.0;
constexpr double no_video_note_seconds = 0.5;
constexpr double blink_start_delay = 0.1;
constexpr double blink_half_period = 0.2;
constexpr int blink_count = 5;
constexpr double retag_delay = 2.5;
constexpr double heal_delay = 0.5;
constexpr double leave_wait = 1.0;
constexpr double gameplay_load_wait = 0.01;
constexpr int tick_from_seconds = 20;
// The inmate's hurt: how far the health bar swings (canvas units), how red the edges get, how
// hard the camera shakes (metres), and for how long each.
constexpr float hurt_bar_shake = 9.0f;
constexpr float hurt_bar_shake_seconds = 0.35f;
constexpr float hurt_bar_shake_rate = 70.0f;
constexpr float hurt_edge_strength = 0.45f;
constexpr float hurt_edge_seconds = 0.6f;
constexpr float hurt_camera_shake = 0.15f;
constexpr float hurt_camera_shake_seconds = 0.3f;
constexpr int last_riot_revive_level = 10;
constexpr int last_level = 20;
constexpr int last_episode1_level = 10;
constexpr float lost_time_scale = 0.2f;
constexpr float won_time_scale = 0.5f;
constexpr float lost_camera_height = 7.0f;
// In degrees: one full turn and 140 more, within lost_camera_seconds.
constexpr float lost_camera_turn = -500.0f;
constexpr float won_camera_turn = 360.0f;
constexpr float lost_camera_seconds = 1.0f;
constexpr float won_camera_seconds = 3.0f;
const glm::vec4 calm_vision_color{0.0f, 1.0f, 0.0f, 0.3f};
const char* const background_music_tag = "BackGroundMusic";
const char* const cash_bonus_tag = "CashBonus";
const char* const riot_scene = "hintMode";
const char* const escape_scene = "office environment";

void set_fill(const engine::Ref<engine::Image>& image, float fill) {
    if (auto* widget = image.get()) widget->fill_amount = fill;
}

void play(const engine::Ref<engine::AudioSource>& source) { Methods::playSound(source.get()); }

void play(SoundManager::Sound sound) {
    if (auto* sounds = SoundManager::GetInstance()) sounds->Play(sound);
}

// Minutes are not folded into hours: 125 gives "02:05" and 3725 gives "62:05".
std::string minutes_seconds(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// Both ends are included, so a range of 1 to 10 still covers level 10.
bool in_level(Mode mode, int first, int last) {
    return Constants::SelectedGameMode == mode && Constants::Selected_Level >= first &&
           Constants::Selected_Level <= last;
}

bool key_level() { return Constants::Selected_Level == 2 || Constants::Selected_Level == 3; }

// Tops up to a single key in levels 2 and 3 of whichever mode; a key already held is not added to.
void give_key_in_key_levels() {
    if (key_level() && Constants::NoOfKeys == 0) Constants::NoOfKeys = 1;
}

const char* gameplay_scene() { return Constants::SelectedGameMode == Mode::RIOT ? riot_scene : escape_scene; }

void count_game_played() {
    PreferenceManager::set_times_game_played(PreferenceManager::times_game_played() + 1);
}

// A turn about the vertical axis by more than a half turn, which a rotation tween would take
// the short way round.
void spin_about_vertical(engine::SceneObject& rig, float degrees, float seconds, std::function<void()> done) {
    // The starting rotation is kept, and each tween step applies the whole angle so far to it, so
    // rounding does not pile up from step to step.
    const glm::quat from = rig.transform().local_rotation;
    engine::Ref<engine::SceneObject> target{&rig};
    rig.engine()
        .tweens()
        .value(rig, 0.0f, degrees, seconds,
               [target, from](float angle) {
                   // The Ref is tested at each step in case the rig is gone. The turn multiplies
                   // from the left, which makes it a turn about the parent's vertical axis even
                   // when the rig itself is tilted.
                   if (target)
                       target->transform().local_rotation =
                           glm::angleAxis(glm::radians(angle), glm::vec3{0.0f, 1.0f, 0.0f}) * from;
               })
        .on_complete(std::move(done));
}

}  // namespace

void HudScript::awake() { register_steps(); }

// The strings are the only link between a step and the schedule and run_step calls elsewhere in
// the class, so both sides must be spelled alike, capitals included.
void HudScript::register_steps() {
    register_step("playfollowme", [this] { play(FollowMe); });
    register_step("ResumeBgMusic", [this] { set_music_volume(music_volume); });
    register_step("playermovementdisabled", [this] { disable_player_movement(); });
    register_step("showLevelEndWithDelay", [this] { show_level_end_ad(); });
    register_step("DisableAllEnemies", [this] {
        for (auto* guard : engine().find_all_with_tag(Constants::BRASK_TAG_ENEMY)) guard->set_active(false);
    });
    register_step("disableAdNotAvailableText", [this] {
        canClick = true;
        show(AdNotAvailableText, false);
        show(LoadingRewardScreen, false);
    });
}

void HudScript::on_enable() {
    if (Constants::SelectedGameMode == Mode::SURVIVAL) show(timepanel, false);
    if (PreferenceManager::getSuperMoveTutorial() != 1) show(SuperMove, false);
    // The event belongs to the PlayerScript class, not to one player, so it can outlast this HUD.
    // The handle is kept so that on_disable can take the listener off again; otherwise the event
    // would go on calling a HUD that is no longer there.
    game_over_listener_ = PlayerScript::OnGameOver.add([this] { gameOver(); });
    Constants::cashcollected = 0;
    Constants::lastSurvKilled = 0;
    // Despite the name, true here means that the level has not been won. The countdown ticks and
    // ends the level only while it is true, and lvlComplete sets it to false.
    Constants::isGameOver = true;
}

void HudScript::on_disable() {
    PlayerScript::OnGameOver.remove(game_over_listener_);
    game_over_listener_ = -1;
}

void HudScript::start() {
    find_ads();
    // A spawner that is already set is kept; the search by tag is only a fallback.
    if (!spawnManager)
        if (auto* holder = engine().find_with_tag(Constants::T_SPAWNMANAGER))
            spawnManager.reset(holder->get_component<EnemySpawnManager>());
    show(Loading, false);
    set_text(txtCash, std::to_string(collectedCash));
    if (auto* mission = MissionScreen.get()) mission->InAnimation();
    request_interstitial();
    // The play controls stay hidden behind the mission screen until onMissionContinuePressed shows
    // them.
    show(hudItems, false);
}

void HudScript::find_ads() { ads.reset(bannerads::find(engine(), "HudScript")); }

void HudScript::request_interstitial() {
    if (auto* entry = ads.get()) entry->Showinterstial();
}

void HudScript::update() {
    // The back key pauses only during play itself: not on the mission screen, not once the level
    // is over, and not over something that has already stopped the game.
    if (engine().input().back_pressed() && missionStarted && !levelOver && !game_stopped()) onBackPause();
    if (!timer_bar_running_) return;
    // At a rate of 1 / timeToComplete the bar empties from 1 in just that time: with 60 seconds,
    // half of it is left after 30. The last frame can overshoot below zero, hence the clamp on the
    // next line.
    i_timerBar -= engine().time().delta() * rate;
    set_fill(TimerSprite, std::max(i_timerBar, 0.0f));
    if (i_timerBar <= 0.0f) timer_bar_running_ = false;
}

// Paused, or stopped by a dialog that sets the time scale itself (the sneak purchase): a back
// pause over it would resume the game behind the dialog.
bool HudScript::game_stopped() const { return Methods::isPaused() || engine().time().time_scale() == 0.0f; }

void HudScript::setMissionDetailText(const std::string& txt) {
    set_text(missionDetail, txt);
    set_text(missionDetail1, "Night  " + std::to_string(Constants::Selected_Level));
}

void HudScript::setLevelNoOnMissionScreen(const std::string& txt) { set_text(levelNo, txt); }

void HudScript::onMissionContinuePressed() {
    EnemySpawnManager* spawner = spawnManager.get();
    if (spawner && spawner->wife && spawner->def && spawner->def->isEscapeLevel)
        schedule("playfollowme", follow_me_delay);
    missionStarted = true;
    if (auto* mission = MissionScreen.get()) mission->OutAnimation();
    show(hudItems, true);
    // Meant for a player's very first level: once riot level 2 is unlocked, replaying level 1 no
    // longer brings the hand up, even if the walking tutorial was never marked as done.
    if (in_level(Mode::RIOT, 1, 1) && PreferenceManager::getWalkMovementTutorial() != 1 &&
        PreferenceManager::getRiotLevel() == 1)
        show(handAnimTutorial1, true);
    if (spawner) {
        spawner->EnableEnemies();
        spawner->survival_mode_started = true;
    } else {
        engine::log::warn("HudScript: no spawner; the guards stay switched off");
    }
    if (auto* props = PropPositions.get())
        if (auto* collider = props->get_component<engine::Collider>()) collider->set_enabled(true);
    // Survival leaves here, before the bar and the countdown start, and so has no time limit.
    if (Constants::SelectedGameMode == Mode::SURVIVAL) return;
    // A time of zero or less would make the division meaningless; the bar then drains in one
    // second.
    rate = timeToComplete > 0 ? 1.0f / static_cast<float>(timeToComplete) : 1.0f;
    i_timerBar = 1.0f;
    timer_bar_running_ = true;
    countdown_ = start_routine(countdown());
}

// Shows the counter, lowers it, then waits, so during each wait the counter is one below the text.
// From 60 the texts run from 01:00 to 00:00, and the level is lost one second after 00:00 appears.
// onTimePicked adds to the same counter during a wait, and the next turn of the loop shows the new
// value.
engine::Routine HudScript::countdown() {
    TimeToComplete_Timer = timeToComplete;
    while (TimeToComplete_Timer >= 0) {
        set_text(timerText, minutes_seconds(TimeToComplete_Timer));
        --TimeToComplete_Timer;
        // Tested after the counter is lowered, so the first tick sounds as the text shows 00:21.
        if (TimeToComplete_Timer <= tick_from_seconds && Constants::isGameOver)
            play(SoundManager::Sound::TickTickSound);
        co_await engine::wait_seconds(1);
    }
    if (Constants::isGameOver) gameOver();
}

void HudScript::onCashPicked(int val) {
    // The reward was paid as the level ended, cash left lying included; what the inmate walks
    // over afterwards was counted then or comes too late to be paid.
    if (levelOver) return;
    // There are two tallies: collectedCash feeds the text and is what pay_level_reward pays out,
    // while Constants::cashcollected is a global that on_enable sets back to zero.
    collectedCash += val;
    Constants::cashcollected += val;
    set_text(txtCash, std::to_string(collectedCash));
}

void HudScript::onHealthPicked(int val) {
    engine::SceneObject* inmate = engine().find_with_tag(Constants::BRASK_TAG_PLAYER);
    auto* health = inmate ? inmate->get_component<HealthController>() : nullptr;
    if (!health) {
        engine::log::warn("HudScript: no player health for a health pick-up");
        return;
    }
    // Health of exactly 0 stays as it is, so a pick-up cannot raise an inmate who is already down.
    // A full one gains nothing either.
    if (health->health != 0.0f && health->health < health->TotalHealth())
        health->health += static_cast<float>(val);
    if (health->TotalHealth() > 0.0f) set_fill(healthBar, health->health / health->TotalHealth());
}

void HudScript::onTimePicked(int val) {
    TimeToComplete_Timer += val;
    // A counter at zero or below keeps the old rate instead of being divided by.
    if (TimeToComplete_Timer > 0) rate = 1.0f / static_cast<float>(TimeToComplete_Timer);
}

void HudScript::onPlayerHit(float health, float MaxHealth) {
    if (MaxHealth > 0.0f) set_fill(healthBar, health / MaxHealth);
    show_hurt();
    // A hit the inmate survives goes no further than the display, and neither does any hit while
    // IsRevived is set.
    if (health > 0.0f || Constants::IsRevived) return;
    gameOver();
    // gameOver does not record the survival score, so the paths that end a survival run do it
    // themselves, here and in OnReviveNo.
    if (Constants::SelectedGameMode == Mode::SURVIVAL) update_survival_best_run();
}

// Every hit shows at once, in real time so a hit that pauses the game still settles: the health
// bar shakes, the view's edges redden and the camera shakes.
void HudScript::show_hurt() {
    // A hit that lands during an earlier shake ends that one first; otherwise two routines would
    // write the bar's position in the same frame.
    stop_routine(health_bar_shake_);
    health_bar_shake_ = start_routine(shake_health_bar());
    redden_edges();
    engine::SceneObject* rig = engine().find_with_tag(Constants::TAGS::T_CAMERA_HOLDER);
    if (auto* shake = rig ? rig->get_component<CameraShake>() : nullptr)
        shake->shake(hurt_camera_shake, hurt_camera_shake_seconds);
}

void HudScript::redden_edges() {
    engine::ScreenEdges* edges = hurtEdges.get();
    if (!edges) return;
    engine::Ref<engine::ScreenEdges> shown{edges};
    // An earlier fade on the same object is cancelled, or the two would fight over the alpha. A
    // new hit therefore starts again from full strength.
    engine().tweens().cancel(edges->object());
    engine()
        .tweens()
        .value(edges->object(), hurt_edge_strength, 0.0f, hurt_edge_seconds,
               [shown](float strength) {
                   if (auto* glow = shown.get()) glow->color.a = strength;
               })
        .ease(engine::Ease::InQuad)
        .use_real_time();
}

engine::Routine HudScript::shake_health_bar() {
    engine::SceneObject* bar = HealthBar.get();
    if (!bar) co_return;
    // The resting place is read only once, before the first shake. A later hit can stop a shake
    // midway with the bar off its place, and taking that position as the rest would let the bar
    // wander a little further with every hit.
    if (!health_bar_rest_) health_bar_rest_ = bar->transform().local_position;
    const glm::vec3 rest = *health_bar_rest_;
    for (float left = hurt_bar_shake_seconds; left > 0.0f; left -= engine().time().unscaled_delta()) {
        // The swing shrinks in step with the time left: 9 units at the start, 4.5 when half of the
        // 0.35 seconds remain, and close to 0 at the end.
        const float swing = hurt_bar_shake * left / hurt_bar_shake_seconds;
        const auto t = static_cast<float>(engine().time().real_time());
        bar->transform().local_position =
            rest + glm::vec3{swing * std::sin(t * hurt_bar_shake_rate), 0.0f, 0.0f};
        co_await engine::next_frame();
    }
    // The last frame of the loop still leaves a small offset, which this removes.
    bar->transform().local_position = rest;
}

void HudScript::update_survival_best_run() {
    // Stored first, because the comparison below reads it back. With a best of 12, a run of 15
    // becomes the new best, while one of 12 or fewer changes only the last run.
    PreferenceManager::setSurvLast(Constants::lastSurvKilled);
    if (PreferenceManager::getSurvivalMax() < PreferenceManager::getSurvLast())
        PreferenceManager::setSurvivalMax(PreferenceManager::getSurvLast());
}

void HudScript::enableReviveScreen() {
    show(reviveScreen, true);
    show(hudItems, false);
}

void HudScript::OnRewardedVideoButton() {
    // False while the note about a missing video is up, so repeated clicks do not start more note
    // routines. The step that hides the note sets it to true again.
    if (!canClick) return;
    if (rewarded_video_ready(engine())) {
        start_video(true);
        show(LoadingRewardScreen, false);
        return;
    }
    canClick = false;
    show(AdNotAvailableText, true);
    start_routine(note_no_video());
}

// The revive screen shows over a paused game, so the note's time is real time.
engine::Routine HudScript::note_no_video() {
    co_await engine::wait_real_seconds(no_video_note_seconds);
    run_step("disableAdNotAvailableText");
}

void HudScript::OnClickReward() { start_video(false); }
void HudScript::Showreward1() { start_video(false); }
void HudScript::Showreward2() { start_video(true); }

void HudScript::start_video(bool second_handler) {
    // The video can finish after this HUD is gone. The callback therefore holds a Ref and does
    // nothing once it is empty.
    engine::Ref<HudScript> self{this};
    start_routine(
        wait_and_show_rewarded([self, second_handler](bool completed, const std::string& advertiser) {
            if (!self) return;
            if (second_handler)
                self->CompleteMethod1(completed, advertiser);
            else
                self->CompleteMethod(completed, advertiser);
        }));
}

void HudScript::CompleteMethod(bool completed, const std::string& advertiser) {
    log_rewarded_closed(completed, advertiser);
    // A video broken off early changes nothing: the revive screen stays up, and the player can
    // still try again or decline.
    if (completed) OnReviveYes();
}

void HudScript::CompleteMethod1(bool completed, const std::string& advertiser) {
    CompleteMethod(completed, advertiser);
}

void HudScript::OnReviveNo() {
    show(reviveScreen, false);
    engine::SceneObject* inmate = engine().find_with_tag(Constants::BRASK_TAG_PLAYER);
    if (auto* health = inmate ? inmate->get_component<HealthController>() : nullptr)
        health->ReviveNo();
    else
        engine::log::warn("HudScript: no player health to decline the revive");
    if (Constants::SelectedGameMode == Mode::SURVIVAL) update_survival_best_run();
}

void HudScript::OnReviveYes() {
    show(hudItems, true);
    show(reviveScreen, false);
    // Riot levels 1 to 10 put the guards back and move the inmate to the revive point, and
    // survival leaves the revival to the spawner. In escape levels and later riot levels he
    // carries on where he fell.
    if (in_level(Mode::RIOT, 1, last_riot_revive_level)) {
        respawn_riot_guards();
        if (auto* stick = joystick.get()) stick->reset();
        move_player_to_revive_point();
    } else if (Constants::SelectedGameMode == Mode::SURVIVAL) {
        if (auto* spawner = spawnManager.get()) spawner->OnReviveYesPressed();
    }
    // The two routines started below wait in game time, so they would make no progress while the
    // game stayed paused.
    Methods::resumeGame();
    // Found by its tag now and remembered, because restore_player puts the tag back on this very
    // object 2.5 seconds later and so cannot rely on the tag to find it.
    Newplayer.reset(engine().find_with_tag(Constants::BRASK_TAG_PLAYER));
    start_routine(blink_player());
    start_routine(restore_player());
}

void HudScript::respawn_riot_guards() {
    for (auto* guard : engine().find_all_with_tag(Constants::BRASK_TAG_ENEMY)) {
        // Each guard is off while its place and flags are put back and comes on again last, so it
        // does not act on a half-reset state.
        guard->set_active(false);
        if (auto* pose = guard->get_component<SavePosition>()) pose->reSpawn();
        if (auto* ai = guard->get_component<AIController>()) {
            // Normal enemies keep their chase flag through a revive; only the others forget the
            // inmate.
            if (!ai->isNormalEnemy) ai->isNeedToChase = false;
            ai->isAttacking = false;
            if (auto* sight = ai->lineofsight.get())
                if (auto* cone = sight->get_component<engine::VisionCone>()) cone->color = calm_vision_color;
        }
        if (auto* patrol = guard->get_component<EnemyPetrol>()) patrol->CollideToPlayer = false;
        if (auto* anim = guard->get_component<engine::Animator>()) anim->set_bool("SneakMode", false);
        guard->set_active(true);
    }
}

void HudScript::move_player_to_revive_point() {
    auto* point = engine().find_object_of_type<ReviveCollisionCheck>(true);
    engine::SceneObject* inmate = engine().find_with_tag(Constants::BRASK_TAG_PLAYER);
    // Both are needed, and the check comes before anything is moved, so the inmate never gets a
    // new position without the matching rotation.
    if (!point || !inmate) {
        engine::log::warn("HudScript: no revive point or player; the player stays where he fell");
        return;
    }
    inmate->transform().set_position(point->position);
    inmate->transform().set_rotation(point->rotation);
}

// After 0.1 seconds come five rounds of 0.2 seconds hidden and 0.2 shown, about 2.1 seconds in
// all, so the blinking is over before restore_player sets the tag at 2.5. Each round ends with the
// body shown, so he is left visible.
engine::Routine HudScript::blink_player() {
    co_await engine::wait_seconds(blink_start_delay);
    for (int blink = 0; blink < blink_count; ++blink) {
        show(playerBodyMesh, false);
        show(PlayerWeaponInHand, false);
        co_await engine::wait_seconds(blink_half_period);
        show(playerBodyMesh, true);
        show(PlayerWeaponInHand, true);
        co_await engine::wait_seconds(blink_half_period);
    }
}

engine::Routine HudScript::restore_player() {
    co_await engine::wait_seconds(retag_delay);
    if (auto* inmate = Newplayer.get()) inmate->set_tag(Constants::BRASK_TAG_PLAYER);
    co_await engine::wait_seconds(heal_delay);
    // Fetched again after the second wait, as the inmate may have gone in between. The health
    // arrives 2.5 + 0.5 = 3 seconds after the revive.
    if (auto* inmate = Newplayer.get())
        if (auto* health = inmate->get_component<HealthController>()) health->health = revived_health;
    play(SoundManager::Sound::RevivePlayerSound);
    set_fill(healthBar, 1.0f);
    if (Constants::SelectedGameMode == Mode::RIOT) show(guidingArrow, true);
}

void HudScript::set_music_volume(float volume) {
    engine::SceneObject* music = engine().find_with_tag(background_music_tag);
    if (auto* source = music ? music->get_component<engine::AudioSource>() : nullptr) source->volume = volume;
}

void HudScript::end_level_effects(engine::AudioSource* jingle) {
    set_music_volume(0.0f);
    Methods::playSound(jingle);
    // The music is only muted, not stopped, so bringing it back takes no more than restoring its
    // volume.
    schedule("ResumeBgMusic", music_pause_seconds);
    schedule("playermovementdisabled", movement_stop_delay);
}

void HudScript::gameOver() {
    give_key_in_key_levels();
    // The level can be lost while the game is paused or slowed. lost_level_sequence waits in game
    // time, so its result panel would not appear until the game ran again.
    Methods::resumeGame();
    engine().time().set_time_scale(1.0f);
    end_level_effects(playerLoose.get());
    schedule("showLevelEndWithDelay", lost_level_ad_delay);
    stop_guards_for_lost_level();
    // From here on the back key no longer pauses and picked-up cash no longer counts.
    levelOver = true;
    Constants::isGameOver = true;
    show(hudItems, false);
    stop_countdown();
    start_routine(lost_level_sequence());
}

// Whatever ended the level, the clock stops with it: it must not end the level a second time,
// nor run on behind the result panel.
void HudScript::stop_countdown() {
    stop_routine(countdown_);
    timer_bar_running_ = false;
}

void HudScript::stop_guards_for_lost_level() {
    for (auto* guard : engine().find_all_with_tag(Constants::BRASK_TAG_ENEMY)) {
        auto* ai = guard->get_component<AIController>();
        // Objects with the enemy tag but no AIController are passed over.
        if (!ai) continue;
        ai->hudOverride = true;
        ai->MoveToDefaultLocation();
        ai->OnAttackEnd();
    }
}

engine::Routine HudScript::lost_level_sequence() {
    if (auto* rig = cameraEffect2.get()) {
        // Once detached, the rig no longer follows whatever carried it, and its local height below
        // is a height in the world.
        rig->set_parent(nullptr);
        // The tweens and the wait below run in game time. At a scale of 0.2 the one-second rise
        // takes about 5 real seconds; its end restores normal speed, and the remaining second of
        // the delay brings the panel after about 6. Without a rig there is no slow motion, and the
        // panel comes after 2.
        engine().time().set_time_scale(lost_time_scale);
        rig->set_active(true);
        // The callback takes the engine's clock instead of this HUD, so it does not depend on the
        // HUD still being there when the tween ends.
        engine::Time* time = &engine().time();
        engine().tweens().move_local_y(*rig, lost_camera_height, lost_camera_seconds).on_complete([time] {
            time->set_time_scale(1.0f);
        });
        spin_about_vertical(*rig, lost_camera_turn, lost_camera_seconds, {});
    }
    co_await engine::wait_seconds(result_panel_delay);
    show(levelFailComplete, true);
}

void HudScript::disable_player_movement() {
    engine::SceneObject* inmate = engine().find_with_tag(Constants::BRASK_TAG_PLAYER);
    if (!inmate) return;
    if (auto* shape = inmate->get_component<engine::CharacterController>()) shape->set_enabled(false);
    if (auto* controller = inmate->get_component<Controller3DExample>()) controller->set_enabled(false);
    if (auto* anim = inmate->get_component<engine::Animator>()) anim->set_float("Translate", 0.0f);
    // The search also returns the inmate's own body, which is left as it is; the child bodies
    // become kinematic and stop answering to forces.
    for (auto* body : inmate->get_components_in_children<engine::Rigidbody>(true))
        if (&body->object() != inmate) body->is_kinematic = true;
}

void HudScript::show_level_end_ad() {
    auto& handler = QelPlumoHandler::Instance();
    handler.ShowLevelEndAd();
    handler.ShowCrossPromotionOnNoInventory(Constants::Selected_Level);
}

void HudScript::lvlComplete(bool /*isescapelevel*/) {
    if (Constants::Selected_Level == 1)
        if (auto* lesson = engine().find_object_of_type<FirstLevelLesson>())
            lesson->enableLevelCompleteEnemy();
    schedule("DisableAllEnemies", disable_enemies_delay);
    end_level_effects(playerWin.get());
    // Paid now and not with the panel two seconds later, so a player who leaves during the camera
    // turn still has his reward.
    pay_level_reward();
    levelOver = true;
    Constants::isGameOver = false;
    show(hudItems, false);
    stop_countdown();
    start_routine(won_level_sequence());
}

void HudScript::collect_cash_left_lying() {
    // The bonuses are counted but left where they lie, so the inmate can still walk into them
    // afterwards.
    for (auto* lying : engine().find_all_with_tag(cash_bonus_tag)) {
        if (auto* bonus = lying->get_component<Bonus>())
            collectedCash += bonus->value;
        else
            engine::log::warn("HudScript: {} is tagged \"{}\" but carries no bonus; skipped", lying->name(),
                              cash_bonus_tag);
    }
}

void HudScript::pay_level_reward() {
    // Has to come first, as both the cash and the experience below are worked out from the
    // completed sum.
    collect_cash_left_lying();
    // Kept together: a reward saved without its unlock would be paid again by a replay.
    const auto reward = PreferenceManager::batch();
    PreferenceManager::incrementPlayerCash(collectedCash);
    // Whole-number division: 57 cash gives 5 points, and fewer than 10 gives none.
    PreferenceManager::add_xp(collectedCash / 10);
    // Follows add_xp so that the level it reads can already reflect the points just paid.
    pay_level_up_coins();
    const int level = Constants::Selected_Level;
    // Only a win in the furthest level reached unlocks another: with level 4 reached, winning 4
    // stores 5, while replaying 3 changes nothing. Riot levels follow the same rule below.
    if (Constants::SelectedGameMode == Mode::ESCAPE && PreferenceManager::getEscapeLevel() == level)
        PreferenceManager::setEscapeLevel(level + 1);
    if (Constants::SelectedGameMode != Mode::RIOT) return;
    if (PreferenceManager::getRiotLevel() == level) PreferenceManager::setRiotLevel(level + 1);
    if (level > last_episode1_level)
        PreferenceManager::set_episode2_level(PreferenceManager::episode2_level() + 1);
}

// Paid with the reward, shown with the result: a level-up's coins must not hang on the panel.
void HudScript::pay_level_up_coins() {
    // Cleared on each win, so won_level_sequence shows the level-up panel only if this win earned
    // one.
    level_up_shown_ = 0;
    const int xp_level = PreferenceManager::getXP_LEVEL();
    // Constants::level is the level last accounted for, and 0 there pays nothing. Going from 3 to
    // 4 pays 4 coins and stores 4, so the next win at level 4 pays no more.
    if (Constants::level == 0 || Constants::level >= xp_level) return;
    PreferenceManager::incrementPlayerCoins(xp_level);
    level_up_shown_ = xp_level;
    Constants::level = xp_level;
}

engine::Routine HudScript::won_level_sequence() {
    if (auto* rig = cameraEffect.get()) {
        engine::SceneObject* inmate = engine().find_with_tag(Constants::BRASK_TAG_PLAYER);
        auto* controller = inmate ? inmate->get_component<Controller3DExample>() : nullptr;
        // In sneak mode the controller's OnSneakMode is called in place of the slow motion set
        // here.
        if (Constants::isSneakMode == 1 && controller)
            controller->OnSneakMode();
        else
            engine().time().set_time_scale(won_time_scale);
        rig->set_active(true);
        engine::Time* time = &engine().time();
        // At half speed the three-second turn lasts about 6 real seconds, while the panel below
        // comes after about 4. The result therefore appears with the camera still turning and time
        // still slowed.
        spin_about_vertical(*rig, won_camera_turn, won_camera_seconds,
                            [time] { time->set_time_scale(1.0f); });
    }
    co_await engine::wait_seconds(result_panel_delay);
    if (level_up_shown_ != 0) ShowLevelUpScreen(level_up_shown_);
    const int escape_reached = PreferenceManager::getEscapeLevel();
    // Only the escape level reached is looked at, not the mode just played, so a riot win can
    // bring up the rating panel too.
    if (!PreferenceManager::HasRatedUs() && (escape_reached == 5 || escape_reached == 8))
        if (auto* panel = RateUs.get()) panel->InAnimation();
    show(levelFailComplete, true);
    schedule("showLevelEndWithDelay", won_level_ad_delay);
}

void HudScript::ShowLevelUpScreen(int level) {
    set_text(levelUpScreenVal, std::to_string(level));
    set_text(LevelUpCoinText, "+ " + std::to_string(level) + " coins");
    if (auto* panel = LevelUp.get()) panel->InAnimation();
    set_music_volume(0.0f);
    play(levelUpSound);
    schedule("ResumeBgMusic", music_pause_seconds);
}

void HudScript::OnLevelUpContinuePressed() {
    if (auto* panel = LevelUp.get()) panel->OutAnimation();
}

void HudScript::RateUsYES() {
    PreferenceManager::set_HasRatedUs(true);
    open_web_page(engine(), rating_page_url());
}

void HudScript::RateUsNO() {
    // A refusal is stored as if the player had rated, which keeps won_level_sequence from asking
    // again. Choosing later stores nothing and leaves the question open.
    PreferenceManager::set_HasRatedUs(true);
    RateUsLATER();
}

void HudScript::RateUsLATER() {
    if (auto* panel = RateUs.get()) panel->OutAnimation();
}

void HudScript::showAd() {
    request_interstitial();
    Constants::IsFromCinematics = false;
}

void HudScript::OnPausePressed() {
    request_interstitial();
    show(hudItems, false);
    show(pausePanel, true);
    Methods::pauseGame();
}

void HudScript::onBackPause() {
    Methods::pauseGame();
    show(hudItems, false);
    // Remembers whether the buttons were showing, so that resuming brings back only what this
    // pause hid. OnPausePressed does not touch them.
    fire_buttons_hidden_by_pause_ = fireButtons && fireButtons->active_self();
    show(fireButtons, false);
    show(pausePanel, true);
}

void HudScript::OnResumePressed() {
    show(hudItems, true);
    if (fire_buttons_hidden_by_pause_) show(fireButtons, true);
    // Cleared after use, or a later pause through OnPausePressed would end with buttons shown on
    // account of this earlier one.
    fire_buttons_hidden_by_pause_ = false;
    show(pausePanel, false);
    if (auto* panel = EquipPanel.get()) panel->object().set_active(false);
    Methods::resumeGame();
}

void HudScript::onDown() { Constants::onDownPointer = true; }
void HudScript::onUp() { Constants::onDownPointer = false; }

void HudScript::leave_level() {
    Constants::isSupermoveEnabled = true;
    play(SoundManager::Sound::ButtonPressedSound);
    // Leaving can come before the five-second ResumeBgMusic step has run, so the volume is
    // restored here as well.
    set_music_volume(music_volume);
    // Must happen here, as the menu and retry routines started next wait one second of game time
    // and would not reach their scene load while the game was paused.
    Methods::resumeGame();
    request_interstitial();
    show(Loading, true);
}

void HudScript::OnMenuPressed() {
    Constants::SelectedGameMode = Mode::ESCAPE;
    leave_level();
    start_routine(menu_routine());
}

void HudScript::onNextPressed() {
    // The result panel can be used while the winning camera turn still holds time at half speed.
    engine().time().set_time_scale(1.0f);
    leave_level();
    start_routine(next_routine());
}

void HudScript::onRetryPressed() {
    Constants::isDoorOpen = false;
    // The key count lives in Constants and carries over into the reloaded scene, so a key used up
    // in the failed attempt is replaced here.
    give_key_in_key_levels();
    leave_level();
    start_routine(retry_routine());
}

bool HudScript::leave_for_promo_menu() {
    if (!Constants::retryWithPromoTank) return false;
    // The request is used up before the scene changes, so it diverts the player to the menu once.
    // Returning true tells the calling routine that the scene is already chosen and it must stop.
    Constants::retryWithPromoTank = false;
    Constants::hasPlayedWithPromo = true;
    engine().load_scene(Constants::SceneName::Menu);
    return true;
}

bool HudScript::pay_energy_for_level() {
    auto& energy = EnergyManagerNew::Instance();
    // Checked before anything is deducted, so false means that no energy was spent; both callers
    // then load the menu.
    if (!energy.HasEnoughEnergy(1)) return false;
    energy.DeductEnergy(1);
    return true;
}

engine::Routine HudScript::menu_routine() {
    co_await engine::wait_seconds(leave_wait);
    co_await engine::next_physics_step();
    // The promo detour ends the routine here, before the game is counted as played.
    if (leave_for_promo_menu()) co_return;
    engine().load_scene(Constants::SceneName::Menu);
    count_game_played();
}

engine::Routine HudScript::next_routine() {
    co_await engine::next_frame();
    co_await engine::next_physics_step();
    Constants::OnNextPressed = true;
    // After the last level there is nothing to move on to: the level number stays, no energy is
    // spent and the menu opens.
    if (Constants::Selected_Level >= last_level) {
        engine().load_scene(Constants::SceneName::Menu);
        count_game_played();
        co_return;
    }
    // Raised before the energy is checked, so a player without energy arrives in the menu with the
    // next level already selected.
    ++Constants::Selected_Level;
    if (pay_energy_for_level())
        co_await load_gameplay_scene();
    else
        engine().load_scene(Constants::SceneName::Menu);
}

engine::Routine HudScript::load_gameplay_scene() {
    co_await engine::wait_seconds(gameplay_load_wait);
    Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
    // These values outlast the scene, so without the reset the next level would begin with the
    // kills, hints and open door of the one before.
    Constants::NumberOfEnemyKilled = 0;
    Constants::NumberOfHints = 0;
    Constants::isDoorOpen = false;
    engine().load_scene(gameplay_scene());
}

engine::Routine HudScript::retry_routine() {
    co_await engine::wait_seconds(leave_wait);
    co_await engine::next_physics_step();
    if (leave_for_promo_menu()) co_return;
    // A retry costs one energy, the same as moving on to the next level.
    if (!pay_energy_for_level()) {
        engine().load_scene(Constants::SceneName::Menu);
        co_return;
    }
    if (Constants::SelectedGameMode == Mode::RIOT) Constants::NumberOfHints = 0;
    engine().load_scene(gameplay_scene());
}

}  // namespace hg
