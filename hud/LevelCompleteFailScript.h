#pragma once

#include <vector>

#include "core/Constants.h"
#include "core/SharedState.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "player/PlayerScript.h"

namespace hg::engine {
class AudioSource;
class Text3D;
}  // namespace hg::engine

namespace hg {

class EnemySpawnManager;
class HudScript;

// The result screen of the mission levels: stat sections that pop in one by one, a medal by
// completion time, kill counts per enemy kind and its own Next, Retry, Home and level-selection
// buttons. It may show over a paused game, so all its tweens run in real time.
class LevelCompleteFailScript : public engine::Component {
public:
    static inline PlainEvent& OnContinuePressed = shared_state.LevelCompleteFailScript_OnContinuePressed;

    engine::Ref<engine::SceneObject> rateUs;
    engine::Ref<HudScript> hud;
    // Its timer measures the level time.
    engine::Ref<PlayerScript> player;
    engine::Ref<engine::AudioSource> failSound, completeSound;
    engine::Ref<EnemySpawnManager> spawnManager;
    bool IslevelFail = true;
    int Cash = 200;
    int Coins = 3;
    int PlayerHealth = 100;
    int EnemyScore = 20;
    int TankScore = 3;
    int HelicopterScore = 2;
    engine::Ref<engine::Text3D> CashText, CoinsText, PlayerHealthText;
    engine::Ref<engine::Text3D> Plane1KillCount, Plane2KillCount, Plane3KillCount, Plane4KillCount,
        Plane5KillCount, Plane6KillCount;
    engine::Ref<engine::SceneObject> WinText, FailText, btnRetry, btnContinue;
    engine::Ref<engine::SceneObject> MedalsRoot, GoldMedal, SilverMedal, BrawnsMedal;
    Constants::Medals MEDAL = Constants::Medals::BRONZE;
    float tweenTime = 0.5f;
    // Stat sections shown so far.
    int counter = 0;
    engine::Ref<engine::SceneObject> medalParent, LevelSelectionPanel, OtherRoot;
    // One text per section, shown when its section has popped in.
    std::vector<engine::Ref<engine::SceneObject>> DestroySections, DestroyText;
    engine::Ref<engine::SceneObject> Home_Btn, Continue_Btn, Retry_Button;

    void on_enable() override;

    void OnNext();
    void OnRetry();
    void OnHome();
    void onLevelSelection();
    // Counts txt up from 0 to val.
    void animateText(engine::Ref<engine::Text3D> txt, float val);

    // The medal a level time earns when `enemies` were counted.
    static Constants::Medals medal_for(int seconds, int enemies);

private:
    void stop_enemy_sounds();
    void pop_in_sections();
    void pop_out_section(engine::SceneObject& section);
    void slide_buttons(float continue_x, float home_x);
    void award_medal();
    void show_values();
    void show_lost_view();
    void show_won_view();
    void show_kill_counts();
    void count_rate_us_showing();
    void raise_medals();
};

}  // namespace hg
