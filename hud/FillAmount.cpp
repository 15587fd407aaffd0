/*
 * Steps an image's fill from an endless routine, which start launches only if the object has an
 * image.
 */
#include "hud/FillAmount.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"

namespace hg {

namespace {
constexpr double step_seconds = 0.09;
constexpr float step_fill = 0.1f;
}  // namespace

void FillAmount::start() {
    if (!object().get_component<engine::Image>()) {
        engine::log::warn("FillAmount on {} has no image to fill", object().name());
        return;
    }
    start_routine(spin());
}

engine::Routine FillAmount::spin() {
    for (;;) {
        if (auto* image = object().get_component<engine::Image>()) image->fill_amount = min;
        min += step_fill;
        // The wrap comes before the next fill is shown, so from 0 the fills run up to about 0.9
        // and never reach 1.
        if (min >= 1.0f) min = 0.0f;
        co_await engine::wait_seconds(step_seconds);
    }
}

}  // namespace hg
