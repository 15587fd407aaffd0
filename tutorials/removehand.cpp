/*
 * Hides the hand and stores the mark that WalkMovementTutorial polls to unlock punch and kick.
 */
#include "tutorials/removehand.h"

#include "core/PreferenceManager.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void removehand::on_trigger_enter(engine::Collider&) {
    lesson::show(hand, false);
    object().set_active(false);
    PreferenceManager::SetWalkMovementTutorial();
}

}  // namespace hg
