/*
 * Puts the object back to its starting scale on every enable, then tweens it to the target.
 */
#include "menus/ScaleTransition.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"

namespace hg {

void ScaleTransition::on_enable() {
    transform().local_scale = from;
    auto tween = engine().tweens().scale_local(object(), to, seconds).ease(ease);
    if (finished) tween.on_complete(finished);
}

}  // namespace hg
