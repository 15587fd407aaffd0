/*
 * Runs the patrol as a cycle shared between update, which polls for arrival each frame, and
 * pause_at_point, which times the rest and sends the guard on. They coordinate through two flags:
 * flag lets update act at all, and flag2 marks a pause in progress so that no second one starts.
 * GotoNextPoint moves destPoint on as soon as it has set a destination, so during a walk it
 * already names the point after the one being approached.
 */
#include "enemies/EnemyPetrol.h"

#include "core/Constants.h"
#include "enemies/AIController.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"

namespace hg {

void EnemyPetrol::awake() {
    register_step("startPetrolling", [this] { startPetrolling(); });
    AiController = object().get_component<AIController>();
    schedule("startPetrolling", first_walk_delay);
}

void EnemyPetrol::startPetrolling() {
    agent = object().get_component<engine::NavMeshAgent>();
    GotoNextPoint();
}

// The route loops.
void EnemyPetrol::GotoNextPoint() {
    if (points.empty()) return;
    if (agent && agent->is_active_and_enabled())
        agent->set_destination(points[static_cast<std::size_t>(destPoint)]);
    // With three points the index runs 0, 1, 2 and then 0 again.
    destPoint = (destPoint + 1) % static_cast<int>(points.size());
}

void EnemyPetrol::update() {
    if ((AiController && AiController->isNeedToChase) || points.empty() || !flag) return;
    if (arrived()) {
        set_translate(0.0f);
        // destPoint already names the next stop, so the guard turns toward it while looking
        // around.
        AIController::turn_toward(transform(), points[static_cast<std::size_t>(destPoint)]);
        if (!flag2) start_routine(pause_at_point());
    } else {
        set_translate(movementSpeed);
    }
}

engine::Routine EnemyPetrol::pause_at_point() {
    flag2 = true;
    co_await engine::wait_seconds(look_around_seconds);
    // Nothing waits between these two lines, so update cannot run in the gap, where flag2 false
    // and flag still true would start a second pause.
    flag2 = false;
    flag = false;
    co_await engine::wait_seconds(rest_seconds);
    GotoNextPoint();
    // Arrival is not tested for the first 0.3 seconds after the new destination is set. The whole
    // stop lasts 2 + 4 + 0.3 = 6.3 seconds.
    co_await engine::wait_seconds(set_off_seconds);
    flag = true;
}

// A guard halts short of a point by its agent's stopping distance, and that counts as there.
bool EnemyPetrol::arrived() const {
    return agent && agent->is_active_and_enabled() &&
           agent->remaining_distance() - agent->stopping_distance < arrived_within;
}

void EnemyPetrol::set_translate(float value) const {
    if (auto* anim = object().get_component<engine::Animator>()) anim->set_float("Translate", value);
}

void EnemyPetrol::Volume::on_trigger_stay(engine::Collider& other) { report(other, true); }

void EnemyPetrol::Volume::on_trigger_exit(engine::Collider& other) { report(other, false); }

void EnemyPetrol::Volume::report(engine::Collider& other, bool inside) {
    if (!other.object().compare_tag(Constants::BRASK_TAG_PLAYER)) return;
    if (auto* patrol = object().get_component_in_parent<EnemyPetrol>()) patrol->CollideToPlayer = inside;
}

}  // namespace hg
