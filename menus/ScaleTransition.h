#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ease.h"

namespace hg {

// A pop-in that plays each time it is enabled: its object grows from `from` to `to`. Content
// leaves it disabled until the moment it should play; `finished` runs when it has.
class ScaleTransition : public engine::Component {
public:
    glm::vec3 from{0.0f};
    glm::vec3 to{1.0f};
    float seconds = 0.4f;
    engine::Ease ease = engine::Ease::OutBack;
    std::function<void()> finished;

    void on_enable() override;
};

}  // namespace hg
