/*
 * Paints the flat layer over the scene into ImGui's background draw list, so it has to run inside
 * an ImGui frame. A frame first lays out the widgets for the window's size and keeps the resulting
 * canvas view, which later steps use to turn canvas units into pixels. Then everything is added
 * from back to front: texts placed in the world, glows at the screen's edges, widgets, the GUI and
 * finally the fades. The helpers work on rectangles in window pixels with y pointing down, while
 * widgets and sticks measure y upwards.
 */
#include "app/desktop/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "app/desktop/GuiPainter.h"
#include "app/desktop/Icons.h"
#include "engine/Engine.h"
#include "engine/ScreenFade.h"
#include "engine/render/ScreenEdges.h"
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

// Colours brightened past 1 are cut to full brightness by the conversion.
ImU32 colour(glm::vec4 rgba) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4{rgba.r, rgba.g, rgba.b, std::clamp(rgba.a, 0.0f, 1.0f)});
}

// Scales the colour and leaves its alpha alone, so a darker shade is just as opaque.
glm::vec4 shaded(glm::vec4 rgba, float light) { return {glm::vec3{rgba} * light, rgba.a}; }

ImVec2 im(glm::vec2 point) { return {point.x, point.y}; }

struct Rect {
    glm::vec2 min, max;
    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
};

// A widget's rectangle in window pixels.
Rect on_window(const engine::Widget& widget, const engine::CanvasView& canvas) {
    // Canvas y points up, so the top left corner adds half the height and the bottom right one
    // subtracts it.
    const glm::vec2 half = widget.world_size() * 0.5f;
    const glm::vec2 top_left = canvas.to_window(widget.center() + glm::vec2{-half.x, half.y});
    const glm::vec2 bottom_right = canvas.to_window(widget.center() + glm::vec2{half.x, -half.y});
    return {top_left, bottom_right};
}

// Pressed buttons darken and buttons that cannot be pressed fade, whatever shows them.
glm::vec4 button_look(const engine::SceneObject& object, glm::vec4 rgba) {
    const auto* button = object.get_component<engine::Button>();
    if (!button) return rgba;
    // This test comes before the pressed one, so a button that cannot be used looks the same
    // whether held or not.
    if (!button->interactable) return {glm::vec3{rgba} * 0.6f, rgba.a * 0.6f};
    return button->pressed() ? shaded(rgba, 0.7f) : rgba;
}

