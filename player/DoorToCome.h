#pragma once

#include "engine/SceneObject.h"

namespace hg {

// The swinging door of levels 3, 8 and 13; every other level has the normal door in its place.
class DoorToCome : public engine::Component {
public:
    engine::Ref<engine::SceneObject> NormalDoor;

    void start() override;
};

}  // namespace hg
