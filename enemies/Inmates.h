#pragma once

#include "engine/SceneObject.h"

namespace hg::engine {
class Animator;
}

namespace hg {

// A prisoner idling in his cell behind a door that cannot be pushed open.
class Inmates : public engine::Component {
public:
    static constexpr int first_idle = 1;
    static constexpr int last_idle = 5;
    // Idle 3 is not an idle a caged prisoner plays.
    static constexpr int skipped_idle = 3;

    engine::Ref<engine::SceneObject> door;
    engine::Ref<engine::Animator> anim;
    bool TutorialInmate = false;
    int state = 0;

    void setAnimation();
    void lockDoor();

    void start() override;
};

}  // namespace hg
