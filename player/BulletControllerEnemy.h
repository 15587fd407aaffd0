#pragma once

#include "player/BulletControllerBase.h"

namespace hg {

// A guard's bullet: lives longer, always hurts the inmate by the same amount and marks the
// walls of the guards' side.
class BulletControllerEnemy : public BulletControllerBase {
public:
    static constexpr float hit_damage = 10.0f;

    BulletControllerEnemy();

private:
    static const Rules& guard_rules();
};

}  // namespace hg
