#pragma once

#include "engine/SceneObject.h"

namespace hg {

// Marks a vehicle-level body that bullets look for; it holds that body and does nothing.
class BulletCheck : public engine::Component {
public:
    engine::Ref<engine::SceneObject> body;
};

}  // namespace hg
