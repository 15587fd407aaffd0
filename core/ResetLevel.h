#pragma once

#include "engine/Component.h"
#include "engine/Input.h"

namespace hg {

// Developer aid: reloads the first scene of the game when its key is pressed.
class ResetLevel : public engine::Component {
public:
    engine::Key resetKey = engine::Key::R;

    void update() override;
};

}  // namespace hg
