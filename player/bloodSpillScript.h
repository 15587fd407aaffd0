#pragma once

#include "engine/SceneObject.h"

namespace hg {

// The pool of blood that spreads under a dead guard.
class bloodSpillScript : public engine::Component {
public:
    static constexpr float smallest_scale = 0.4f;
    static constexpr float largest_scale = 0.8f;
    static constexpr float shortest_spill = 3.0f;
    static constexpr float longest_spill = 6.0f;

    engine::Ref<engine::SceneObject> bloodSpill;

    void start() override;
    void spillBlood();
};

}  // namespace hg
