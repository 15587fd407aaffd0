#pragma once

#include "engine/SceneObject.h"

namespace hg {

// A door that sinks into the floor when the inmate walks at it (his forward probe opens it, see
// `PlayerEscape`) and rises again once he is more than 5 m away. Its object carries a kinematic
// body, so the navigation bake leaves its doorway open.
class doorslidingscript : public engine::Component {
public:
    static constexpr float open_height = -5.0f;
    static constexpr float closed_height = 1.0f;
    static constexpr float open_seconds = 0.3f;
    static constexpr float close_seconds = 1.0f;
    static constexpr float close_distance = 5.0f;

    // The inmate, found by his tag when the door starts.
    engine::Ref<engine::SceneObject> player;

    void slide_open();

    void start() override;
    void update() override;

private:
    void slide_to(float height, float seconds);

    float heading_to_ = closed_height;
};

}  // namespace hg