// Fills lines greedily, word by word, and starts a new one at each line break. If "one two" fits
// but "one two three" does not, the result is "one two" and "three". A word wider than the width
// is kept whole on a line of its own, and an empty text gives one empty line.
std::vector<std::string> wrapped_lines(ImFont& font, float size, std::string_view text, float width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Running up to and including the text's size keeps a trailing line break: "a" followed by a
    // break gives "a" and an empty line.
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
            // The test for an empty line keeps a too wide first word from leaving a blank line
            // above itself.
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
    // Text under a pixel high is unreadable, so it is not laid out at all.
    if (size < 1.0f || text.text.empty()) return;
    // The wrapping width is at least one font size, even in a very narrow rectangle.
    const std::vector<std::string> lines =
        wrapped_lines(font, size, text.text, std::max(rect.size().x, size));
    // The block is centred on the rectangle's height, with lines one font size apart: three lines
    // of 20 pixels start 30 above the centre. Text too tall for its rectangle sticks out equally
    // above and below.
    float y = rect.centre().y - size * static_cast<float>(lines.size()) * 0.5f;
    for (const std::string& line : lines) {
        const float width = font.CalcTextSizeA(size, FLT_MAX, 0.0f, line.c_str()).x;
        float x = rect.min.x;
        if (text.alignment == engine::Text::Alignment::Center) x = rect.centre().x - width * 0.5f;
        if (text.alignment == engine::Text::Alignment::Right) x = rect.max.x - width;
        // The shadow is drawn first so the letters cover it. It lies one pixel off for text up to
        // 24 pixels and grows with larger text, to 2 at 48.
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
    // A fill of 0.75 ends at half a turn, pi: the first slice runs from -pi/2 to pi/2 and the
    // second from there to pi. A full circle is two half turns. The fill must already lie between
    // 0 and 1.
    for (float from = -quarter; from < end; from += 2.0f * quarter) {
        list.PathLineTo(centre);
        list.PathArcTo(centre, radius, from, std::min(from + 2.0f * quarter, end), 32);
        list.PathFillConvex(rgba);
    }
}

// One look for every pressable thing: a rounded face of its colour on a darker lip, lit along
// its top, with a light rim.
void draw_button_face(ImDrawList& list, const Rect& rect, glm::vec4 face) {
    const float rounding = std::min(rect.size().x, rect.size().y) * 0.22f;
    // The lip is 7 pixels on a button 100 high and never under 2. The darker plate fills the whole
    // rectangle and the face stops short of its bottom by this much, which leaves the lip showing.
    // The same distance drops the shadow below the button.
    const float lip = std::max(2.0f, rect.size().y * 0.07f);
    list.AddRectFilled(im(rect.min + glm::vec2{0.0f, lip}), im(rect.max + glm::vec2{0.0f, lip}),
                       colour({0.0f, 0.0f, 0.0f, face.a * 0.35f}), rounding);
    list.AddRectFilled(im(rect.min), im(rect.max), colour(shaded(face, 0.62f)), rounding);
    list.AddRectFilled(im(rect.min), im(rect.max - glm::vec2{0.0f, lip}), colour(face), rounding);
    // The sheen covers the upper 45 percent and keeps 2 pixels away from the rim at the top and
    // sides.
    const glm::vec2 sheen_max{rect.max.x, rect.min.y + rect.size().y * 0.45f};
    list.AddRectFilled(im(rect.min + glm::vec2{2.0f}), im(sheen_max - glm::vec2{2.0f, 0.0f}),
                       colour({1.0f, 1.0f, 1.0f, face.a * 0.16f}), rounding, ImDrawFlags_RoundCornersTop);
    list.AddRect(im(rect.min), im(rect.max), colour({glm::min(glm::vec3{face} * 1.45f, 1.0f), face.a}),
                 rounding, 0, std::max(1.5f, rect.size().y * 0.03f));
}

// Panels: a dark, slightly blue plate with a steel rim and the jumpsuit's orange along its top.
void draw_panel(ImDrawList& list, const Rect& rect, glm::vec4 fill) {
    const float rounding = std::clamp(std::min(rect.size().x, rect.size().y) * 0.05f, 4.0f, 18.0f);
    // Sizes follow the panel within limits: one 300 high gets a stripe of 5.4 pixels, one 1000
    // high stays at 8.
    const float stripe = std::clamp(rect.size().y * 0.018f, 3.0f, 8.0f);
    list.AddRectFilled(im(rect.min + glm::vec2{0.0f, stripe}), im(rect.max + glm::vec2{0.0f, stripe}),
                       colour({0.0f, 0.0f, 0.0f, fill.a * 0.4f}), rounding);
    list.AddRectFilled(im(rect.min), im(rect.max), colour(fill), rounding);
    // The orange is laid two stripes high so that its top corners can follow the plate's rounding,
    // then the fill colour goes over its lower half. What stays visible is one stripe with a
    // straight lower edge.
    list.AddRectFilled(im(rect.min), im({rect.max.x, rect.min.y + stripe * 2.0f}),
                       colour({0.95f, 0.5f, 0.15f, fill.a}), rounding, ImDrawFlags_RoundCornersTop);
    list.AddRectFilled(im({rect.min.x, rect.min.y + stripe}), im({rect.max.x, rect.min.y + stripe * 2.0f}),
                       colour(fill));
    list.AddRect(im(rect.min), im(rect.max), colour({0.45f, 0.52f, 0.62f, fill.a * 0.9f}), rounding, 0, 2.0f);
}

// Bars are rounded at both ends, their fill too, lit along the top.
void draw_bar(ImDrawList& list, const Rect& rect, float fill, glm::vec4 rgba) {
    const float rounding = rect.size().y * 0.5f;
    // The fill grows from the left edge; the unfilled rest is not painted, so whatever lies behind
    // shows there.
    const glm::vec2 max{rect.min.x + rect.size().x * fill, rect.max.y};
    list.AddRectFilled(im(rect.min), im(max), colour(rgba), rounding);
    // The highlight is inset by half a rounding at each end, so a fill no longer than one rounding
    // leaves it no width.
    if (max.x - rect.min.x <= rounding) return;
    list.AddRectFilled(im(rect.min + glm::vec2{rounding * 0.5f, 1.0f}),
                       im({max.x - rounding * 0.5f, rect.min.y + rect.size().y * 0.4f}),
                       colour({1.0f, 1.0f, 1.0f, rgba.a * 0.25f}), rounding * 0.4f);
}

// What bars run in and short lines are written on: a dark rounded slot with a faint rim.
void draw_groove(ImDrawList& list, const Rect& rect, glm::vec4 rgba) {
    // Half the height rounds the ends fully, the same shape as a bar of that height.
    const float rounding = rect.size().y * 0.5f;
    list.AddRectFilled(im(rect.min), im(rect.max), colour(rgba), rounding);
    list.AddRect(im(rect.min), im(rect.max), colour({0.45f, 0.52f, 0.62f, rgba.a * 0.6f}), rounding, 0, 1.5f);
}

void draw_image(ImDrawList& list, const engine::Image& image, const Rect& rect) {
    const float fill = std::clamp(image.fill_amount, 0.0f, 1.0f);
    const glm::vec4 look = button_look(image.object(), image.color);
    // An empty fill hides every kind of image. A partial one shortens only radial images, bars and
    // the plain shapes at the end; icons, button faces, panels and grooves are drawn whole.
    if (fill <= 0.0f || image.color.a <= 0.0f) return;
    if (image.fill == engine::Image::Fill::Radial) {
        draw_radial(list, rect, fill, colour(look));
        return;
    }
    // A true result means the icon has been drawn and nothing else is needed. Icons therefore win
    // over the button face and the named looks below, and of the tint only the alpha reaches them.
    if (draw_icon(list, image.sprite, rect.min, rect.max, look.a)) return;
    if (image.object().get_component<engine::Button>()) {
        draw_button_face(list, rect, look);
    } else if (image.sprite == "panel") {
        draw_panel(list, rect, look);
    } else if (image.sprite == "bar") {
        draw_bar(list, rect, fill, look);
    } else if (image.sprite == "groove") {
        draw_groove(list, rect, look);
    } else {
        // Other pictures are rounded shapes of their colour; a plain rectangle has square corners.
        const float rounding = image.sprite.empty() ? 0.0f : std::min(rect.size().x, rect.size().y) * 0.18f;
        const glm::vec2 max{rect.min.x + rect.size().x * fill, rect.max.y};
        list.AddRectFilled(im(rect.min), im(max), colour(look), rounding);
    }
}

void draw_plain_button(ImDrawList& list, const engine::Button& button, const Rect& rect) {
    // The default blue still goes through button_look, so buttons without a picture darken and
    // fade like the others.
    draw_button_face(list, rect, button_look(button.object(), {0.25f, 0.45f, 0.75f, 1.0f}));
}

void draw_slider(ImDrawList& list, const engine::Slider& slider, const Rect& rect) {
    const float range = slider.max_value - slider.min_value;
    // Equal limits give a share of 0 instead of a division by zero. With limits of 10 and 30, a
    // value of 15 gives 0.25, and values outside the limits stop at the ends.
    const float share =
        range != 0.0f ? std::clamp((slider.value() - slider.min_value) / range, 0.0f, 1.0f) : 0.0f;
    const float track = std::max(rect.size().y * 0.3f, 4.0f);
    const float mid = rect.centre().y;
    // The knob's centre travels the full width, so at either end half of the knob lies outside the
    // rectangle.
    const float knob_x = rect.min.x + rect.size().x * share;
    list.AddRectFilled({rect.min.x, mid - track * 0.5f}, {rect.max.x, mid + track * 0.5f},
                       colour({0.1f, 0.1f, 0.12f, 0.8f}), track * 0.5f);
    list.AddRectFilled({rect.min.x, mid - track * 0.5f}, {knob_x, mid + track * 0.5f},
                       colour({0.95f, 0.7f, 0.2f, 1.0f}), track * 0.5f);
    // The knob comes last, over the seam between the filled and the empty track, and keeps a
    // radius of at least 6 pixels on flat sliders.
    list.AddCircleFilled({knob_x, mid}, std::max(rect.size().y * 0.5f, 6.0f),
                         colour({0.95f, 0.95f, 0.95f, 1.0f}));
}

void draw_stick(ImDrawList& list, const engine::Stick& stick, const Rect& rect, float scale) {
    const glm::vec2 centre = rect.centre();
    // The ring's size comes from the stick's own reach, scaled to pixels; the rectangle only gives
    // its centre.
    const float reach = stick.reach() * scale;
    list.AddCircleFilled(im(centre), reach, colour({1.0f, 1.0f, 1.0f, 0.12f}), 48);
    list.AddCircle(im(centre), reach, colour({1.0f, 1.0f, 1.0f, 0.35f}), 48, 3.0f);
    // The offset's y is turned round because it points up while the window's points down.
    const glm::vec2 knob = centre + glm::vec2{stick.offset().x, -stick.offset().y} * scale;
    list.AddCircleFilled(im(knob), reach * 0.42f, colour({1.0f, 1.0f, 1.0f, stick.held() ? 0.75f : 0.5f}),
                         32);
}

}  // namespace

