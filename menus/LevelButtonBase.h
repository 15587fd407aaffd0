#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace hg {

class LevelButtonsInitializer;
class MainMenu;

// What the level buttons of both episodes share: the locked and unlocked looks and the press
// that starts the level. The button object is named with its level number.
class LevelButtonBase : public engine::Component {
public:
    int level = 1;
    engine::Ref<engine::SceneObject> activeState, lockedState;
    engine::Ref<LevelButtonsInitializer> initHandler;
    engine::Ref<engine::Text> missionNoTxt;
    bool isEscapeLevel = false;
    engine::Ref<MainMenu> menu;

    void start() override { refreshLevel(); }

    void OnPlayPressed();
    void OnMission11ButtonPressed();
    void refreshLevel();

protected:
    // The level the stored progress has reached for this button's list.
    virtual int reached_level() const = 0;
    virtual int& max_unlocked_level() = 0;

private:
    void note_unlocked_number();
};

}  // namespace hg
