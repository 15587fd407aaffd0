#pragma once

#include "engine/Component.h"

namespace hg {

struct HintDesc;

// The level's hint spots in the order the inmate is to find them, as the inmate and his arrow
// see them: the inmate takes the hint he walks onto and moves the trail on, the arrow leads to
// the hint sought now. The HUD's hint sequencer (`HintsSerialActivation`) implements it.
class HintTrail : public engine::Component {
public:
    // The hint sought now.
    int currentHintnumber = 0;

    virtual int hint_count() const = 0;
    // The spot of hint `index` (its object); null for an index past the trail.
    virtual engine::SceneObject* hint_spot(int index) const = 0;
    // What hint `index` tells and what it asks for when its message closes.
    virtual const HintDesc& hint(int index) const = 0;
    // Whether hint `index` is still to be found (`IsAcTive`).
    virtual bool hint_due(int index) const = 0;
    virtual void take_hint(int index) = 0;
};

}  // namespace hg