void UiPainter::draw(engine::Engine& engine, const View& view, glm::vec2 window_size) {
    // The order matters: the layout needs the window's size, and the view read after it is what
    // places each widget below.
    engine.ui().set_window_size(window_size);
    engine.ui().lay_out();
    canvas_ = engine.ui().view();
    // This list lies behind all ImGui windows, so those stay on top of what is painted here.
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    draw_world_texts(engine, view, list);
    draw_screen_edges(engine, list, window_size);
    draw_widgets(engine, list);
    paint_gui(engine.gui(), canvas_, list);
    // Fades come after everything else so that they cover the widgets and the GUI too.
    draw_fades(engine, list, window_size);
    // The next frame's GUI pass places world points in this window.
    engine.gui().set_window_size(window_size);
}

// Nothing of the UI shows outside the safe area: a panel waiting beyond it stays hidden however
// wide or tall the window is.
void UiPainter::draw_widgets(engine::Engine& engine, ImDrawList& list) {
    // The safe area is centred on the canvas origin, so half its extent reaches each side.
    const glm::vec2 half = canvas_.safe_extent() * 0.5f;
    list.PushClipRect(im(canvas_.to_window({-half.x, half.y})), im(canvas_.to_window({half.x, -half.y})),
                      true);
    // Later widgets paint over earlier ones, so the order of this list decides what covers what.
    for (const engine::Widget* widget : engine.ui().widgets_back_to_front()) draw_widget(*widget, list);
    list.PopClipRect();
}

