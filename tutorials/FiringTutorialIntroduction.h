#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Stick;
}

namespace hg {

// The gun lesson of the seventh riot level, until it is done ("FirirngTutorial"): its guards
// show, and once the level's guards shot down reach the lesson's count the controls come back.
// It is also the lock on the inmate's controls that every gameplay scene has: the gun pickup,
// the escape objects and the keypad lock and free them through the messages "disabelButtons"
// and "enableButtons".
class FiringTutorialIntroduction : public engine::Component {
public:
    static constexpr int lesson_level = 7;
    static constexpr int lesson_over_count = 100;
    static constexpr double end_delay = 2.0;

    engine::Ref<engine::Stick> joystick;
    engine::Ref<engine::SceneObject> supermoveEnemies;
    engine::Ref<engine::SceneObject> KickButton;
    engine::Ref<engine::SceneObject> PunchButton;
    engine::Ref<engine::SceneObject> SuperMoveButton;
    engine::Ref<engine::SceneObject> SneakButton;
    engine::Ref<engine::SceneObject> gunMsg;

    void awake() override;
    void start() override;
    void update() override;

    void DisableTutorial();
    void disabelButtons();
    void enableButtons();
    void CheckAttackingButtons();

private:
    void show_buttons(bool shown);
    bool lesson_guards_alive() const;
};

}  // namespace hg
