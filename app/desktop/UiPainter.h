#pragma once

#include <glm/vec2.hpp>

#include "app/desktop/Renderer.h"
#include "engine/ui/Canvas.h"

struct ImDrawList;
struct ImFont;

namespace hg::engine {
class Engine;
class Widget;
}  // namespace hg::engine

namespace hg::app::desktop {

// Draws the UI with ImGui's draw lists, behind ImGui's own windows: the world's 3D texts, the
// glow at the screen's edges, then every widget of every canvas back to front in the reference
// canvas scaled to the window, then the immediate-mode GUI, then the screen fade over all of it.
class UiPainter {
public:
    explicit UiPainter(ImFont* font) : font_(font) {}

    void draw(engine::Engine& engine, const View& view, glm::vec2 window_size);

private:
    void draw_world_texts(engine::Engine& engine, const View& view, ImDrawList& list);
    void draw_widgets(engine::Engine& engine, ImDrawList& list);
    void draw_widget(const engine::Widget& widget, ImDrawList& list);
    void draw_screen_edges(engine::Engine& engine, ImDrawList& list, glm::vec2 window_size);
    void draw_fades(engine::Engine& engine, ImDrawList& list, glm::vec2 window_size);

    ImFont* font_;
    engine::CanvasView canvas_;
};

}  // namespace hg::app::desktop
