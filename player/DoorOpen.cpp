/*
 * Turns a door towards a fixed heading while the shared Constants::isDoorOpen flag is set and the
 * level fits. The player entering the trigger disables the doorway's blocker and schedules the
 * step that clears the flag.
 */
#include "player/DoorOpen.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "player/EnableDoorCollider.h"

namespace hg {

namespace {

constexpr int reversed_level = 3;
constexpr int also_swinging_level = 13;
constexpr float quarter_turn = 90.0f;

glm::quat heading(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3{0.0f, 1.0f, 0.0f});
}

}  // namespace

void DoorOpen::awake() {
    // Clearing the flag only stops the turning; the door stays at the angle it has reached.
    register_step("CloseDoor", [] { Constants::isDoorOpen = false; });
}

void DoorOpen::update() {
    if (!Constants::isDoorOpen) return;
    const int level = Constants::Selected_Level;
    float swing_to = 0.0f;
    if (level == levelToCome)
        swing_to = level == reversed_level ? -quarter_turn : quarter_turn;
    else if (level == also_swinging_level)
        swing_to = quarter_turn;
    else
        return;
    // Covers a share of the remaining angle: 0.02 seconds gives 4 percent. The clamp keeps frames
    // longer than half a second from overshooting.
    const float blend = std::clamp(swing_rate * engine().time().delta(), 0.0f, 1.0f);
    transform().set_rotation(glm::slerp(transform().rotation(), heading(swing_to), blend));
}

void DoorOpen::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag(Constants::BRASK_TAG_PLAYER)) return;
    if (auto* doorway = object().get_component<EnableDoorCollider>())
        if (auto* blocker = doorway->col.get()) blocker->set_enabled(false);
    schedule("CloseDoor", close_delay);
}

}  // namespace hg
