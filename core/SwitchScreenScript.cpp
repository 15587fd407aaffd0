/*
 * Requests the scene named by the shared `Target`, then cycles the label's dots once a second.
 */
#include "core/SwitchScreenScript.h"

#include <array>

#include "core/Constants.h"
#include "engine/Engine.h"

namespace hg {

void SwitchScreenScript::start() {
    Constants::Current_Scene = Constants::Android_Scene::LOADING;
    load_ = engine().load_scene_async(Target);
    start_routine(animateLoadingText());
}

engine::Routine SwitchScreenScript::animateLoadingText() {
    static constexpr std::array<const char*, 3> frames{"Loading.", "Loading..", "Loading..."};
    // The remainder takes step 2 back to 0, so the dots go one, two, three, one.
    for (std::size_t step = 0;; step = (step + 1) % frames.size()) {
        if (loading) loading->text = frames[step];
        co_await engine::wait_seconds(1.0);
    }
}

}  // namespace hg
