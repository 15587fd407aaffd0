/*
 * Turns SDL events and the polled state of the devices into calls on the engine's input. handle()
 * sends each event to its handler: mouse and fingers become a pointer and touches in canvas units,
 * while keys and pad buttons can also act as touches on HUD buttons. publish_axes() reads the held
 * keys and sticks, adds the mouse aim that earlier events left behind, and passes on the axes that
 * changed. Open pads, finger ids and hold counts live from one event to the next, so releases must
 * reach handle() as well as presses.
 */
#include "app/desktop/InputMapper.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "app/desktop/Controls.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace hg::app::desktop {

namespace {

constexpr float stick_dead_zone = 0.2f;
// Taps that keys make on HUD buttons use touch ids far above any finger's.
constexpr int hud_touch_ids = 1000;

// Cuts a direction to length 1 and leaves shorter ones alone: (1, 1) becomes about (0.71, 0.71),
// so a diagonal is no stronger than a straight push, and a half-pushed stick stays at half. Zero
// skips the division.
glm::vec2 limited(glm::vec2 direction) {
    const float length = glm::length(direction);
    return length > 1.0f ? direction / length : direction;
}

float held(const Uint8* keys, SDL_Scancode a, SDL_Scancode b) { return keys[a] || keys[b] ? 1.0f : 0.0f; }

glm::vec2 pad_stick(SDL_GameController* pad, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
    // SDL's sticks point down for positive y; the game's axes point up.
    glm::vec2 value{SDL_GameControllerGetAxis(pad, x) / 32767.0f,
                    -SDL_GameControllerGetAxis(pad, y) / 32767.0f};
    const float length = glm::length(value);
    // This also keeps the division by length below away from zero.
    if (length < stick_dead_zone) return glm::vec2{0.0f};
    // Stretches what lies beyond the dead zone back over 0 to 1, so the value does not jump at the
    // zone's edge: a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
    return limited(value * ((length - stick_dead_zone) / (1.0f - stick_dead_zone)) / length);
}

}  // namespace

InputMapper::~InputMapper() {
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
}

