#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace hg {

// A cell's collider that belongs to one level only: there it comes on, elsewhere its object goes.
class EnableCellCollider : public engine::Component {
public:
    std::int32_t LevelToCome = 0;

    void start() override;
};

}  // namespace hg
