/*
 * Turns an anchor's point and offset into a local position and, when stretched, resizes the
 * widgets on its object.
 */
#include "engine/ui/Anchor.h"

#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

namespace hg::engine {

void Anchor::place(glm::vec2 safe_extent) {
    // Half the extent, as the origin is the centre: point (-1, 1) with offset (20, -20) in
    // 1280x720 gives (-620, 340).
    const glm::vec2 at = point * safe_extent * 0.5f + offset;
    Transform& moved = transform();
    moved.local_position = {at, moved.local_position.z};
    if (stretch == Stretch::None) return;
    for (const auto& component : object().components())
        if (auto* widget = dynamic_cast<Widget*>(component.get()))
            widget->size = stretch == Stretch::Whole ? safe_extent : glm::vec2{safe_extent.x, widget->size.y};
}

}  // namespace hg::engine
