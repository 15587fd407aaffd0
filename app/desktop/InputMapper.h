#pragma once

#include <map>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/ui/Canvas.h"

namespace hg::engine {
class Engine;
}

namespace hg::app::desktop {

// Feeds the engine's input what the player's devices do: keys, the mouse as the pointer,
// touches, and the four named axes from the keyboard, the right mouse button and gamepads.
// Positions go to canvas units through the window's view of the canvas.
class InputMapper {
public:
    explicit InputMapper(engine::Engine& engine) : engine_(engine) {}
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    void handle(const SDL_Event& event, glm::vec2 window_size);
    // Once a frame, before the engine's: the axes as the devices hold them now.
    void publish_axes(glm::vec2 window_size);

private:
    void key(const SDL_KeyboardEvent& event);
    void mouse_button(const SDL_MouseButtonEvent& event, bool down);
    void finger(const SDL_TouchFingerEvent& event, glm::vec2 window_size);
    void controller_added(int device);
    void controller_removed(SDL_JoystickID id);
    void controller_button(const SDL_ControllerButtonEvent& event, bool down);
    void hud_press(std::size_t control, bool down);
    glm::vec2 movement() const;
    glm::vec2 firing(glm::vec2 window_size) const;
    void set_axis(const std::string& name, float value);

    engine::Engine& engine_;
    engine::CanvasView canvas_;
    glm::vec2 mouse_{0.0f};
    bool aiming_with_mouse_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::map<SDL_FingerID, int> fingers_;
    std::map<std::size_t, int> held_controls_;  // HUD control -> how many keys or buttons hold it
    std::map<std::string, float> published_;
};

}  // namespace hg::app::desktop
