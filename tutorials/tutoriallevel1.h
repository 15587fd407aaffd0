#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// A walk volume of the first escape level: whoever walks in swaps the forward hand for the
// turning one. It goes once it has fired.
class tutoriallevel1 : public engine::Component {
public:
    static constexpr float right_hand_x = -170.0f;

    engine::Ref<engine::SceneObject> StraightHandANim;
    engine::Ref<engine::SceneObject> RightHandAnim;

    void on_trigger_enter(engine::Collider& other) override;
    void disableHand();
};

}  // namespace hg
