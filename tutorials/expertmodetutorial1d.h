#pragma once

#include "engine/Component.h"

namespace hg {

// The barrier of the first riot level's lesson, on its own box collider: solid until the inmate
// sneaks, having sneaked once; then it lets him through and goes.
class expertmodetutorial1d : public engine::Component {
public:
    void update() override;
};

}  // namespace hg
