#pragma once

#include "core/PoolHandler.h"

namespace hg {

// A pooled blood splat that shows for `recycleTime` seconds: each time it shows, its drops
// (its children) burst out from where the blow landed, fall and shrink away.
class BloodSplatScript : public engine::Component, public PlayableEffect {
public:
    static constexpr float burst_seconds = 0.4f;

    float recycleTime = 1.0f;

    void awake() override;
    void on_enable() override;
    void update() override;
    void playSplat();
    void play_effect() override { playSplat(); }

private:
    void place_drops() const;

    float elapsed_ = 0.0f;
};

}  // namespace hg