void UiPainter::draw_world_texts(engine::Engine& engine, const View& view, ImDrawList& list) {
    for (engine::Text3D* text : engine.find_objects_of_type<engine::Text3D>()) {
        if (!text->is_active_and_enabled() || text->text.empty()) continue;
        const glm::vec4 clip = view.view_projection * glm::vec4{text->transform().position(), 1.0f};
        // In a perspective view w is the distance in front of the eye. Points behind it or almost
        // at it are dropped, since dividing by such a w would mirror them or throw them far off.
        if (clip.w <= 0.05f) continue;
        const glm::vec2 ndc = glm::vec2{clip} / clip.w;
        // Maps -1 to 1 onto pixels and flips y: in a viewport of 1280 by 720 the point 0, 0 lands
        // at 640, 360.
        const glm::vec2 centre{(ndc.x * 0.5f + 0.5f) * static_cast<float>(view.viewport.x),
                               (0.5f - ndc.y * 0.5f) * static_cast<float>(view.viewport.y)};
        // Text shrinks with distance: a font size of 0.5 with a focal length of 800 pixels is 40
        // pixels high at distance 10. Sizes too small to read or too large to be useful are
        // skipped.
        const float size = text->font_size * view.focal_pixels / clip.w;
        if (size < 2.0f || size > 600.0f) continue;
        // A temporary label lets world text share draw_text with the widgets. Its size is already
        // in pixels, hence the scale of 1 in the call.
        engine::Text label;
        label.text = text->text;
        label.color = text->color;
        label.font_size = size;
        // The rectangle is exactly as wide as the text, and wrapping happens only beyond that
        // width, so spaces do not break the line.
        const float width = font_->CalcTextSizeA(size, FLT_MAX, 0.0f, text->text.c_str()).x;
        draw_text(list, *font_, label,
                  Rect{centre - glm::vec2{width, size} * 0.5f, centre + glm::vec2{width, size} * 0.5f}, 1.0f);
    }
}

