#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace hg::engine {

class Engine;

// A rectangle of the immediate-mode GUI in pixels of the 1280x720 reference canvas, measured
// from its top left corner with y down.
struct GuiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const GuiRect&) const = default;
};

// How a texture meets its rectangle: whole and centred inside it keeping its shape, or
// covering it keeping its shape with the overflow cut off.
enum class TextureScaling { Fit, Crop };

struct GuiCommand {
    enum class Kind { Rectangle, Texture };

    Kind kind = Kind::Rectangle;
    GuiRect rect;
    glm::vec4 color{1.0f};  // a rectangle's fill
    std::string texture;    // a texture's name
    TextureScaling scaling = TextureScaling::Fit;
};

// The immediate-mode drawing pass. Once a frame, after the tweens and before drawing, the engine
// clears the last frame's commands and calls `on_gui` on every enabled component of active
// objects; what they draw here is what the desktop paints over the widgets and what headless
// runs can read.
class Gui {
public:
    explicit Gui(Engine& engine) : engine_(engine) {}

    void fill_rect(const GuiRect& rect, glm::vec4 color);
    void draw_texture(const GuiRect& rect, std::string_view texture,
                      TextureScaling scaling = TextureScaling::Fit);

    // Where a world point shows on the reference canvas, seen through the scene's camera; none
    // when it is behind the eye.
    std::optional<glm::vec2> world_to_screen(const glm::vec3& point) const;

    const std::vector<GuiCommand>& commands() const { return commands_; }

    // The window the canvas is shown in, letterboxed, while the world fills all of it. The host
    // reports it; headless it is the reference canvas.
    void set_window_size(glm::vec2 size) { window_size_ = size; }
    glm::vec2 window_size() const { return window_size_; }

    // The engine's side of the pass.
    void begin_pass();
    void end_pass() { in_pass_ = false; }

private:
    bool accepts_drawing() const;

    Engine& engine_;
    std::vector<GuiCommand> commands_;
    glm::vec2 window_size_{1280.0f, 720.0f};
    bool in_pass_ = false;
};

}  // namespace hg::engine
