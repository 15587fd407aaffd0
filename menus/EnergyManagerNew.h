#pragma once

#include "services/SingeltonBase.h"

namespace hg {

// The persistent energy meter that pays for level starts.
class EnergyManagerNew : public SingeltonBase<EnergyManagerNew> {
public:
    bool HasEnoughEnergy(float v);
    void DeductEnergy(float v);
};

}  // namespace hg
