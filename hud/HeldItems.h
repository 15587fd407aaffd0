#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Text;
}

namespace hg {

// The keys and time bombs the inmate holds, each with its count, shown only while he holds one.
class HeldItems : public engine::Component {
public:
    engine::Ref<engine::SceneObject> keys;
    engine::Ref<engine::SceneObject> bombs;
    engine::Ref<engine::Text> keyCount;
    engine::Ref<engine::Text> bombCount;

    void update() override;
};

}  // namespace hg
