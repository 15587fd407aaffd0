#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class AudioSource;
class Text;
}  // namespace hg::engine

namespace hg {

class AnimateTweenUsingPositionArray;
class bannerads;

// The gameplay result panel: won or lost title, and after a survival run its kills, best run
// and cash, which it pays. Its buttons are the HUD's; it shows the won level's set or the lost
// level's, so that only a won level offers the next one.
class LevelWinFail : public engine::Component {
public:
    engine::Ref<engine::Text> surenmkilled;
    engine::Ref<engine::Text> surMaxKilled;
    engine::Ref<engine::Text> cashcollected;
    engine::Ref<AnimateTweenUsingPositionArray> MainScreen, BottomArea, loadingScreen;
    engine::Ref<engine::SceneObject> WinTitle, LoseTitle;
    engine::Ref<engine::SceneObject> MenuButton, RetryButton;
    engine::Ref<engine::SceneObject> survivalTitle;
    std::vector<engine::Ref<AnimateTweenUsingPositionArray>> WinButtons, LoseButtons;
    engine::Ref<engine::SceneObject> HudItems;
    engine::Ref<engine::SceneObject> GameItems;
    int reward = 0;
    int xp = 0;
    float waitTime = 4.0f;
    std::string messageToShowOnConnectionScreen = "Saving";
    // The jingles, each on a source of its own.
    engine::Ref<engine::AudioSource> LevelCompleteSound, LevelFailSound;
    engine::Ref<bannerads> ads;

    void start() override;
    void on_enable() override;
    void SubmitScoreSurvialKills(int KIllS);

private:
    void show_lost_level();
    void show_survival_run();
    void show_won_level();
    static void show_buttons(const std::vector<engine::Ref<AnimateTweenUsingPositionArray>>& set, bool shown);
};

}  // namespace hg
