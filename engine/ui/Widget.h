#pragma once

#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace hg::engine {

// A press, drag or release that the UI hands to a widget, in canvas units.
struct PointerEvent {
    int contact = 0;  // the touch id, or Input::pointer_id
    glm::vec2 position{0.0f};
};

// A rectangle of the UI in the 1280x720 reference canvas (origin at the centre, y up). Its
// centre is its object's world position (x, y) and its size scales with the object's world
// scale; panels move by moving their objects. Widgets draw in hierarchy order under their
// canvas, later ones on top.
class Widget : public Component {
public:
    glm::vec2 size{100.0f, 100.0f};
    // Whether presses stop at this widget. The press goes to the first widget that handles
    // presses on its object or the objects above it, so an icon on a button presses the button.
    bool raycast_target = true;

    glm::vec2 center() const;
    // The extent on the canvas: the size through the object's world scale and turn, so a panel
    // turned edge-on covers nothing.
    glm::vec2 world_size() const;
    bool contains(glm::vec2 canvas_point) const;

    // What the UI's pointer routing calls on widgets that handle presses. A widget that took a
    // press gets that contact's drags and its release, wherever they happen; `over` tells
    // whether the release landed on it.
    virtual bool handles_presses() const { return false; }
    virtual void pointer_down(const PointerEvent&) {}
    virtual void pointer_drag(const PointerEvent&) {}
    virtual void pointer_up(const PointerEvent&, bool /*over*/) {}
};

}  // namespace hg::engine
