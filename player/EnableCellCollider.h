#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace hg {

// A cell's collider that belongs to one level only.
class EnableCellCollider : public engine::Component {
public:
    std::int32_t LevelToCome = 0;

    void start() override;
};

}  // namespace hg
