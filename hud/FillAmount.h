#pragma once

#include "engine/Component.h"

namespace hg {

// A spinner: its image's fill runs through ten steps from empty, one every 0.09 s.
class FillAmount : public engine::Component {
public:
    float min = 0.0f;  // the fill shown next
    float max = 1.0f;

    void start() override;

private:
    engine::Routine spin();
};

}  // namespace hg