void UiPainter::draw_widget(const engine::Widget& widget, ImDrawList& list) {
    const Rect rect = on_window(widget, canvas_);
    // A widget with no area, or one turned inside out by a negative size, is skipped before any
    // look divides or rounds by it.
    if (rect.size().x <= 0.0f || rect.size().y <= 0.0f) return;
    // The first matching type decides the look, and a widget of none of these types draws nothing.
    // Text and sticks also take the canvas scale, because their own sizes are in canvas units.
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

// Four bands, each from the glow's colour at the edge to nothing; where two meet in a corner
// they add up, as a vignette darkens its corners.
void UiPainter::draw_screen_edges(engine::Engine& engine, ImDrawList& list, glm::vec2 window_size) {
    for (const engine::ScreenEdges* edges : engine.find_objects_of_type<engine::ScreenEdges>()) {
        if (!edges->is_active_and_enabled() || edges->color.a <= 0.0f) continue;
        const ImU32 edge = colour(edges->color);
        // Keeping the colour and dropping only the alpha makes the band fade out without drifting
        // towards black.
        const ImU32 none = colour({glm::vec3{edges->color}, 0.0f});
        // The depth is a share of the window's height for the side bands too, so all four are
        // equally deep: 0.2 of 1080 is 216 pixels.
        const float depth = edges->depth * window_size.y;
        const glm::vec2 far = window_size;
        // The four colours go clockwise from the upper left corner, so each call puts the edge
        // colour on the two corners that touch its side of the window.
        list.AddRectFilledMultiColor({0.0f, 0.0f}, {far.x, depth}, edge, edge, none, none);
        list.AddRectFilledMultiColor({0.0f, far.y - depth}, im(far), none, none, edge, edge);
        list.AddRectFilledMultiColor({0.0f, 0.0f}, {depth, far.y}, edge, none, none, edge);
        list.AddRectFilledMultiColor({far.x - depth, 0.0f}, im(far), none, edge, edge, none);
    }
}

void UiPainter::draw_fades(engine::Engine& engine, ImDrawList& list, glm::vec2 window_size) {
    // Several active fades are laid over one another, each covering the whole window; fully
    // transparent ones add nothing to the list.
    for (engine::ScreenFade* fade : engine.find_objects_of_type<engine::ScreenFade>())
        if (fade->is_active_and_enabled() && fade->color().a > 0.0f)
            list.AddRectFilled({0.0f, 0.0f}, im(window_size), colour(fade->color()));
}

}  // namespace hg::app::desktop
