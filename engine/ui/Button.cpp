/*
 * Turns a contact's press and release into the pointer callbacks and, when it is released over the
 * button, a click.
 */
#include "engine/ui/Button.h"

#include <algorithm>

namespace hg::engine {

bool Button::click() {
    if (!interactable || !is_active_and_enabled()) return false;
    if (on_click) on_click();
    return true;
}

void Button::pointer_down(const PointerEvent& event) {
    if (!interactable) return;
    pressing_.push_back(event.contact);
    if (on_pointer_down) on_pointer_down();
}

void Button::pointer_up(const PointerEvent& event, bool over) {
    // A contact is unknown here when it pressed while the button was not interactable or
    // on_disable has cleared it; no callback or click follows.
    if (std::erase(pressing_, event.contact) == 0) return;
    if (on_pointer_up) on_pointer_up();
    if (over) click();
}

}  // namespace hg::engine
