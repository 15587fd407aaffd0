#include "app/desktop/GuiPainter.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <imgui.h>

#include "engine/ui/Gui.h"

namespace hg::app::desktop {

namespace {

// A texture as a flat colour; an outline leaves what lies under its middle visible, as a
// frame picture does.
struct FlatTexture {
    std::string_view name;
    glm::vec4 color;
    bool outline;
};

constexpr std::array flat_textures{
    FlatTexture{"HealthBarBackground", {0.08f, 0.08f, 0.1f, 0.75f}, false},
    FlatTexture{"HealthBarForeground", {0.85f, 0.15f, 0.12f, 1.0f}, false},
    FlatTexture{"HealthBarFrame", {0.9f, 0.8f, 0.55f, 1.0f}, true},
};
constexpr FlatTexture unknown_texture{"", {0.6f, 0.6f, 0.6f, 0.8f}, false};

const FlatTexture& flat_texture(std::string_view name) {
    const auto* found = std::find_if(flat_textures.begin(), flat_textures.end(),
                                     [name](const FlatTexture& texture) { return texture.name == name; });
    return found != flat_textures.end() ? *found : unknown_texture;
}

ImU32 colour(glm::vec4 rgba) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4{rgba.r, rgba.g, rgba.b, std::clamp(rgba.a, 0.0f, 1.0f)});
}

// Canvas pixels from the top left, as the GUI draws, to window pixels.
ImVec2 on_window(const engine::CanvasView& canvas, float x, float y) {
    const glm::vec2 half = engine::Canvas::reference_size * 0.5f;
    const glm::vec2 point = canvas.to_window({x - half.x, half.y - y});
    return {point.x, point.y};
}

void paint(const engine::GuiCommand& command, const engine::CanvasView& canvas, ImDrawList& list) {
    const engine::GuiRect& rect = command.rect;
    const ImVec2 min = on_window(canvas, rect.x, rect.y);
    const ImVec2 max = on_window(canvas, rect.x + rect.width, rect.y + rect.height);
    if (command.kind == engine::GuiCommand::Kind::Rectangle) {
        list.AddRectFilled(min, max, colour(command.color));
        return;
    }
    // A flat colour has no shape of its own, so it fits and crops to the whole rectangle alike.
    const FlatTexture& texture = flat_texture(command.texture);
    if (texture.outline)
        list.AddRect(min, max, colour(texture.color), 0.0f, 0, std::max(2.0f * canvas.scale(), 1.0f));
    else
        list.AddRectFilled(min, max, colour(texture.color));
}

}  // namespace

void paint_gui(const engine::Gui& gui, const engine::CanvasView& canvas, ImDrawList& list) {
    for (const engine::GuiCommand& command : gui.commands()) paint(command, canvas, list);
}

}  // namespace hg::app::desktop
