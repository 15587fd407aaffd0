/*
 * Saves the bat lesson as done when the player's collider enters on level 4; other colliders and
 * other levels change nothing.
 */
#include "tutorials/DisableTutorialCollider.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void DisableTutorialCollider::on_trigger_enter(engine::Collider& other) {
    if (!lesson::by_player(other) || Constants::Selected_Level != bat_level) return;
    if (PreferenceManager::getFirstTimeBat() == 0) PreferenceManager::SetFirstTimeBat();
}

}  // namespace hg
