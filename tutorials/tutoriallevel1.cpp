/*
 * Trades one hand hint for the next as its volume is entered; hiding the second is a separate
 * call.
 */
#include "tutorials/tutoriallevel1.h"

#include "tutorials/LessonSteps.h"

namespace hg {

void tutoriallevel1::on_trigger_enter(engine::Collider&) {
    lesson::show(StraightHandANim, false);
    lesson::point(RightHandAnim, HandPointer::Axis::X, right_hand_x);
    object().set_active(false);
}

void tutoriallevel1::disableHand() { lesson::show(RightHandAnim, false); }

}  // namespace hg
