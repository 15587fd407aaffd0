#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Widget.h"

namespace hg::engine {

// A pressable area: a click (press and release on it) calls `on_click` while interactable.
// Held buttons report their press and release as well. A button that is not interactable still
// stops presses (it is on screen) but does nothing.
class Button : public Widget {
public:
    std::function<void()> on_click;
    std::function<void()> on_pointer_down;
    std::function<void()> on_pointer_up;
    bool interactable = true;

    // A click as the pointer routing makes it; tests and the autopilot may call it too. False
    // when the button cannot be clicked now (hidden, disabled or not interactable).
    bool click();
    bool pressed() const { return !pressing_.empty(); }

    bool handles_presses() const override { return true; }
    void pointer_down(const PointerEvent& event) override;
    void pointer_up(const PointerEvent& event, bool over) override;
    void on_disable() override { pressing_.clear(); }

private:
    std::vector<int> pressing_;
};

}  // namespace hg::engine
