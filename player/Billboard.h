#pragma once

#include "engine/Component.h"

namespace hg {

// Turns its object each frame as the camera is turned, so a flat marker over a character (a
// health bar) lies in the picture's plane however the character turns.
class Billboard : public engine::Component {
public:
    void late_update() override;
};

}  // namespace hg
