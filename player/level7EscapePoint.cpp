/*
 * Makes EnableEscapePoint reachable by message from awake on; the call activates the referenced
 * object if there is one.
 */
#include "player/level7EscapePoint.h"

namespace hg {

void level7EscapePoint::awake() {
    register_message("EnableEscapePoint", [this] { EnableEscapePoint(); });
}

void level7EscapePoint::EnableEscapePoint() {
    if (auto* point = EscapePoint.get()) point->set_active(true);
}

}  // namespace hg
