/*
 * Copies one text into another on enable, and on request for the mirrors the engine finds; a
 * mirror marked continous also repeats the copy from a routine.
 */
#include "hud/CopyTextOnEnable.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

namespace {
constexpr double copy_interval = 0.3;
}

void CopyTextOnEnable::ForceUpdateAll() {
    for (auto* mirror : engine::Engine::current().find_objects_of_type<CopyTextOnEnable>())
        mirror->copy_text();
}

// Leaving the object inactive stops the routine, and with it the repetition.
void CopyTextOnEnable::on_enable() {
    copy_text();
    if (continous) start_routine(keep_copying());
}

void CopyTextOnEnable::copy_text() {
    if (!source || !destination) {
        engine::log::warn("CopyTextOnEnable on {} lacks its source or destination text", object().name());
        return;
    }
    destination->text = source->text;
}

engine::Routine CopyTextOnEnable::keep_copying() {
    for (;;) {
        // The wait comes first because on_enable has copied just before starting the routine.
        co_await engine::wait_seconds(copy_interval);
        copy_text();
    }
}

}  // namespace hg
