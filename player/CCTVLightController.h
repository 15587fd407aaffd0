#pragma once

#include <vector>

#include "engine/SceneObject.h"

namespace hg {

// The level's security cameras as the computer room switches them: every light cone at once.
class CCTVLightController : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> CCTVlights;

    void TurnOfLights();
};

}  // namespace hg
