/*
 * Runs an endless routine that starts a tween to one position, waits out the interval and steps
 * the index.
 */
#include "menus/animatepopup.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"

namespace hg {

void animatepopup::start() {
    if (positions.empty()) {
        engine::log::warn("animatepopup on {} has no positions; it stays where it is", object().name());
        return;
    }
    start_routine(loop_positions());
}

engine::Routine animatepopup::loop_positions() {
    for (;;) {
        const auto count = static_cast<int>(positions.size());
        // The second remainder brings a negative index into range: with 4 positions, -1 becomes 3.
        // An empty list would divide by zero, which the check in start prevents.
        engine().tweens().move_local(
            object(), positions[static_cast<std::size_t>((index % count + count) % count)], interval);
        co_await engine::wait_seconds(interval);
        ++index;
    }
}

}  // namespace hg
