#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace hg {

// Moves a pop-up through its local positions in turn, one every `interval` seconds, for ever.
class animatepopup : public engine::Component {
public:
    std::vector<glm::vec3> positions;
    int index = 0;
    float interval = 0.0f;

    void start() override;

private:
    engine::Routine loop_positions();
};

}  // namespace hg
