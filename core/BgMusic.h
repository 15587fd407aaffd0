#pragma once

#include "core/SharedState.h"
#include "engine/Component.h"

namespace hg {

// Background music that keeps playing across scene switches: the first one plays and lives
// on; every later one stays silent.
class BgMusic : public engine::Component {
public:
    // The tag the HUD finds the music by.
    static constexpr const char* object_tag = "BackGroundMusic";

    static inline int& objectCounts = shared_state.BgMusic_objectCounts;
    bool mute = false;

    void start() override;
};

}  // namespace hg
