/*
 * Paints small icons into an ImGui draw list from filled circles, boxes, triangles and lines.
 * draw_icon strips the sprite's prefix, looks the rest up in a table of drawing functions and runs
 * the one it finds with a Pen made for the target rectangle. The functions think in unit
 * coordinates; the Pen turns them into window positions and applies the fade. Later shapes cover
 * earlier ones, so each function draws from back to front and its order of calls matters.
 */
#include "app/desktop/Icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include <imgui.h>

namespace hg::app::desktop {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// An icon is drawn in a square of its own units, 0 to 1 from the top left.
class Pen {
public:
    // The square takes the rectangle's shorter side and sits in its middle, so an icon is not
    // stretched: from (0, 0) to (100, 60) the side is 60 and the origin (50, 30) - (30, 30) = (20,
    // 0).
    Pen(ImDrawList& list, glm::vec2 min, glm::vec2 max, float alpha)
        : list_(list), side_(std::min(max.x - min.x, max.y - min.y)), alpha_(alpha) {
        origin_ = (min + max) * 0.5f - glm::vec2{side_ * 0.5f};
    }

    // Units are not clamped: the edge of the energy bolt runs from -0.03 to 1.03, a little outside
    // the square.
    ImVec2 at(float x, float y) const { return {origin_.x + x * side_, origin_.y + y * side_}; }
    float units(float length) const { return length * side_; }
    // The fade multiplies each shape's own alpha, so in a half-faded icon the lower layers show
    // through the upper ones.
    ImU32 ink(float r, float g, float b, float a = 1.0f) const {
        return ImGui::ColorConvertFloat4ToU32({r, g, b, a * alpha_});
    }

    void circle(float x, float y, float radius, ImU32 colour) const {
        list_.AddCircleFilled(at(x, y), units(radius), colour, 32);
    }
    void ring(float x, float y, float radius, ImU32 colour, float width) const {
        list_.AddCircle(at(x, y), units(radius), colour, 32, units(width));
    }
    void box(float x0, float y0, float x1, float y1, ImU32 colour, float rounding = 0.0f) const {
        list_.AddRectFilled(at(x0, y0), at(x1, y1), colour, units(rounding));
    }
    void outline(float x0, float y0, float x1, float y1, ImU32 colour, float rounding, float width) const {
        list_.AddRect(at(x0, y0), at(x1, y1), colour, units(rounding), 0, units(width));
    }
    void triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, ImU32 colour) const {
        list_.AddTriangleFilled(at(a.x, a.y), at(b.x, b.y), at(c.x, c.y), colour);
    }
    void line(float x0, float y0, float x1, float y1, ImU32 colour, float width) const {
        list_.AddLine(at(x0, y0), at(x1, y1), colour, units(width));
    }

private:
    ImDrawList& list_;
    float side_;
    float alpha_;
    glm::vec2 origin_;
};

// Takes the note's top left corner. The note is 0.78 by 0.46, so x may go up to 0.22 and y up to
// 0.54 before it leaves the square.
void banknote(const Pen& pen, float x, float y) {
    pen.box(x, y, x + 0.78f, y + 0.46f, pen.ink(0.16f, 0.45f, 0.2f), 0.06f);
    pen.box(x + 0.04f, y + 0.04f, x + 0.74f, y + 0.42f, pen.ink(0.36f, 0.74f, 0.34f), 0.04f);
    pen.circle(x + 0.39f, y + 0.23f, 0.12f, pen.ink(0.2f, 0.52f, 0.24f));
    pen.circle(x + 0.39f, y + 0.23f, 0.06f, pen.ink(0.55f, 0.88f, 0.5f));
    pen.circle(x + 0.13f, y + 0.23f, 0.035f, pen.ink(0.2f, 0.52f, 0.24f));
    pen.circle(x + 0.65f, y + 0.23f, 0.035f, pen.ink(0.2f, 0.52f, 0.24f));
}

void cash(const Pen& pen) {
    banknote(pen, 0.16f, 0.16f);
    // The second note lies lower and further left, and covers all of the first but a strip along
    // its top and right.
    banknote(pen, 0.06f, 0.36f);
}

// Takes the centre. The dark disc of 0.3 under the gold one of 0.25 leaves a rim 0.05 wide.
void coin(const Pen& pen, float x, float y) {
    pen.circle(x, y, 0.3f, pen.ink(0.7f, 0.45f, 0.05f));
    pen.circle(x, y, 0.25f, pen.ink(1.0f, 0.8f, 0.2f));
    pen.ring(x, y, 0.17f, pen.ink(0.8f, 0.55f, 0.08f), 0.04f);
    pen.circle(x - 0.09f, y - 0.1f, 0.05f, pen.ink(1.0f, 0.97f, 0.75f));
}

