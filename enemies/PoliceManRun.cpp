/*
 * Enables the navigation and AI of the listed police men 30 seconds after start.
 */
#include "enemies/PoliceManRun.h"

#include "enemies/AIController.h"
#include "engine/navigation/NavMeshAgent.h"

namespace hg {

void PoliceManRun::awake() {
    // The name must match the one start() schedules, and registering in awake() has it ready by
    // then.
    register_step("EnablePoliceMen", [this] { EnablePoliceMen(); });
}

void PoliceManRun::start() { schedule("EnablePoliceMen", wake_after); }

void PoliceManRun::EnablePoliceMen() {
    for (const auto& police_man : PoliceMen) {
        if (!police_man) continue;
        if (auto* agent = police_man->get_component<engine::NavMeshAgent>()) agent->set_enabled(true);
        if (auto* ai = police_man->get_component<AIController>()) ai->set_enabled(true);
    }
}

}  // namespace hg
