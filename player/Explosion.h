#pragma once

#include "engine/Component.h"
#include "engine/Ease.h"

namespace hg {

// A pooled burst that shrinks away along its curve and goes back to its pool.
class Explosion : public engine::Component {
public:
    // Over 0..1 of the burst; the scale is 1 minus its value.
    engine::Ease animationCurve = engine::Ease::Linear;
    float duration = 1.0f;

    void on_enable() override;
    void update() override;

private:
    float elapsed_ = 0.0f;
};

}  // namespace hg