void coins(const Pen& pen) {
    coin(pen, 0.38f, 0.4f);
    coin(pen, 0.62f, 0.62f);
}

void energy(const Pen& pen) {
    const ImU32 edge = pen.ink(0.75f, 0.45f, 0.0f);
    const ImU32 bolt = pen.ink(1.0f, 0.86f, 0.15f);
    // A bolt is two slanted wedges meeting in the middle; the edge is the same shape a little larger.
    const auto draw = [&pen](ImU32 colour, float grow) {
        // Growing pushes the outer corners outwards: with 0.05 the upper tip goes from (0.62,
        // 0.02) to (0.67, -0.03).
        pen.triangle({0.62f + grow, 0.02f - grow}, {0.2f - grow, 0.58f + grow * 0.5f}, {0.55f + grow, 0.52f},
                     colour);
        pen.triangle({0.45f - grow, 0.46f}, {0.8f + grow, 0.42f - grow * 0.5f}, {0.36f - grow, 0.98f + grow},
                     colour);
    };
    // The edge has to come first; drawn second, it would hide the bolt.
    draw(edge, 0.05f);
    draw(bolt, 0.0f);
}

// Fans ten triangles out from the centre to points that lie in turn on the outer and the inner
// radius, which gives five tips.
void star(const Pen& pen, float x, float y, float outer, float inner, ImU32 colour) {
    const auto point = [&](int i) {
        const float radius = i % 2 == 0 ? outer : inner;
        // Points are 36 degrees apart, starting at -90, which is straight up because y grows
        // downwards.
        const float angle = -pi * 0.5f + pi * 0.2f * static_cast<float>(i);
        return glm::vec2{x + radius * std::cos(angle), y + radius * std::sin(angle)};
    };
    // The last triangle asks for point 10, a full turn on and even like point 0, so it closes the
    // star.
    for (int i = 0; i < 10; ++i) pen.triangle({x, y}, point(i), point(i + 1), colour);
}

void experience(const Pen& pen) {
    star(pen, 0.5f, 0.53f, 0.5f, 0.22f, pen.ink(0.25f, 0.2f, 0.6f));
    star(pen, 0.5f, 0.53f, 0.4f, 0.17f, pen.ink(0.55f, 0.65f, 1.0f));
    star(pen, 0.5f, 0.53f, 0.16f, 0.07f, pen.ink(0.9f, 0.95f, 1.0f));
}

void key(const Pen& pen) {
    const ImU32 gold = pen.ink(1.0f, 0.78f, 0.2f);
    const ImU32 dark = pen.ink(0.6f, 0.4f, 0.05f);
    pen.box(0.42f, 0.44f, 0.95f, 0.56f, dark, 0.03f);
    pen.box(0.44f, 0.46f, 0.93f, 0.54f, gold);
    pen.box(0.7f, 0.54f, 0.78f, 0.72f, gold, 0.02f);
    pen.box(0.84f, 0.54f, 0.92f, 0.66f, gold, 0.02f);
    // The head goes on after the shaft and hides its left end: the disc reaches x = 0.5, the shaft
    // starts at 0.42.
    pen.circle(0.27f, 0.5f, 0.23f, dark);
    pen.circle(0.27f, 0.5f, 0.19f, gold);
    pen.circle(0.27f, 0.5f, 0.08f, dark);
}

void bomb(const Pen& pen) {
    // The fuse comes first, so that the neck covers its lower end.
    pen.line(0.62f, 0.32f, 0.78f, 0.14f, pen.ink(0.75f, 0.6f, 0.4f), 0.06f);
    pen.box(0.52f, 0.24f, 0.7f, 0.4f, pen.ink(0.3f, 0.3f, 0.34f), 0.03f);
    pen.circle(0.42f, 0.6f, 0.34f, pen.ink(0.08f, 0.08f, 0.1f));
    pen.circle(0.42f, 0.6f, 0.3f, pen.ink(0.25f, 0.26f, 0.3f));
    pen.circle(0.32f, 0.5f, 0.08f, pen.ink(0.6f, 0.62f, 0.7f));
    star(pen, 0.82f, 0.12f, 0.14f, 0.06f, pen.ink(1.0f, 0.55f, 0.1f));
    pen.circle(0.82f, 0.12f, 0.05f, pen.ink(1.0f, 0.95f, 0.5f));
}

