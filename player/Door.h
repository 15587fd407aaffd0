#pragma once

#include "engine/SceneObject.h"

namespace hg::engine {
class Collider;
}

namespace hg {

// A door leaf that passes through the walls beside it as it swings.
class Door : public engine::Component {
public:
    engine::Ref<engine::Collider> wall, wall2;

    void start() override;
};

}  // namespace hg
