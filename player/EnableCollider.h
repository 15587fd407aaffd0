#pragma once

#include "engine/SceneObject.h"

namespace hg {

// Level 3's barrier of the escape mode, up until the inmate has once walked into the forced
// failure (`ForceFailure`).
class EnableCollider : public engine::Component {
public:
    static constexpr int level = 3;

    engine::Ref<engine::SceneObject> ColliderObj;

    void start() override;
};

}  // namespace hg
