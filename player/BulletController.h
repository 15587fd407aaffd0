#pragma once

#include "player/BulletControllerBase.h"

namespace hg {

// The inmate's bullet: hurts guards by its `damage`, which the gun writes into each bullet,
// and marks the level's walls and doors.
class BulletController : public BulletControllerBase {
public:
    BulletController();

private:
    static const Rules& inmate_rules();
};

}  // namespace hg
