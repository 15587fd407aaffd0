#include "tutorials/EnableTutorial.h"

#include "core/PreferenceManager.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void EnableTutorial::start() {
    lesson_runs_ = Constants::Selected_Level == 2 && PreferenceManager::getRiotLevel() == 2;
    if (lesson_runs_) lesson::show(T2Collider, true);
}

// A replayed level, or one whose lesson is over, is played without the hand.
void EnableTutorial::update() {
    if (!lesson_runs_ || Constants::Selected_Level != 2) return;
    if (PreferenceManager::getTutorial2Key() == 1) {
        lesson_runs_ = false;
        return;
    }
    lesson::show(SneakHandAnim, Constants::isSneakMode == 0);
}

}  // namespace hg
