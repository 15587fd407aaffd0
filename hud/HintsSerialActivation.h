#pragma once

#include <vector>

#include "core/HintDesc.h"
#include "engine/SceneObject.h"
#include "player/HintTrail.h"

namespace hg {

// Lights the level's hint spots one after another: the spot whose turn it is shows once it is
// due, the ones after it wait. The inmate's hint pick-up and the bribe's conversation move the
// turn on; past the last hint nothing more shows.
class HintsSerialActivation : public HintTrail {
public:
    std::vector<engine::Ref<HintDesc>> Hints;

    int hint_count() const override;
    engine::SceneObject* hint_spot(int index) const override;
    const HintDesc& hint(int index) const override;
    bool hint_due(int index) const override;
    void take_hint(int index) override;
    // The next hint's turn, once the bribe's conversation is over.
    void next_hint();

    void update() override;

private:
    HintDesc* at(int index) const;
};

}  // namespace hg
