#pragma once

#include "engine/Component.h"

namespace hg {

// The level's stopwatch (`Timer`): the player starts it when the guns show, the result screen
// stops it.
class LevelStopwatch : public engine::Component {
public:
    virtual void startTime() = 0;
    // The elapsed seconds, rounded half to even.
    virtual float stopTime() = 0;
};

}  // namespace hg
