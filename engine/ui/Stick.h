#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Widget.h"

namespace hg::engine {

// An on-screen stick. A touch or pointer press that starts on it takes it; until that finger
// lifts, the finger's offset from the stick's centre over its reach (half its smaller side),
// clamped to the unit circle, is published to the stick's two axes (see Input for how they
// combine with values set directly). Empty axis names publish nothing. Switched off (`disable`,
// or its object hidden) it ignores presses and holds its axes at 0; one never shown yet holds
// nothing.
class Stick : public Widget {
public:
    std::string horizontal_axis = "Horizontal";
    std::string vertical_axis = "Vertical";

    glm::vec2 deflection() const { return deflection_; }
    // The deflection in canvas units, as the knob is drawn from the centre.
    glm::vec2 offset() const { return deflection_ * reach(); }
    float reach() const;
    bool held() const { return contact_.has_value(); }
    // The touch id (or Input::pointer_id) holding the stick.
    std::optional<int> contact() const { return contact_; }

    // Back to the centre with both axes at 0, the directly set values included. A finger still
    // on the stick moves it again when it moves.
    void reset();
    void enable() { set_enabled(true); }
    void disable() { set_enabled(false); }

    bool handles_presses() const override { return true; }
    void pointer_down(const PointerEvent& event) override;
    void pointer_drag(const PointerEvent& event) override;
    void pointer_up(const PointerEvent& event, bool over) override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void follow(glm::vec2 position);
    void publish();

    glm::vec2 deflection_{0.0f};
    std::optional<int> contact_;
};

}  // namespace hg::engine
