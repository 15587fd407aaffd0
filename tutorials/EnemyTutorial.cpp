/*
 * Finds an enemy one second after the start, stops its patrol if the camera lesson is not done,
 * and then watches its agent each frame until it arrives. `flag` joins the two halves: Function()
 * raises it, and update() lowers it on arrival, so the walk animation is zeroed once.
 */
#include "tutorials/EnemyTutorial.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "enemies/EnemyPetrol.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"

namespace hg {

void EnemyTutorial::awake() {
    register_step("Function", [this] { Function(); });
}

void EnemyTutorial::start() { schedule("Function", find_delay); }

void EnemyTutorial::Function() {
    obj.reset(engine().find_with_tag(Constants::BRASK_TAG_ENEMY));
    auto* guard = obj.get();
    if (!guard) return;
    flag = true;
    if (PreferenceManager::getCameraTutorial() == 0)
        if (auto* patrol = guard->get_component<EnemyPetrol>()) patrol->set_enabled(false);
}

void EnemyTutorial::update() {
    auto* guard = obj.get();
    if (!flag || !guard) return;
    auto* agent = guard->get_component<engine::NavMeshAgent>();
    // With 0.2 left to walk he counts as arrived; at exactly 0.3 he does not yet.
    if (!agent || agent->remaining_distance() >= arrived_distance) return;
    if (auto* anim = guard->get_component<engine::Animator>()) anim->set_float("Translate", 0.0f);
    flag = false;
}

}  // namespace hg
