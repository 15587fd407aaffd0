#pragma once

#include "core/PoolHandler.h"

namespace hg {

// A pooled blood splat that shows for `recycleTime` seconds.
class BloodSplatScript : public engine::Component, public PlayableEffect {
public:
    float recycleTime = 1.0f;

    void awake() override;
    void playSplat();
    void play_effect() override { playSplat(); }
};

}  // namespace hg
