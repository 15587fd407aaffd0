#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class NavMeshAgent;
}

namespace hg {

// A plain follower: its agent heads for `target` every frame.
class AI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::NavMeshAgent> self;

    void update() override;
};

}  // namespace hg
