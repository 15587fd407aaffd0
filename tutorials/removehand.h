#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// The last walk volume of the first escape level: whoever walks in ends the walking lesson for
// good ("WalkMovementTutorial").
class removehand : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hand;

    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace hg
