#pragma once

#include "engine/Component.h"

namespace hg {

// A guard's start pose, to put it back there on a revive.
class SavePosition : public engine::Component {
public:
    void reSpawn();
};

}  // namespace hg
