#pragma once

#include "engine/SceneObject.h"
#include "hud/FirstLevelLesson.h"

namespace hg::engine {
class Stick;
}

namespace hg {

// The first riot level's lesson, on its first play: walk with the stick, sneak, punch. It shows
// the lesson's volumes and practice guard and hides the controls the lesson brings in later; the
// volumes (`ExpertModeTutorialLevel1a`, `expertModeTutorial1b`, `expertmodetutorial1d`,
// `expertModetutoriallevel1c`) take it on. Any play of the level has the practice guard.
class ExpertModeTutorialModeLevel1 : public FirstLevelLesson {
public:
    static constexpr float joystick_hand_y = -60.0f;
    static constexpr double level_complete_enemy_seconds = 3.0;

    engine::Ref<engine::SceneObject> SneakButton;
    engine::Ref<engine::SceneObject> PunchButton;
    engine::Ref<engine::SceneObject> KickButton;
    engine::Ref<engine::SceneObject> FireJoystick;
    engine::Ref<engine::SceneObject> superMoveButton;
    engine::Ref<engine::SceneObject> JoystickHandAnim;
    engine::Ref<engine::SceneObject> Colliders;
    engine::Ref<engine::SceneObject> enemy;
    engine::Ref<engine::SceneObject> enemyColliders;
    engine::Ref<engine::SceneObject> SneakButtonHandAnim;
    engine::Ref<engine::SceneObject> LvlCompleteEnemy;

    void awake() override;
    void start() override;
    void enableLevelCompleteEnemy() override;

private:
    void start_lesson();
    void leave_lesson_out();
};

}  // namespace hg
