/*
 * Starts a slide to the target, or jumps there, whenever the component is enabled, and can put the
 * object back where it woke when disabled.
 */
#include "core/AnimatedMoveToPosition.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"

namespace hg {

void AnimatedMoveToPosition::awake() { positionOrignal = transform().local_position; }

void AnimatedMoveToPosition::on_enable() {
    if (shouldAnimate) {
        auto tween = engine().tweens().move_local(object(), positionTarget, time).delay(delay).ease(easetype);
        if (shouldLoop) tween.ping_pong();
    } else if (shouldResetOnDisable) {
        transform().local_position = positionTarget;
    }
}

void AnimatedMoveToPosition::on_disable() {
    if (!shouldResetOnDisable) return;
    // Cancelled first, since a running tween would move the object away from the restored place.
    engine().tweens().cancel(object());
    transform().local_position = positionOrignal;
}

}  // namespace hg
