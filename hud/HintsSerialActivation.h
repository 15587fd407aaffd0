#pragma once

#include "player/HintSequence.h"

namespace hg {

// Lights the level's hint spots one after another: the spot whose turn it is shows once it is
// due, the ones after it wait. The inmate's hint pick-up and the bribe's conversation move the
// turn on (`next_hint`).
class HintsSerialActivation : public HintSequence {
public:
    void update() override;
};

}  // namespace hg
