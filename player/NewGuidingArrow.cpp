/*
 * Each update picks a goal, the current hint's spot or, once HintsCompleted is set, targetObj,
 * then turns the arrow along the walk and recolours it by straight-line distance. Setting the
 * shared flag ColorChangedVariable makes the next guided update take its distance as the new
 * reference.
 */
#include "player/NewGuidingArrow.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "core/Constants.h"
#include "core/HintDesc.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "player/HintTrail.h"
#include "player/PathHeading.h"

namespace hg {

void NewGuidingArrow::start() { startGuiding = true; }

void NewGuidingArrow::update() {
    auto* walker = agent.get();
    if (walker && walker_is_down(*walker)) {
        object().set_active(false);
        return;
    }
    if (!startGuiding || !walker) return;
    glm::vec3 goal;
    if (!HintsCompleted) {
        if (!seek_hint(goal)) return;
    } else if (auto* target = targetObj.get()) {
        goal = target->transform().position();
    } else {
        return;
    }
    const glm::vec3 from = walker->transform().position();
    if (auto heading = heading_along_path(engine(), transform().position(), from, goal))
        transform().set_rotation(*heading);
    if (Constants::ColorChangedVariable) {
        startingDistance = glm::distance(from, goal);
        // Cleared once used, so the reference stays put while the inmate walks.
        Constants::ColorChangedVariable = false;
    }
    remainingDistance = glm::distance(from, goal);
    ChangeColor(remainingDistance, startingDistance);
}

// False once the trail is walked: the last hint is taken (a bribe's hint waits for its
// conversation), or the trail has no hint at the current number.
bool NewGuidingArrow::seek_hint(glm::vec3& goal) {
    HintTrail* trail = HintsPos.get();
    const int current = trail ? trail->currentHintnumber : 0;
    engine::SceneObject* spot = trail && current < trail->hint_count() ? trail->hint_spot(current) : nullptr;
    if (!spot || (!trail->hint_due(current) && !trail->hint(current).ShoutIconHint)) {
        // The goal is left unset here, so this update ends early and the next one heads for
        // targetObj.
        HintsCompleted = true;
        return false;
    }
    CurrentHint = spot->transform().position();
    goal = CurrentHint;
    return true;
}

void NewGuidingArrow::ChangeColor(float RemDistance, float TotalDistance) {
    // Until a reference distance is taken there is nothing to divide by, and the colour stays.
    if (TotalDistance <= 0.0f) return;
    const float ratio = RemDistance / TotalDistance;
    // A ratio of 0.3 gives a red of 0.765, and from about 0.39 up red is full. Beyond 1, green
    // falls instead: 1.8 gives 0.51, and 2 or more gives none.
    if (ratio < 1.0f)
        ArrowColor.r = std::clamp(ratio * colour_gain, 0.0f, 1.0f);
    else if (ratio > 1.0f)
        ArrowColor.g = std::clamp((2.0f - std::min(ratio, 2.0f)) * colour_gain, 0.0f, 1.0f);
    else
        return;
    if (auto* sprite = arrowSprite.get()) sprite->color = ArrowColor;
}

void NewGuidingArrow::DisableArrow() {
    if (Constants::Selected_Level > last_guided_level)
        object().set_active(false);
    else
        startGuiding = true;
}

}  // namespace hg
