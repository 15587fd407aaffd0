#pragma once

#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

struct ImFont;

namespace hg::app::desktop {

// The game's window: SDL2 with an OpenGL 3.3 core context and Dear ImGui on top of it.
class Window {
public:
    static constexpr int default_width = 1280;
    static constexpr int default_height = 720;
    // Below this the UI's smallest texts could no longer be read.
    static constexpr int smallest_width = 640;
    static constexpr int smallest_height = 360;

    // None when no display can show a window; `failure` then says why.
    static std::unique_ptr<Window> open(std::string& failure, int width = default_width,
                                        int height = default_height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    glm::ivec2 size() const;
    void toggle_fullscreen();
    // Seconds between two refreshes of the display the window is on.
    double refresh_period() const;
    // The display destroyed the window under the game (another program closed it).
    bool closed_from_outside() const;

    // The UI font, baked large so that big labels stay sharp; small overlays use ImGui's default.
    ImFont* ui_font() const { return ui_font_; }

    void begin_ui_frame();
    // Draws the ImGui frame into the back buffer.
    void render_ui();
    void swap();

private:
    Window() = default;
    bool create(std::string& failure, int width, int height);
    void load_fonts();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool sdl_started_ = false;
    bool imgui_started_ = false;
    ImFont* ui_font_ = nullptr;
};

}  // namespace hg::app::desktop
