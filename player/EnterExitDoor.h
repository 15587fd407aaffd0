#pragma once

#include "engine/SceneObject.h"

namespace hg::engine {
class Animator;
}

namespace hg {

// The menu's character who walks through the door when a level starts: once the menu lets go of
// him (`overrideMovement` cleared) he walks on.
class EnterExitDoor : public engine::Component {
public:
    engine::Ref<engine::Animator> Anim;
    bool overrideMovement = true;

    void update() override;
};

}  // namespace hg
