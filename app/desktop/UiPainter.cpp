#include "app/desktop/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "app/desktop/GuiPainter.h"
#include "engine/Engine.h"
#include "engine/ScreenFade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stick.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "engine/ui/Ui.h"

namespace hg::app::desktop {

namespace {

ImU32 colour(glm::vec4 rgba) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4{rgba.r, rgba.g, rgba.b, std::clamp(rgba.a, 0.0f, 1.0f)});
}

glm::vec4 shaded(glm::vec4 rgba, float light) { return {glm::vec3{rgba} * light, rgba.a}; }

ImVec2 im(glm::vec2 point) { return {point.x, point.y}; }

struct Rect {
    glm::vec2 min, max;
    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
};

// A widget's rectangle in window pixels.
Rect on_window(const engine::Widget& widget, const engine::CanvasView& canvas) {
    const glm::vec2 half = widget.world_size() * 0.5f;
    const glm::vec2 top_left = canvas.to_window(widget.center() + glm::vec2{-half.x, half.y});
    const glm::vec2 bottom_right = canvas.to_window(widget.center() + glm::vec2{half.x, -half.y});
    return {top_left, bottom_right};
}

// Pressed buttons darken and buttons that cannot be pressed fade, whatever shows them.
glm::vec4 button_look(const engine::SceneObject& object, glm::vec4 rgba) {
    const auto* button = object.get_component<engine::Button>();
    if (!button) return rgba;
    if (!button->interactable) return {glm::vec3{rgba} * 0.6f, rgba.a * 0.6f};
    return button->pressed() ? shaded(rgba, 0.7f) : rgba;
}

