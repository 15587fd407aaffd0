#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

class CameraFollow;

// The camera lesson, on the object tagged "CameraTutorial": it waits disabled until the inmate
// closes a hint of the camera tutorial, then marks the lesson done ("CameraTutorial") and lets
// the camera follow. Its two rotation hints (`FirstRotation`, `SecondRotation`) are routines the
// scene may start: each shows its hint until the camera has turned far enough one way.
class tutorialScripts : public engine::Component {
public:
    static inline const char* const object_tag = "CameraTutorial";
    static constexpr double first_hint_delay = 1.0;
    static constexpr float turned_enough = 0.3f;

    engine::Ref<engine::SceneObject> CameraMovementTutorial1;
    engine::Ref<engine::SceneObject> CameraMovementTutorial2;
    engine::Ref<engine::SceneObject> Camera;
    engine::Ref<engine::SceneObject> TutorialMsg;
    bool tutorialCompleted = false;
    engine::Ref<CameraFollow> CameraMovement;

    void awake() override;
    void on_enable() override;

    engine::Routine FirstRotation();
    engine::Routine SecondRotation();

private:
    float camera_turn() const;
};

}  // namespace hg
