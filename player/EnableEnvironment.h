#pragma once

#include "engine/SceneObject.h"

namespace hg {

// Shows a part of the scenery the moment its holder is made.
class EnableEnvironment : public engine::Component {
public:
    engine::Ref<engine::SceneObject> env;

    void awake() override;
};

}  // namespace hg
