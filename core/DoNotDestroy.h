#pragma once

#include "engine/SceneObject.h"

namespace hg {

// Keeps its object alive across every later scene switch.
class DoNotDestroy : public engine::Component {
public:
    void awake() override { object().keep_across_scenes(); }
};

}  // namespace hg
