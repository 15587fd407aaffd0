/*
 * Fills and animates the result screen each time its object is enabled, then leaves it through one
 * of four button handlers. Enabling silences the enemies, starts the section and button tweens,
 * works out the medal, and shows the won or lost view according to Constants::isGameOver. The
 * order matters: the medal must be known before the won view reads it, and the enemy total is
 * cleared as soon as the medal has used it. Sections finish later, through tween callbacks that
 * share one counter to pick their texts.
 */
#include "hud/LevelCompleteFailScript.h"

#include <cmath>
#include <string>

#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "enemies/EnemySpawnManager.h"
#include "engine/AudioSource.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/ui/Text3D.h"
#include "menus/Timer.h"

namespace hg {

namespace {

using Medals = Constants::Medals;

// Must stay longer than the pop and settle times together, here 0.3 + 0.1 = 0.4 seconds, so that
// one section comes to rest before the next begins. Sections start at 0, 0.5, 1.0 seconds and so
// on.
constexpr double section_step_delay = 0.5;
constexpr float section_pop_seconds = 0.3f;
constexpr float section_settle_seconds = 0.1f;
const glm::vec3 section_popped_scale{1.2f, 1.2f, 1.0f};
const glm::vec3 section_rest_scale{1.0f};
constexpr float buttons_in_continue_x = 109.0f;
constexpr float buttons_in_home_x = -222.0f;
constexpr float buttons_out_continue_x = 525.0f;
constexpr float buttons_out_home_x = -570.0f;
constexpr float buttons_slide_seconds = 0.5f;
constexpr float medals_shown_y = -70.0f;
constexpr float medals_shown_seconds = 1.0f;
constexpr float medals_shown_delay = 1.0f;
constexpr float medals_away_y = 240.0f;
constexpr float medals_away_seconds = 0.1f;
constexpr float medals_away_delay = 0.1f;
constexpr float count_up_seconds = 2.0f;
constexpr float count_up_delay = 1.0f;
// Shares of the allowed time, not of the enemies killed. Gold must stay below silver, because
// medal_for tests gold first and a smaller silver share could never be reached.
constexpr double gold_share = 0.5;
constexpr double silver_share = 0.8;

void set_number(const engine::Ref<engine::Text3D>& label, int value) {
    if (auto* widget = label.get()) widget->text = std::to_string(value);
}

}  // namespace

// Both limits are rounded up and include their own second. With 25 seconds allowed, gold needs
// 12.5 rounded up, so 13 or less, silver needs 20 or less, and 21 earns bronze. With no enemies
// both limits are 0, so any time above 0 earns bronze.
Medals LevelCompleteFailScript::medal_for(int seconds, int enemies) {
    const double allowed = static_cast<double>(Constants::TIME_PER_KILL) * enemies;
    if (seconds <= std::ceil(allowed * gold_share)) return Medals::GOLD;
    if (seconds <= std::ceil(allowed * silver_share)) return Medals::SILVER;
    return Medals::BRONZE;
}

void LevelCompleteFailScript::on_enable() {
    Constants::Current_Scene = Constants::Android_Scene::LEVELFAILCOMPLETE;
    stop_enemy_sounds();
    // Reset before the tweens start, since their callbacks use it as an index into DestroyText and
    // the screen may be enabled more than once.
    counter = 0;
    pop_in_sections();
    slide_buttons(buttons_in_continue_x, buttons_in_home_x);
    award_medal();
    show_values();
    count_rate_us_showing();
}

void LevelCompleteFailScript::stop_enemy_sounds() {
    for (auto* enemy : engine().find_all_with_tag(Constants::T_ENEMY))
        for (auto* source : enemy->get_components<engine::AudioSource>()) source->stop();
}

void LevelCompleteFailScript::pop_in_sections() {
    for (std::size_t i = 0; i < DestroySections.size(); ++i) {
        engine::SceneObject* section = DestroySections[i].get();
        if (!section) {
            engine::log::warn("LevelCompleteFailScript: stat section {} is missing; skipped", i);
            // A missing section keeps its time slot, because the delay comes from the index: with
            // section 1 absent, section 2 still starts at 1.0 second.
            continue;
        }
        // The callback runs after this method has returned, when the screen or the section may be
        // gone. It therefore holds Refs and tests both before use.
        engine::Ref<LevelCompleteFailScript> self{this};
        engine::Ref<engine::SceneObject> popped{section};
        engine()
            .tweens()
            .scale_local(*section, section_popped_scale, section_pop_seconds)
            .delay(static_cast<float>(static_cast<double>(i) * section_step_delay))
            .use_real_time()
            .on_complete([self, popped] {
                if (self && popped) self->pop_out_section(*popped);
            });
    }
}

// Texts go by the order the sections finish in, which is their order on screen.
void LevelCompleteFailScript::pop_out_section(engine::SceneObject& section) {
    // The cast makes both sides unsigned for the comparison. Having fewer texts than sections is
    // allowed: the extra sections still settle and are counted, with a warning.
    if (static_cast<std::size_t>(counter) < DestroyText.size())
        show(DestroyText[static_cast<std::size_t>(counter)], true);
    else
        engine::log::warn("LevelCompleteFailScript: no text for stat section {}", counter);
    engine().tweens().scale_local(section, section_rest_scale, section_settle_seconds).use_real_time();
    ++counter;
}

// Used for both directions, as the caller passes the target positions. Continue and Retry share
// one x, while Home comes from the other side.
void LevelCompleteFailScript::slide_buttons(float continue_x, float home_x) {
    auto slide = [this](const engine::Ref<engine::SceneObject>& button, float x) {
        if (auto* target = button.get())
            engine()
                .tweens()
                .move_local_x(*target, x, buttons_slide_seconds)
                .ease(engine::Ease::OutBack)
                .use_real_time();
    };
    slide(Continue_Btn, continue_x);
    slide(Retry_Button, continue_x);
    slide(Home_Btn, home_x);
}

void LevelCompleteFailScript::award_medal() {
    LevelStopwatch* stopwatch = player ? player->timer.get() : nullptr;
    if (stopwatch) {
        // The cast drops any fraction of a second, so 13.9 counts as 13 against the medal limits.
        MEDAL = medal_for(static_cast<int>(stopwatch->stopTime()), Constants::totalEnemies);
    } else {
        engine::log::warn(
            "LevelCompleteFailScript: no player timer; the level time is unknown and earns bronze");
        MEDAL = Medals::BRONZE;
    }
    // Cleared only after medal_for has read the total, and on the path without a timer too, so
    // that the next level counts from zero.
    Constants::totalEnemies = 0;
    Constants::totalSpawn = 0;
}

void LevelCompleteFailScript::show_values() {
    if (auto* holder = engine().find_with_tag(Constants::T_SPAWNMANAGER))
        spawnManager.reset(holder->get_component<EnemySpawnManager>());
    else
        engine::log::warn("LevelCompleteFailScript: no object tagged \"{}\"", Constants::T_SPAWNMANAGER);
    set_number(CashText, 0);
    set_number(CoinsText, 0);
    // Each view sets both titles and both buttons, so nothing from an earlier showing with the
    // other outcome stays visible.
    if (Constants::isGameOver)
        show_lost_view();
    else
        show_won_view();
    show_kill_counts();
}

void LevelCompleteFailScript::show_lost_view() {
    show(WinText, false);
    show(btnRetry, true);
    show(btnContinue, false);
    show(FailText, true);
}

void LevelCompleteFailScript::show_won_view() {
    show(WinText, true);
    show(FailText, false);
    show(btnRetry, false);
    show(btnContinue, true);
    show(MedalsRoot, true);
    // All three are set from the same value, so choosing one medal also hides the other two.
    show(GoldMedal, MEDAL == Medals::GOLD);
    show(SilverMedal, MEDAL == Medals::SILVER);
    show(BrawnsMedal, MEDAL == Medals::BRONZE);
    if (auto* medals = medalParent.get())
        engine()
            .tweens()
            .move_local_y(*medals, medals_shown_y, medals_shown_seconds)
            .delay(medals_shown_delay)
            .ease(engine::Ease::InBack)
            .use_real_time();
}

void LevelCompleteFailScript::show_kill_counts() {
    set_number(Plane1KillCount, Constants::kill_count_classic1);
    set_number(Plane2KillCount, Constants::kill_count_classic2);
    set_number(Plane3KillCount, Constants::kill_count_planeMg);
    set_number(Plane4KillCount, Constants::kill_count_planeRocket);
    set_number(Plane5KillCount, Constants::kill_count_copter);
    set_number(Plane6KillCount, Constants::kill_count_bomberMirage);
}

// Counts showings only until the player has rated. With a value of 3 the panel appears on the 3rd,
// 6th and 9th showing.
void LevelCompleteFailScript::count_rate_us_showing() {
    if (PreferenceManager::HasRatedUs()) return;
    ++Constants::RATEUS_COUNTER;
    // A showing value of 0 or less would divide by zero; such a panel never shows.
    if (Constants::SHOW_RATEUS_VALUE > 0 && Constants::RATEUS_COUNTER % Constants::SHOW_RATEUS_VALUE == 0)
        show(rateUs, true);
}

void LevelCompleteFailScript::raise_medals() {
    if (auto* medals = medalParent.get())
        engine()
            .tweens()
            .move_local_y(*medals, medals_away_y, medals_away_seconds)
            .delay(medals_away_delay)
            .ease(engine::Ease::OutBack)
            .use_real_time();
}

void LevelCompleteFailScript::OnNext() {
    raise_medals();
    Constants::isGotHit = false;
    if (OnContinuePressed.has_listeners()) {
        // Set before the event is raised, so listeners already see GAMEPLAY. With no listeners the
        // scene value is left alone.
        Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
        OnContinuePressed.raise();
    }
    Methods::stopSound(completeSound.get());
    // Comes last because it switches off this screen's own object; the next activation runs
    // on_enable again. Unlike OnRetry and OnHome, this path loads no scene and does not resume the
    // game itself.
    object().set_active(false);
}

void LevelCompleteFailScript::OnRetry() {
    slide_buttons(buttons_out_continue_x, buttons_out_home_x);
    raise_medals();
    Constants::isGotHit = false;
    Constants::reset();
    // The screen may be open over a paused game, so the pause is lifted before the scene changes.
    Methods::resumeGame();
    Constants::Current_Scene = Constants::Android_Scene::LOADING;
    engine().load_scene(Constants::SceneName::Loading);
}

void LevelCompleteFailScript::OnHome() {
    raise_medals();
    Constants::isGotHit = false;
    Methods::resumeGame();
    Constants::Current_Scene = Constants::Android_Scene::MENU;
    engine().load_scene(Constants::SceneName::Menu);
}

void LevelCompleteFailScript::onLevelSelection() {
    slide_buttons(buttons_out_continue_x, buttons_out_home_x);
    Constants::LevelSwitchFromMenu = false;
    show(LevelSelectionPanel, true);
    show(OtherRoot, false);
}

// The label is taken by value because the tween keeps it after this call returns, and it is tested
// at each step in case it has gone. Fractions are cut off, so 99.7 shows as 99.
void LevelCompleteFailScript::animateText(engine::Ref<engine::Text3D> txt, float val) {
    engine()
        .tweens()
        .value(object(), 0.0f, val, count_up_seconds,
               [txt](float shown) {
                   if (auto* label = txt.get()) label->text = std::to_string(static_cast<int>(shown));
               })
        .delay(count_up_delay)
        .use_real_time();
}

}  // namespace hg
