#pragma once

#include <array>

#include <glm/glm.hpp>

namespace hg::app::desktop {

// The six planes of a view volume, to skip what lies wholly outside it.
class ViewVolume {
public:
    explicit ViewVolume(const glm::mat4& view_projection);
    bool sees(const glm::vec3& center, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace hg::app::desktop
