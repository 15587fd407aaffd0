#pragma once

#include <cstdint>

#include "engine/SceneObject.h"

namespace hg::engine {
class BoxCollider;
}

namespace hg {

// A doorway's blocking collider, closed in its own level only.
class EnableDoorCollider : public engine::Component {
public:
    std::int32_t levelToCome = 0;
    engine::Ref<engine::BoxCollider> col;

    void start() override;
};

}  // namespace hg
