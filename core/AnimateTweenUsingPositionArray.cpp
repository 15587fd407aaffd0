/*
 * Slides a panel to one of its listed places, at once or after a delay, then runs a callback and
 * can hide the panel. MoveToPostion checks the index and picks the way; both ways start the slide
 * through tween_to.
 */
#include "core/AnimateTweenUsingPositionArray.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"

namespace hg {

void AnimateTweenUsingPositionArray::MoveToPostion(int index, bool deactivate, float delay,
                                                   std::function<void()> done) {
    // A refused move also never runs `done`, so callers must not rely on it after a bad index.
    if (index < 0 || index >= static_cast<int>(positionTarget.size())) {
        engine::log::warn("{}: no panel place {} (it has {})", object().name(), index, positionTarget.size());
        return;
    }
    if (delay > 0.0f) {
        start_routine(move_after_delay(index, deactivate, delay, std::move(done)));
        return;
    }
    // The completion holds a Ref, not `this`, and tests it after `done`, because the panel may be
    // gone by then.
    engine::Ref<engine::SceneObject> panel{&object()};
    tween_to(index, [panel, deactivate, done = std::move(done)] {
        if (done) done();
        if (deactivate && panel) panel->set_active(false);
    });
}

void AnimateTweenUsingPositionArray::tween_to(int index, std::function<void()> on_complete) {
    // Drops the slide still under way, so that two tweens do not pull the panel to different
    // places.
    engine().tweens().cancel(object());
    engine()
        .tweens()
        .move_local(object(), positionTarget[static_cast<std::size_t>(index)], time)
        .ease(easetype)
        .on_complete(std::move(on_complete));
}

// The callback is taken by value so that it lives in the coroutine across the waits.
engine::Routine AnimateTweenUsingPositionArray::move_after_delay(int index, bool deactivate, float delay,
                                                                 std::function<void()> done) {
    co_await engine::wait_seconds(delay);
    tween_to(index, {});
    // Completion is timed here rather than by the tween: a delay of 1 and a time of 0.7 run `done`
    // after about 1.7 seconds.
    co_await engine::wait_seconds(time);
    if (done) done();
    if (deactivate) object().set_active(false);
}

}  // namespace hg
