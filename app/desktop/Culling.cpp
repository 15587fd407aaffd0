#include "app/desktop/Culling.h"

namespace hg::app::desktop {

// Each plane is a sum or difference of the matrix's last row and one other; its normal points
// into the volume.
ViewVolume::ViewVolume(const glm::mat4& view_projection) {
    const glm::mat4 rows = glm::transpose(view_projection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<std::size_t>(axis * 2)] = rows[3] + rows[axis];
        planes_[static_cast<std::size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
    }
    for (glm::vec4& plane : planes_) plane /= glm::length(glm::vec3{plane});
}

bool ViewVolume::sees(const glm::vec3& center, float radius) const {
    for (const glm::vec4& plane : planes_)
        if (glm::dot(glm::vec3{plane}, center) + plane.w < -radius) return false;
    return true;
}

}  // namespace hg::app::desktop