std::vector<std::string> wrapped_lines(ImFont& font, float size, std::string_view text, float width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line;
        std::string_view paragraph = text.substr(start, end - start);
        std::size_t word_start = 0;
        while (word_start <= paragraph.size()) {
            std::size_t word_end = paragraph.find(' ', word_start);
            if (word_end == std::string_view::npos) word_end = paragraph.size();
            std::string candidate =
                line.empty() ? std::string{paragraph.substr(word_start, word_end - word_start)}
                             : line + " " + std::string{paragraph.substr(word_start, word_end - word_start)};
            if (!line.empty() && font.CalcTextSizeA(size, FLT_MAX, 0.0f, candidate.c_str()).x > width) {
                lines.push_back(line);
                line = std::string{paragraph.substr(word_start, word_end - word_start)};
            } else {
                line = candidate;
            }
            word_start = word_end + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void draw_text(ImDrawList& list, ImFont& font, const engine::Text& text, const Rect& rect, float scale) {
    const float size = text.font_size * scale;
    if (size < 1.0f || text.text.empty()) return;
    const std::vector<std::string> lines =
        wrapped_lines(font, size, text.text, std::max(rect.size().x, size));
    float y = rect.centre().y - size * static_cast<float>(lines.size()) * 0.5f;
    for (const std::string& line : lines) {
        const float width = font.CalcTextSizeA(size, FLT_MAX, 0.0f, line.c_str()).x;
        float x = rect.min.x;
        if (text.alignment == engine::Text::Alignment::Center) x = rect.centre().x - width * 0.5f;
        if (text.alignment == engine::Text::Alignment::Right) x = rect.max.x - width;
        const float drop = std::max(1.0f, size / 24.0f);
        list.AddText(&font, size, ImVec2{x + drop, y + drop},
                     colour({0.0f, 0.0f, 0.0f, text.color.a * 0.45f}), line.c_str());
        list.AddText(&font, size, ImVec2{x, y}, colour(text.color), line.c_str());
        y += size;
    }
}

void draw_radial(ImDrawList& list, const Rect& rect, float fill, ImU32 rgba) {
    constexpr float quarter = std::numbers::pi_v<float> * 0.5f;
    const ImVec2 centre = im(rect.centre());
    const float radius = std::min(rect.size().x, rect.size().y) * 0.5f;
    // Clockwise from the top on a window whose y points down; in slices of at most half a turn,
    // so that each one is convex.
    const float end = -quarter + 4.0f * quarter * fill;
    for (float from = -quarter; from < end; from += 2.0f * quarter) {
        list.PathLineTo(centre);
        list.PathArcTo(centre, radius, from, std::min(from + 2.0f * quarter, end), 32);
        list.PathFillConvex(rgba);
    }
}

void draw_image(ImDrawList& list, const engine::Image& image, const Rect& rect) {
    const float fill = std::clamp(image.fill_amount, 0.0f, 1.0f);
    const ImU32 rgba = colour(button_look(image.object(), image.color));
    if (fill <= 0.0f || image.color.a <= 0.0f) return;
    if (image.fill == engine::Image::Fill::Radial) {
        draw_radial(list, rect, fill, rgba);
        return;
    }
    // Pictures of the game are rounded panels; a plain rectangle has square corners.
    const float rounding = image.sprite.empty() ? 0.0f : std::min(rect.size().x, rect.size().y) * 0.18f;
    const glm::vec2 max{rect.min.x + rect.size().x * fill, rect.max.y};
    list.AddRectFilled(im(rect.min), im(max), rgba, rounding);
}

void draw_plain_button(ImDrawList& list, const engine::Button& button, const Rect& rect) {
    const glm::vec4 face = button_look(button.object(), {0.25f, 0.45f, 0.75f, 1.0f});
    const float rounding = std::min(rect.size().x, rect.size().y) * 0.25f;
    list.AddRectFilled(im(rect.min), im(rect.max), colour(face), rounding);
    list.AddRect(im(rect.min), im(rect.max), colour(shaded(face, 1.4f)), rounding, 0, 2.0f);
}

void draw_slider(ImDrawList& list, const engine::Slider& slider, const Rect& rect) {
    const float range = slider.max_value - slider.min_value;
    const float share =
        range != 0.0f ? std::clamp((slider.value() - slider.min_value) / range, 0.0f, 1.0f) : 0.0f;
    const float track = std::max(rect.size().y * 0.3f, 4.0f);
    const float mid = rect.centre().y;
    const float knob_x = rect.min.x + rect.size().x * share;
    list.AddRectFilled({rect.min.x, mid - track * 0.5f}, {rect.max.x, mid + track * 0.5f},
                       colour({0.1f, 0.1f, 0.12f, 0.8f}), track * 0.5f);
    list.AddRectFilled({rect.min.x, mid - track * 0.5f}, {knob_x, mid + track * 0.5f},
                       colour({0.95f, 0.7f, 0.2f, 1.0f}), track * 0.5f);
    list.AddCircleFilled({knob_x, mid}, std::max(rect.size().y * 0.5f, 6.0f),
                         colour({0.95f, 0.95f, 0.95f, 1.0f}));
}

void draw_stick(ImDrawList& list, const engine::Stick& stick, const Rect& rect, float scale) {
    const glm::vec2 centre = rect.centre();
    const float reach = stick.reach() * scale;
    list.AddCircleFilled(im(centre), reach, colour({1.0f, 1.0f, 1.0f, 0.12f}), 48);
    list.AddCircle(im(centre), reach, colour({1.0f, 1.0f, 1.0f, 0.35f}), 48, 3.0f);
    const glm::vec2 knob = centre + glm::vec2{stick.offset().x, -stick.offset().y} * scale;
    list.AddCircleFilled(im(knob), reach * 0.42f, colour({1.0f, 1.0f, 1.0f, stick.held() ? 0.75f : 0.5f}),
                         32);
}

}  // namespace

void UiPainter::draw(engine::Engine& engine, const View& view, glm::vec2 window_size) {
    canvas_.window_size = window_size;
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    draw_world_texts(engine, view, list);
    for (const engine::Widget* widget : engine.ui().widgets_back_to_front()) draw_widget(*widget, list);
    paint_gui(engine.gui(), canvas_, list);
    draw_fades(engine, list, window_size);
    // The next frame's GUI pass places world points in this window.
    engine.gui().set_window_size(window_size);
}

void UiPainter::draw_world_texts(engine::Engine& engine, const View& view, ImDrawList& list) {
    for (engine::Text3D* text : engine.find_objects_of_type<engine::Text3D>()) {
        if (!text->is_active_and_enabled() || text->text.empty()) continue;
        const glm::vec4 clip = view.view_projection * glm::vec4{text->transform().position(), 1.0f};
        if (clip.w <= 0.05f) continue;
        const glm::vec2 ndc = glm::vec2{clip} / clip.w;
        const glm::vec2 centre{(ndc.x * 0.5f + 0.5f) * static_cast<float>(view.viewport.x),
                               (0.5f - ndc.y * 0.5f) * static_cast<float>(view.viewport.y)};
        const float size = text->font_size * view.focal_pixels / clip.w;
        if (size < 2.0f || size > 600.0f) continue;
        engine::Text label;
        label.text = text->text;
        label.color = text->color;
        label.font_size = size;
        const float width = font_->CalcTextSizeA(size, FLT_MAX, 0.0f, text->text.c_str()).x;
        draw_text(list, *font_, label,
                  Rect{centre - glm::vec2{width, size} * 0.5f, centre + glm::vec2{width, size} * 0.5f}, 1.0f);
    }
}

void UiPainter::draw_widget(const engine::Widget& widget, ImDrawList& list) {
    const Rect rect = on_window(widget, canvas_);
    if (rect.size().x <= 0.0f || rect.size().y <= 0.0f) return;
    if (const auto* image = dynamic_cast<const engine::Image*>(&widget)) {
        draw_image(list, *image, rect);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(&widget)) {
        draw_text(list, *font_, *text, rect, canvas_.scale());
    } else if (const auto* slider = dynamic_cast<const engine::Slider*>(&widget)) {
        draw_slider(list, *slider, rect);
    } else if (const auto* stick = dynamic_cast<const engine::Stick*>(&widget)) {
        draw_stick(list, *stick, rect, canvas_.scale());
    } else if (const auto* button = dynamic_cast<const engine::Button*>(&widget)) {
        // A button with a picture of its own looks like that picture.
        if (!button->object().get_component<engine::Image>()) draw_plain_button(list, *button, rect);
    }
}

void UiPainter::draw_fades(engine::Engine& engine, ImDrawList& list, glm::vec2 window_size) {
    for (engine::ScreenFade* fade : engine.find_objects_of_type<engine::ScreenFade>())
        if (fade->is_active_and_enabled() && fade->color().a > 0.0f)
            list.AddRectFilled({0.0f, 0.0f}, im(window_size), colour(fade->color()));
}

}  // namespace hg::app::desktop