void InputMapper::handle(const SDL_Event& event, glm::vec2 window_size) {
    // Set before the dispatch, because the mouse and finger handlers convert positions through
    // this view.
    canvas_.window_size = window_size;
    engine::Input& input = engine_.input();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(event.key);
            break;
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as a mouse event. The finger events already carry it, so
            // it is dropped here and for the buttons, or one tap would count twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Kept in window units, not canvas units, because firing() measures it from the middle
            // of the window.
            mouse_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            input.move_pointer(canvas_.to_canvas(mouse_));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            mouse_button(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(event.tfinger, window_size);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL gives a device index when a pad is added but an instance id when one is removed.
            controller_added(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            controller_removed(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            controller_button(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

void InputMapper::key(const SDL_KeyboardEvent& event) {
    // A repeat would raise the count in hud_press again, and the single release could not bring it
    // back to zero.
    if (event.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    if (auto mapped = engine_key(event.keysym.scancode)) {
        if (down)
            engine_.input().press(*mapped);
        else
            engine_.input().release(*mapped);
    }
    // Runs even when the key was also an engine key, so one key can do both.
    const auto controls = hud_controls();
    for (std::size_t control = 0; control < controls.size(); ++control)
        if (std::ranges::find(controls[control].keys, event.keysym.scancode) != controls[control].keys.end())
            hud_press(control, down);
}

void InputMapper::mouse_button(const SDL_MouseButtonEvent& event, bool down) {
    mouse_ = {static_cast<float>(event.x), static_cast<float>(event.y)};
    if (event.button == SDL_BUTTON_RIGHT) {
        aiming_with_mouse_ = down;
        return;
    }
    if (event.button != SDL_BUTTON_LEFT) return;
    if (down)
        engine_.input().press_pointer(canvas_.to_canvas(mouse_));
    else
        engine_.input().release_pointer();
}

void InputMapper::finger(const SDL_TouchFingerEvent& event, glm::vec2 window_size) {
    // SDL reports fingers as fractions of the window: (0.5, 0.25) in 800 by 600 is (400, 150).
    const glm::vec2 position = canvas_.to_canvas(glm::vec2{event.x, event.y} * window_size);
    engine::Input& input = engine_.input();
    if (event.type == SDL_FINGERDOWN) {
        // Takes the lowest id not in use: with 0 and 2 down, the next finger gets 1.
        int id = 0;
        while (std::ranges::any_of(fingers_, [id](const auto& finger) { return finger.second == id; })) ++id;
        fingers_[event.fingerId] = id;
        input.begin_touch(id, position);
        return;
    }
    auto found = fingers_.find(event.fingerId);
    // A finger whose start was not seen here has no id to move or end.
    if (found == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        input.move_touch(found->second, position);
        return;
    }
    input.end_touch(found->second);
    fingers_.erase(found);
}

void InputMapper::controller_added(int device) {
    SDL_GameController* pad = SDL_GameControllerOpen(device);
    if (!pad) {
        engine::log::warn("cannot open game controller {}: {}", device, SDL_GetError());
        return;
    }
    // Keyed by instance id, the one that the removal and the polling loops can rely on once device
    // indices shift.
    controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
    engine::log::info("game controller \"{}\" connected",
                      SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
}

void InputMapper::controller_removed(SDL_JoystickID id) {
    auto found = controllers_.find(id);
    if (found == controllers_.end()) return;
    SDL_GameControllerClose(found->second);
    controllers_.erase(found);
}

void InputMapper::controller_button(const SDL_ControllerButtonEvent& event, bool down) {
    if (event.button == SDL_CONTROLLER_BUTTON_BACK) {
        if (down)
            engine_.input().press_back();
        else
            engine_.input().release(engine::Key::Escape);
        // Returning here keeps the back button from pressing a HUD control too.
        return;
    }
    const auto controls = hud_controls();
    for (std::size_t control = 0; control < controls.size(); ++control)
        if (controls[control].pad_button == event.button) hud_press(control, down);
}

// A key held on a HUD control is a finger on its button: down on the first one shown, up when
// the last key or pad button holding it lets go.
void InputMapper::hud_press(std::size_t control, bool down) {
    int& holding = held_controls_[control];
    // Each control has a touch of its own, control 2 being 1002, so several can be held at once.
    const int touch = hud_touch_ids + static_cast<int>(control);
    if (!down) {
        // With two keys on a control the first release only takes the count from 2 to 1; the
        // second ends the touch. A release after a press that found no button meets zero and does
        // nothing.
        if (holding > 0 && --holding == 0) engine_.input().end_touch(touch);
        return;
    }
    if (holding++ > 0) return;
    for (std::string_view name : hud_controls()[control].buttons) {
        engine::SceneObject* object = engine_.find(name);
        auto* button = object ? object->get_component<engine::Button>() : nullptr;
        // A missing object, one without a button, or a button that is off passes the turn to the
        // next name.
        if (!button || !button->is_active_and_enabled()) continue;
        engine_.input().begin_touch(touch, button->center());
        return;
    }
    // Nothing on screen to press: the key does nothing more than a key.
    holding = 0;
}

glm::vec2 InputMapper::movement() const {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    glm::vec2 direction{
        held(keys, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(keys, SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
        held(keys, SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(keys, SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
    for (const auto& [id, pad] : controllers_)
        direction += pad_stick(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    // Opposite keys cancel out, and keys and pads add up before the limit: D and W together give
    // (1, 1), cut to length 1.
    return limited(direction);
}

glm::vec2 InputMapper::firing(glm::vec2 window_size) const {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    glm::vec2 direction{
        held(keys, SDL_SCANCODE_L, SDL_SCANCODE_L) - held(keys, SDL_SCANCODE_J, SDL_SCANCODE_J),
        held(keys, SDL_SCANCODE_I, SDL_SCANCODE_I) - held(keys, SDL_SCANCODE_K, SDL_SCANCODE_K)};
    if (aiming_with_mouse_) {
        // The camera follows the inmate, who stands near the middle of the window.
        const glm::vec2 from_middle = mouse_ - window_size * 0.5f;
        // Within one unit of the middle there is no usable direction, and normalising zero would
        // give NaN. The y is flipped because window y grows downwards.
        if (glm::length(from_middle) > 1.0f)
            direction += glm::normalize(glm::vec2{from_middle.x, -from_middle.y});
    }
    for (const auto& [id, pad] : controllers_)
        direction += pad_stick(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    return limited(direction);
}

void InputMapper::publish_axes(glm::vec2 window_size) {
    const glm::vec2 move = movement();
    const glm::vec2 fire = firing(window_size);
    set_axis("Horizontal", move.x);
    set_axis("Vertical", move.y);
    set_axis("FiringX", fire.x);
    set_axis("FiringY", fire.y);
}

// Only changes are fed, so that the axes stay free for an on-screen stick or a script while the
// devices rest.
void InputMapper::set_axis(const std::string& name, float value) {
    // A new axis starts at 0, so one at rest is not fed at first; letting go differs from the last
    // value and feeds the 0 once.
    auto [entry, added] = published_.try_emplace(name, 0.0f);
    if (entry->second == value) return;
    entry->second = value;
    engine_.input().set_axis(name, value);
}

}  // namespace hg::app::desktop
