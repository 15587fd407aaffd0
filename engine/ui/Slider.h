#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Widget.h"

namespace hg::engine {

// A horizontal slider; a press or drag on it sets the value from the pointer's x across its
// width (the left edge gives `min_value`, the right edge `max_value`).
class Slider : public Widget {
public:
    float min_value = 0.0f;
    float max_value = 1.0f;
    bool interactable = true;
    std::function<void(float)> on_value_changed;

    float value() const { return value_; }
    // Clamps to the range; calls `on_value_changed` when the value changes.
    void set_value(float value);
    // Sets the value without calling the handler.
    void set_value_without_notify(float value);

    bool handles_presses() const override { return true; }
    void pointer_down(const PointerEvent& event) override;
    void pointer_drag(const PointerEvent& event) override;
    void pointer_up(const PointerEvent& event, bool over) override;
    void on_disable() override { dragging_.reset(); }

private:
    float clamped(float value) const;
    void follow(glm::vec2 position);

    float value_ = 0.0f;
    std::optional<int> dragging_;
};

}  // namespace hg::engine
