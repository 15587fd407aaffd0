#pragma once

#include "engine/Component.h"

namespace hg {

// Level 3's trap: the first time the inmate walks in, the stored "ForceFail" turns 1 for good,
// which speeds up level 3's laser fences and takes its barrier away from then on.
class ForceFailure : public engine::Component {
public:
    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace hg
