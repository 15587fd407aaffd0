/*
 * Starts the camera's follow when enabled and runs two hints that watch the camera's turn. The
 * routines share the message object and read the turn afresh each frame through camera_turn. The
 * second one also sets a guard patrolling when it ends.
 */
#include "tutorials/tutorialScripts.h"

#include "core/PreferenceManager.h"
#include "enemies/EnemyPetrol.h"
#include "engine/Engine.h"
#include "player/CameraFollow.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void tutorialScripts::awake() {
    register_routine("FirstRotation", [this] { return FirstRotation(); });
    register_routine("SecondRotation", [this] { return SecondRotation(); });
}

void tutorialScripts::on_enable() {
    // Once riot progress has left level 1, enabling this changes nothing.
    if (PreferenceManager::getRiotLevel() != 1) return;
    PreferenceManager::SetCameraTutorial();
    if (auto* follow = CameraMovement.get()) follow->set_enabled(true);
}

engine::Routine tutorialScripts::FirstRotation() {
    co_await engine::wait_seconds(first_hint_delay);
    // For a turn purely about y the value is the sine of half the angle, so passing -0.3 takes
    // about 35 degrees.
    while (camera_turn() >= -turned_enough) {
        lesson::show(TutorialMsg, true);
        lesson::show(CameraMovementTutorial1, true);
        // Hands the frame back; without it the loop would spin and the camera could never turn.
        co_await engine::next_frame();
    }
    lesson::show(TutorialMsg, false);
    lesson::show(CameraMovementTutorial1, false);
}

engine::Routine tutorialScripts::SecondRotation() {
    // The same size of turn, but the other way: the value must rise above 0.3.
    while (camera_turn() <= turned_enough) {
        lesson::show(TutorialMsg, true);
        lesson::show(CameraMovementTutorial2, true);
        co_await engine::next_frame();
    }
    for (const auto* hint : {&TutorialMsg, &CameraMovementTutorial2, &CameraMovementTutorial1})
        lesson::show(*hint, false);
    if (auto* guard = engine().find_with_tag(Constants::BRASK_TAG_ENEMY))
        if (auto* patrol = guard->get_component<EnemyPetrol>()) patrol->set_enabled(true);
}

// The y part of the camera's local turn, a unit quaternion.
float tutorialScripts::camera_turn() const {
    auto* camera = Camera.get();
    return camera ? camera->transform().local_rotation.y : 0.0f;
}

}  // namespace hg
