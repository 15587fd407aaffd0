/*
 * Lays out anchored objects, then turns the input's contacts into calls on widgets. A press is
 * resolved by walking the draw order from front to back, then climbing from the hit widget to one
 * that handles presses. The taker is kept in captures_ by contact id, so its drags and release
 * reach it without a new search. Drawing and pressing share widgets_back_to_front, so what is seen
 * on top is also hit first.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"

namespace hg::engine {

namespace {

// A nested canvas is reached through the outer one's tree; starting from it as well would list its
// widgets twice.
bool inside_another_canvas(const Canvas& canvas) {
    for (SceneObject* node = canvas.object().parent(); node; node = node->parent())
        if (node->get_component<Canvas>()) return true;
    return false;
}

// Lists a node's own widgets before its children's, so children come out on top of their parent.
void collect_widgets(const SceneObject& node, std::vector<Widget*>& out) {
    for (const auto& component : node.components())
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->is_active_and_enabled())
            out.push_back(widget);
    for (const SceneObject* child : node.children())
        if (child->active_in_hierarchy()) collect_widgets(*child, out);
}

Widget* press_handler(const Widget& hit) {
    for (SceneObject* node = &hit.object(); node; node = node->parent()) {
        for (const auto& component : node->components())
            if (auto* widget = dynamic_cast<Widget*>(component.get());
                widget && widget->handles_presses() && widget->is_active_and_enabled())
                return widget;
        // The widgets on the canvas's own object were tried above; nothing beyond it may take the
        // press.
        if (node->get_component<Canvas>()) break;
    }
    return nullptr;
}

bool routes_anything(const std::vector<Touch>& contacts) {
    return std::any_of(contacts.begin(), contacts.end(),
                       [](const Touch& contact) { return contact.phase != TouchPhase::Stationary; });
}

}  // namespace

std::vector<Widget*> Ui::widgets_back_to_front() const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine_.find_objects_of_type<Canvas>())
        if (canvas->is_active_and_enabled() && !inside_another_canvas(*canvas)) canvases.push_back(canvas);
    // Stable, so canvases of equal order keep the order in which the engine lists them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
    std::vector<Widget*> widgets;
    for (const Canvas* canvas : canvases) collect_widgets(canvas->object(), widgets);
    return widgets;
}

Widget* Ui::press_target(glm::vec2 canvas_point) const {
    std::vector<Widget*> widgets = widgets_back_to_front();
    // The first raycast target hit decides: if no handler is found from it, the press is dropped
    // rather than passed to widgets behind.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
        if ((*it)->raycast_target && (*it)->contains(canvas_point)) return press_handler(**it);
    return nullptr;
}

void Ui::lay_out() {
    const glm::vec2 safe = view_.safe_extent();
    // Hidden ones too, so that a panel shown later in the frame is already in its place.
    for (Anchor* anchor : engine_.find_objects_of_type<Anchor>(true))
        if (anchor->enabled()) anchor->place(safe);
}

void Ui::route() {
    lay_out();
    // Handlers may change the UI or the contacts' owners, so each event looks afresh.
    const std::vector<Touch> contacts = engine_.input().contacts();
    if (!routes_anything(contacts)) return;
    for (const Touch& contact : contacts) {
        PointerEvent event{contact.id, contact.position};
        switch (contact.phase) {
            case TouchPhase::Began:
                if (Widget* target = press_target(contact.position)) {
                    captures_[contact.id] = target;
                    target->pointer_down(event);
                }
                break;
            case TouchPhase::Moved:
                if (auto found = captures_.find(contact.id); found != captures_.end())
                    if (Widget* holder = found->second.get(); holder && holder->is_active_and_enabled())
                        holder->pointer_drag(event);
                break;
            case TouchPhase::Ended:
                if (auto found = captures_.find(contact.id); found != captures_.end()) {
                    Widget* holder = found->second.get();
                    // Forgotten even when the holder is gone or disabled, so the contact id keeps
                    // no old owner.
                    captures_.erase(found);
                    // The release is over the holder when a fresh search ends at the same widget,
                    // so lifting on a button's icon still clicks the button.
                    if (holder && holder->is_active_and_enabled())
                        holder->pointer_up(event, press_target(contact.position) == holder);
                }
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

}  // namespace hg::engine
