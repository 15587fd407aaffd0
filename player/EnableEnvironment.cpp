/*
 * Switches the referenced scenery on in awake, if there is any.
 */
#include "player/EnableEnvironment.h"

namespace hg {

void EnableEnvironment::awake() {
    if (auto* scenery = env.get()) scenery->set_active(true);
}

}  // namespace hg
