/*
 * Moves a hand picture back and forth with a tween and hides it once the button it points at is
 * pressed.
 */
#include "tutorials/HandPointer.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace hg {

void HandPointer::stroke(Axis along, float to) {
    // A call during a running stroke is ignored, even with another axis or target, so two tweens
    // never pull at the same hand.
    if (stroke_.running()) return;
    engine::Tweens& tweens = engine().tweens();
    stroke_ = along == Axis::X ? tweens.move_local_x(object(), to, stroke_seconds)
                               : tweens.move_local_y(object(), to, stroke_seconds);
    stroke_.ping_pong().use_real_time();
}

void HandPointer::on_enable() {
    if (strokes_when_shown) stroke(axis, target);
}

void HandPointer::update() {
    auto* control = points_at.get();
    auto* button = control ? control->get_component<engine::Button>() : nullptr;
    if (button && button->pressed()) object().set_active(false);
}

}  // namespace hg
