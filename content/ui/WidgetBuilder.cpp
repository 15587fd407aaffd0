/*
 * Creates the basic widgets from which layouts derived from WidgetBuilder are put together. Each
 * maker goes through node(), which creates the child object and places it, and then adds and sets
 * up its component. The shorter overloads fill in the layout's style and pass on to the fullest
 * one, so a change there reaches them all. Makers return references to what they made, and callers
 * adjust sizes, colours or flags afterwards.
 */
#include "content/ui/WidgetBuilder.h"

#include <utility>

#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace hg::content {

namespace {

// Button captions use this size whatever font size the layout's style sets.
constexpr float caption_font_size = 22.0f;
// Text box height per unit of font size: size 20 gets a box 32 high.
constexpr float line_height = 1.6f;

}  // namespace

// The position is local to the parent, with z at 0.
engine::SceneObject& WidgetBuilder::node(const std::string& name, engine::SceneObject& parent, glm::vec2 at) {
    auto& object = engine_.create_object(name, &parent);
    object.transform().local_position = {at, 0.0f};
    return object;
}

engine::Text& WidgetBuilder::text(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                  std::string words) {
    return text(name, parent, at, std::move(words), style_.font_size);
}

// The box takes its width from the style and its height from the font size, for a single line. A
// longer or narrower text needs its `size` set by the caller, as button() does for captions.
engine::Text& WidgetBuilder::text(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                  std::string words, float font_size) {
    auto& label = node(name, parent, at).add_component<engine::Text>();
    label.size = {style_.text_width, font_size * line_height};
    label.text = std::move(words);
    label.font_size = font_size;
    return label;
}

engine::Image& WidgetBuilder::image(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                    glm::vec2 size, glm::vec4 color) {
    auto& picture = node(name, parent, at).add_component<engine::Image>();
    picture.size = size;
    picture.color = color;
    return picture;
}

engine::Image& WidgetBuilder::panel(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                    glm::vec2 size, glm::vec4 color) {
    auto& plate = image(name, parent, at, size, color);
    plate.sprite = "panel";
    return plate;
}

engine::Image& WidgetBuilder::icon(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                   const std::string& kind, float side) {
    auto& picture = image(name, parent, at, {side, side}, glm::vec4{1.0f});
    // The kind completes the sprite's name, so "cash" asks for "icon/cash".
    picture.sprite = "icon/" + kind;
    picture.raycast_target = false;
    return picture;
}

// The group is created at the centre and moved by keep_at, which sets both its anchor and its
// first position.
engine::SceneObject& WidgetBuilder::anchored(const std::string& name, engine::SceneObject& parent,
                                             glm::vec2 point, glm::vec2 offset) {
    auto& group = node(name, parent, {0.0f, 0.0f});
    keep_at(group, point, offset);
    return group;
}

// Adds an Anchor, as cover_safe_area does too, so an object should go through one of the two,
// once.
engine::Anchor& WidgetBuilder::keep_at(engine::SceneObject& object, glm::vec2 point, glm::vec2 offset) {
    auto& anchor = object.add_component<engine::Anchor>();
    anchor.point = point;
    anchor.offset = offset;
    // Places the object at once for a canvas of the reference size. `point` counts from the centre
    // in half-canvas steps: {1, 0} with offset {-80, 0} lies 80 units inside the right edge.
    object.transform().local_position = {point * engine::Canvas::reference_size * 0.5f + offset, 0.0f};
    return anchor;
}

// Centres the object in x and y but keeps its z, so a depth given earlier survives.
void WidgetBuilder::cover_safe_area(engine::SceneObject& object) {
    object.add_component<engine::Anchor>().stretch = engine::Anchor::Stretch::Whole;
    object.transform().local_position = {0.0f, 0.0f, object.transform().local_position.z};
}

engine::SceneObject& WidgetBuilder::button(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                           const std::string& caption, std::function<void()> press) {
    return button(name, parent, at, caption, std::move(press), style_.button_size, style_.button_color);
}

engine::SceneObject& WidgetBuilder::button(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                           const std::string& caption, std::function<void()> press,
                                           glm::vec2 size) {
    return button(name, parent, at, caption, std::move(press), size, style_.button_color);
}

// The returned object carries both the Image and the Button, with the text on a child named
// "Caption". Layouts fetch these parts from it by type, so they must stay where they are.
engine::SceneObject& WidgetBuilder::button(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                           const std::string& caption, std::function<void()> press,
                                           glm::vec2 size, glm::vec4 color) {
    auto& object = image(name, parent, at, size, color).object();
    auto& pressable = object.add_component<engine::Button>();
    // The pressable area has a size of its own and must match the picture's; a caller that resizes
    // one has to resize the other.
    pressable.size = size;
    pressable.on_click = std::move(press);
    // The caption's box becomes the button's size instead of the style's text width.
    text("Caption", object, {0.0f, 0.0f}, caption, caption_font_size).size = size;
    return object;
}

engine::Slider& WidgetBuilder::slider(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                      glm::vec2 size, std::function<void()> changed) {
    auto& control = node(name, parent, at).add_component<engine::Slider>();
    control.size = size;
    // The new value is dropped, so a handler that needs it reads it from the slider. The check
    // lets callers pass an empty function, which would throw if called.
    control.on_value_changed = [changed = std::move(changed)](float) {
        if (changed) changed();
    };
    return control;
}

}  // namespace hg::content
