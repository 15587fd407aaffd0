#pragma once

#include <cstdint>

#include "engine/SceneObject.h"

namespace hg {

// A door that swings open in its own level once a key has unlocked a door (and in level 13
// too): a quarter turn one way in level 3, the other way elsewhere. The inmate walking into it
// clears its doorway's blocking collider; the swing ends two seconds later.
class DoorOpen : public engine::Component {
public:
    static constexpr double close_delay = 2.0;
    static constexpr float swing_rate = 2.0f;

    std::int32_t levelToCome = 0;

    void awake() override;
    void update() override;
    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace hg
