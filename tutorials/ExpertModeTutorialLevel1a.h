#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// The first volume of the first riot level's lesson: the inmate has walked, the stick's hand
// goes.
class ExpertModeTutorialLevel1a : public engine::Component {
public:
    engine::Ref<engine::SceneObject> JoystickHandAnim;

    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace hg
