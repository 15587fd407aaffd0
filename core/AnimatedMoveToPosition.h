#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ease.h"

namespace hg {

// Slides its object to a place each time it is shown, optionally back and forth for ever.
class AnimatedMoveToPosition : public engine::Component {
public:
    glm::vec3 positionTarget{0.0f};
    glm::vec3 positionOrignal{0.0f};
    float time = 1.0f;
    float delay = 0.1f;
    bool shouldResetOnDisable = false;
    bool shouldAnimate = true;
    engine::Ease easetype = engine::Ease::Linear;
    bool shouldLoop = false;

    void awake() override;
    void on_enable() override;
    void on_disable() override;
};

}  // namespace hg
