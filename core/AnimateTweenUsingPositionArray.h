#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ease.h"

namespace hg {

// Moves a panel between its places: index 0 is on screen, index 1 off screen.
class AnimateTweenUsingPositionArray : public engine::Component {
public:
    std::vector<glm::vec3> positionTarget;
    float time = 0.7f;
    engine::Ease easetype = engine::Ease::Linear;

    // Ignored (with a log line) for an index that names no place.
    void MoveToPostion(int index, bool deactivate = false, float delay = 0.0f,
                       std::function<void()> done = {});
    void InAnimation() { MoveToPostion(0); }
    void OutAnimation() { MoveToPostion(1); }

private:
    void tween_to(int index, std::function<void()> on_complete);
    engine::Routine move_after_delay(int index, bool deactivate, float delay, std::function<void()> done);
};

}  // namespace hg
