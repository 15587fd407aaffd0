#pragma once

#include "core/SharedState.h"
#include "engine/Component.h"

namespace hg {

// A warning marker on the floor that blinks while it is shown.
class BlinkScript : public engine::Component {
public:
    static inline float& WarningDiscHeight = shared_state.BlinkScript_WarningDiscHeight;

    float BlinkTime = 0.5f;

    void start() override;
    void on_enable() override;

private:
    engine::Routine blink();
};

}  // namespace hg
