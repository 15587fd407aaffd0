/*
 * Derives a widget's rectangle from its object's world transform and tests points against it,
 * edges included.
 */
#include "engine/ui/Widget.h"

#include <glm/glm.hpp>

#include "engine/SceneObject.h"

namespace hg::engine {

glm::vec2 Widget::center() const { return glm::vec2{transform().position()}; }

glm::vec2 Widget::world_size() const {
    glm::mat4 world = transform().world_matrix();
    // Adds up both turned sides into an upright bounding box: 100x40 turned a quarter becomes
    // 40x100.
    return glm::abs(glm::vec2{world[0]}) * size.x + glm::abs(glm::vec2{world[1]}) * size.y;
}

bool Widget::contains(glm::vec2 canvas_point) const {
    glm::vec2 offset = glm::abs(canvas_point - center());
    glm::vec2 half = world_size() * 0.5f;
    return offset.x <= half.x && offset.y <= half.y;
}

}  // namespace hg::engine
