/*
 * Turns one contact's position into a deflection and holds the two axes at it through Input. The
 * first contact to press owns the stick until its release; others are ignored. Disabling replaces
 * the hold with a block on both axes, and enabling or destroying the stick lifts that.
 */
#include "engine/ui/Stick.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Input.h"

namespace hg::engine {

float Stick::reach() const {
    glm::vec2 extent = world_size();
    return std::min(extent.x, extent.y) * 0.5f;
}

void Stick::reset() {
    deflection_ = {};
    Input& input = engine().input();
    if (!horizontal_axis.empty()) input.set_axis(horizontal_axis, 0.0f);
    if (!vertical_axis.empty()) input.set_axis(vertical_axis, 0.0f);
    // A finger still down keeps its hold on the axes, so that hold must be overwritten with 0 too.
    if (held()) publish();
}

void Stick::pointer_down(const PointerEvent& event) {
    if (held()) return;
    contact_ = event.contact;
    follow(event.position);
}

void Stick::pointer_drag(const PointerEvent& event) {
    if (contact_ == event.contact) follow(event.position);
}

void Stick::pointer_up(const PointerEvent& event, bool) {
    if (contact_ != event.contact) return;
    contact_.reset();
    deflection_ = {};
    engine().input().release_axes(this);
}

void Stick::on_enable() { engine().input().release_axes(this); }

void Stick::on_disable() {
    contact_.reset();
    deflection_ = {};
    Input& input = engine().input();
    input.release_axes(this);
    // Blocked after the release, because release_axes also lifts blocks, which on_enable relies
    // on.
    input.block_axis(this, horizontal_axis);
    input.block_axis(this, vertical_axis);
}

void Stick::on_destroy() { engine().input().release_axes(this); }

void Stick::follow(glm::vec2 position) {
    float radius = reach();
    glm::vec2 pushed = radius > 0.0f ? (position - center()) / radius : glm::vec2{0.0f};
    float length = glm::length(pushed);
    // Beyond the reach only the direction counts: a push of (3, 4) has length 5 and becomes (0.6,
    // 0.8).
    deflection_ = length > 1.0f ? pushed / length : pushed;
    publish();
}

void Stick::publish() {
    Input& input = engine().input();
    input.hold_axis(this, horizontal_axis, deflection_.x);
    input.hold_axis(this, vertical_axis, deflection_.y);
}

}  // namespace hg::engine
