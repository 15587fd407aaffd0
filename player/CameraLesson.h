#pragma once

#include "engine/Component.h"

namespace hg {

// The camera lesson on the object tagged "CameraTutorial": it waits disabled, and runs when the
// inmate enables it on closing a hint of the camera tutorial (`HintDesc::CameraTutorialHint`).
// `tutorialScripts` (the tutorials') is the one implementation.
class CameraLesson : public engine::Component {
public:
    static inline const char* const object_tag = "CameraTutorial";
};

}  // namespace hg
