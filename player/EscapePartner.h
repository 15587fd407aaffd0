#pragma once

#include "engine/Component.h"

namespace hg {

// The inmate's partner as the escape objects see her: an unlocked door lets her follow him, the
// escape point sends her to safety and wins the level. `Civilian` is the one implementation.
class EscapePartner : public engine::Component {
public:
    // She walks with the inmate whatever the level's kind.
    bool ismovingPartnerLevel = false;

    virtual void reachSafeArea() = 0;
};

}  // namespace hg
