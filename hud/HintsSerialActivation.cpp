#include "hud/HintsSerialActivation.h"

namespace hg {

void HintsSerialActivation::update() {
    HintDesc* hint = current_hint();
    if (hint && hint->IsAcTive && !hint->object().active_self()) hint->object().set_active(true);
}

}  // namespace hg
