#pragma once

#include "engine/Component.h"

namespace hg {

// A bullet's mark on a wall; it fades from the scene after a while.
class DestroyBulletImpact : public engine::Component {
public:
    static constexpr double lifetime = 2.0;

    void start() override;
};

}  // namespace hg
