#pragma once

#include <cstdint>

#include "core/PoolHandler.h"

namespace hg {

// A pooled cartridge case: back to its pool once it has lain there `lifeTime` seconds.
class DestroyBullet : public engine::Component, public PlayableEffect {
public:
    std::int32_t lifeTime = 1;
    float creationTime = 0.0f;

    void on_enable() override;
    void update() override;
    void playAnim();
    void play_effect() override { playAnim(); }
};

}  // namespace hg
