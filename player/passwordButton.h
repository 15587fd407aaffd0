#pragma once

#include "engine/SceneObject.h"

namespace hg::engine {
class Text;
}

namespace hg {

// A digit of the keypad: its object's name is the digit it types into the display.
class passwordButton : public engine::Component {
public:
    // Codes have up to four digits; further presses are ignored.
    static constexpr std::size_t max_digits = 4;

    engine::Ref<engine::Text> Password;

    void OnNumberPressed();
};

}  // namespace hg
