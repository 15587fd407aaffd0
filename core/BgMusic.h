#pragma once

#include "engine/Component.h"

namespace hg {

// Background music that keeps playing across scene switches: the first one plays and lives
// on; every later one stays silent.
class BgMusic : public engine::Component {
public:
    static int objectCounts;
    bool mute = false;

    void start() override;
};

}  // namespace hg
