#pragma once

#include "engine/Component.h"

namespace hg {

// What the fighters' health and guns read and write of a guard's decision maker
// (`AIController`, its one implementation): a hit wakes him and holds him still, his burst
// drives his gun.
class GuardState : public engine::Component {
public:
    bool hudOverride = false;
    bool isNeedToChase = false;
    bool isFiring = false;
};

}  // namespace hg
