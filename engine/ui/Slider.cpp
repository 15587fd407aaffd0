/*
 * Maps a contact's x to a value in the range and reports changes. The first contact to press owns
 * the drag until it lifts or the slider is disabled. Both setters store through clamped.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace hg::engine {

float Slider::clamped(float value) const {
    // std::clamp needs its low bound first, so a range with min_value above max_value is put in
    // order.
    return std::clamp(value, std::min(min_value, max_value), std::max(min_value, max_value));
}

void Slider::set_value(float value) {
    float next = clamped(value);
    if (next == value_) return;
    value_ = next;
    if (on_value_changed) on_value_changed(value_);
}

void Slider::set_value_without_notify(float value) { value_ = clamped(value); }

void Slider::follow(glm::vec2 position) {
    float width = world_size().x;
    if (width <= 0.0f) return;
    // With centre x 50 and width 200 the left edge is at -50, so a pointer at 0 gives 0.25.
    float share = std::clamp((position.x - (center().x - width * 0.5f)) / width, 0.0f, 1.0f);
    set_value(min_value + share * (max_value - min_value));
}

void Slider::pointer_down(const PointerEvent& event) {
    if (!interactable || dragging_) return;
    dragging_ = event.contact;
    follow(event.position);
}

void Slider::pointer_drag(const PointerEvent& event) {
    if (dragging_ == event.contact && interactable) follow(event.position);
}

void Slider::pointer_up(const PointerEvent& event, bool) {
    if (dragging_ == event.contact) dragging_.reset();
}

}  // namespace hg::engine
