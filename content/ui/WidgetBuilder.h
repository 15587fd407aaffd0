#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Engine.h"

namespace hg::engine {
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
