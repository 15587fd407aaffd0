#pragma once

#include "core/FillerBar.h"

namespace hg {

// The menu's energy bar: shows the meter each time it appears.
class EnergyBar : public FillerBar {
public:
    void on_enable() override;
};

}  // namespace hg
