#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace hg::engine {

class Engine;

// The UI's pointer routing. A press goes to the top-most active, enabled widget under it that
// is a raycast target (later in its canvas's hierarchy is on top; a higher canvas sort order is
// above a lower one), and from there to the first widget that handles presses on that object
// or above it. The widget that took a press keeps the contact: it gets its drags and its
// release. Touches and the pointer route alike, the pointer as contact Input::pointer_id.
class Ui {
public:
    explicit Ui(Engine& engine) : engine_(engine) {}

    // Stage 1 of the frame: the anchored widgets laid out, then this frame's presses, drags and
    // releases.
    void route();
    // The window the canvas shows in: the host sets it (headless it stays 1280x720), and the
    // anchored widgets follow its safe area.
    void set_window_size(glm::vec2 size) { view_.window_size = size; }
    const CanvasView& view() const { return view_; }
    // Places every anchored object for the window as it is now.
    void lay_out();
    // The active, enabled widgets of every canvas, back to front: the order they draw in.
    std::vector<Widget*> widgets_back_to_front() const;
    // The widget a press here would reach; none when it lands on nothing that handles presses.
    Widget* press_target(glm::vec2 canvas_point) const;

private:
    Engine& engine_;
    CanvasView view_;
    std::map<int, Ref<Widget>> captures_;
};

}  // namespace hg::engine