void timer(const Pen& pen) {
    const ImU32 rim = pen.ink(0.2f, 0.3f, 0.42f);
    pen.box(0.42f, 0.02f, 0.58f, 0.14f, rim, 0.03f);
    pen.line(0.78f, 0.18f, 0.86f, 0.1f, rim, 0.08f);
    pen.circle(0.5f, 0.56f, 0.42f, rim);
    pen.circle(0.5f, 0.56f, 0.34f, pen.ink(0.92f, 0.96f, 1.0f));
    // One tick each quarter turn, from 0.27 to 0.33 out from the centre, just inside the face's
    // radius of 0.34.
    for (int tick = 0; tick < 4; ++tick) {
        const float angle = pi * 0.5f * static_cast<float>(tick);
        pen.line(0.5f + 0.27f * std::cos(angle), 0.56f + 0.27f * std::sin(angle),
                 0.5f + 0.33f * std::cos(angle), 0.56f + 0.33f * std::sin(angle), rim, 0.04f);
    }
    pen.line(0.5f, 0.56f, 0.5f, 0.32f, pen.ink(0.85f, 0.2f, 0.15f), 0.06f);
    pen.line(0.5f, 0.56f, 0.66f, 0.56f, rim, 0.06f);
    // Drawn last, to cover the joint of the two hands.
    pen.circle(0.5f, 0.56f, 0.05f, rim);
}

void health(const Pen& pen) {
    const auto heart = [&pen](float grow, ImU32 colour) {
        pen.circle(0.31f, 0.36f, 0.22f + grow, colour);
        pen.circle(0.69f, 0.36f, 0.22f + grow, colour);
        // The lower tip moves by more than the sides do; moved by grow alone, it would leave the
        // rim thinner along the slanted sides.
        pen.triangle({0.1f - grow, 0.44f}, {0.9f + grow, 0.44f}, {0.5f, 0.9f + grow * 1.4f}, colour);
    };
    heart(0.04f, pen.ink(0.45f, 0.05f, 0.08f));
    heart(0.0f, pen.ink(0.92f, 0.2f, 0.25f));
    pen.circle(0.27f, 0.3f, 0.07f, pen.ink(1.0f, 0.7f, 0.72f));
}

void guards(const Pen& pen) {
    const ImU32 uniform = pen.ink(0.2f, 0.3f, 0.55f);
    pen.box(0.14f, 0.6f, 0.86f, 1.0f, uniform, 0.2f);
    pen.circle(0.5f, 0.4f, 0.2f, pen.ink(0.95f, 0.78f, 0.62f));
    // The cap follows the head to cover its top, which reaches up to 0.2.
    pen.box(0.26f, 0.14f, 0.74f, 0.3f, pen.ink(0.12f, 0.16f, 0.3f), 0.06f);
    pen.box(0.22f, 0.27f, 0.82f, 0.33f, pen.ink(0.12f, 0.16f, 0.3f), 0.02f);
    pen.circle(0.5f, 0.2f, 0.04f, pen.ink(1.0f, 0.8f, 0.2f));
    pen.box(0.46f, 0.66f, 0.54f, 0.96f, pen.ink(0.9f, 0.9f, 0.95f));
}

const std::map<std::string, std::function<void(const Pen&)>, std::less<>>& icons() {
    // Built on the first call and kept. The transparent comparison lets find take a string_view
    // without making a string of it.
    static const std::map<std::string, std::function<void(const Pen&)>, std::less<>> drawn{
        {"cash", cash}, {"coins", coins}, {"energy", energy}, {"experience", experience}, {"key", key},
        {"bomb", bomb}, {"timer", timer}, {"health", health}, {"guards", guards},
    };
    return drawn;
}

}  // namespace

bool draw_icon(ImDrawList& list, std::string_view sprite, glm::vec2 min, glm::vec2 max, float alpha) {
    constexpr std::string_view prefix = "icon/";
    // Tested before the prefix is cut off, since substr throws when the text is shorter than the
    // cut. "icon/bomb" leaves "bomb"; a bare "icon/" leaves an empty name, which the table does
    // not hold.
    if (!sprite.starts_with(prefix)) return false;
    const auto found = icons().find(sprite.substr(prefix.size()));
    if (found == icons().end()) return false;
    found->second(Pen{list, min, max, alpha});
    return true;
}

}  // namespace hg::app::desktop
