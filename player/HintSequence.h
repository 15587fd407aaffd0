#pragma once

#include <vector>

#include "core/HintDesc.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// The level's hint spots in the order they are to be taken, as the inmate and his guidance
// arrow see them. `HintsSerialActivation` (the HUD's) is the one implementation: it shows each
// spot when its turn comes. Found by type.
class HintSequence : public engine::Component {
public:
    std::vector<engine::Ref<HintDesc>> Hints;
    int currentHintnumber = 0;

    // The hint whose turn it is; null once every hint had its turn.
    HintDesc* current_hint() const;
    // The next hint's turn: the inmate took a hint that is not a shout hint, or a bribe's
    // conversation ended. Past the last hint it stays there.
    void next_hint();
};

}  // namespace hg
