#pragma once

#include <string>

#include "core/AnimateTweenUsingPositionArray.h"
#include "core/SharedState.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "menus/LevelUnlock.h"

namespace hg {

class MainMenu;

// The mode screen: ESCAPE, RIOT episode 1 and 2 and SURVIVAL, and the unlocks of the last two.
class ModeSelection : public engine::Component {
public:
    static constexpr int episode2_price = 50;

    engine::Ref<MainMenu> menu;
    engine::Ref<engine::SceneObject> episode2Locked, episode2Unlocked;
    engine::Ref<AnimateTweenUsingPositionArray> RiotLevelScreen, RiotLevelScreenEpisode2;
    engine::Ref<AnimateTweenUsingPositionArray> ModeScreen;
    engine::Ref<engine::SceneObject> survLock, survUnlock;
    static inline bool& isLockMode2 = shared_state.ModeSelection_isLockMode2;
    engine::Ref<engine::Text> coinCurrency;
    // The dialog that greets the bought episode, and the line that says why it was not bought.
    engine::Ref<LevelUnlock> unlock_dialog;
    engine::Ref<engine::Text> notice;

    void start() override;
    void update() override;

    void OnEscapePressed();
    void OnRiotPressed();
    void OnEpisode2Pressed();
    void OnSurvivalPressed();
    void UnlockMode2();
    void UpdateScreens();

private:
    bool pass_input_gate();
    void say(std::string words);
    void open_riot_levels(const engine::Ref<AnimateTweenUsingPositionArray>& screen);
    void show_levels_view();
    // The menu's level screen is the escape one.
    AnimateTweenUsingPositionArray* escape_level_screen() const;
    static void cap_stored_level(int (*read)(), void (*write)(int));
};

}  // namespace hg
