#pragma once

#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace hg {

// A small health bar over a character, health as a 0..1 fraction, drawn in the GUI pass.
class HealthScript : public engine::Component {
public:
    glm::vec2 positionOffset{0.0f};  // from the character's screen point, y down
    float health = 1.0f;

    void setHealth(float p);

    void on_gui() override;
};

}  // namespace hg
