#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Engine.h"

namespace hg::engine {
class Anchor;
class Image;
class Slider;
class Text;
}  // namespace hg::engine

namespace hg::content {

// How a layout's texts and buttons look when a call does not say otherwise.
struct WidgetStyle {
    float text_width;
    float font_size;
    glm::vec2 button_size;
    glm::vec4 button_color;
};

// The widget makers the UI layouts share; positions are canvas units from the parent's centre.
class WidgetBuilder {
protected:
    WidgetBuilder(engine::Engine& engine, WidgetStyle style) : engine_(engine), style_(style) {}

    engine::SceneObject& node(const std::string& name, engine::SceneObject& parent, glm::vec2 at);
    engine::Text& text(const std::string& name, engine::SceneObject& parent, glm::vec2 at, std::string words);
    engine::Text& text(const std::string& name, engine::SceneObject& parent, glm::vec2 at, std::string words,
                       float font_size);
    engine::Image& image(const std::string& name, engine::SceneObject& parent, glm::vec2 at, glm::vec2 size,
                         glm::vec4 color);
    // A plate of the UI's one panel look (the desktop draws the art), in this colour.
    engine::Image& panel(const std::string& name, engine::SceneObject& parent, glm::vec2 at, glm::vec2 size,
                         glm::vec4 color);
    // One of the UI's icons ("cash", "coins", "energy", "experience", "key", "bomb", "timer",
    // "health", "guards"), a square of this side; it takes no presses.
    engine::Image& icon(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                        const std::string& kind, float side);
    // A group kept at a place of the safe area (see engine::Anchor); its children sit around it.
    engine::SceneObject& anchored(const std::string& name, engine::SceneObject& parent, glm::vec2 point,
                                  glm::vec2 offset);
    // Keeps an object at a place of the safe area from now on.
    static engine::Anchor& keep_at(engine::SceneObject& object, glm::vec2 point, glm::vec2 offset);
    // A widget's object stretched over the whole safe area: backdrops and covers.
    static void cover_safe_area(engine::SceneObject& object);
    engine::SceneObject& button(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                const std::string& caption, std::function<void()> press);
    engine::SceneObject& button(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                const std::string& caption, std::function<void()> press, glm::vec2 size);
    engine::SceneObject& button(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                const std::string& caption, std::function<void()> press, glm::vec2 size,
                                glm::vec4 color);
    // A 0-to-1 slider; `changed` runs whenever its value changes.
    engine::Slider& slider(const std::string& name, engine::SceneObject& parent, glm::vec2 at, glm::vec2 size,
                           std::function<void()> changed);

    engine::Engine& engine_;

private:
    WidgetStyle style_;
};

}  // namespace hg::content
