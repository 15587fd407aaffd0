/*
 * Appends the object's name to the display while that holds fewer than four characters.
 */
#include "player/passwordButton.h"

#include "engine/ui/Text.h"

namespace hg {

void passwordButton::OnNumberPressed() {
    auto* display = Password.get();
    if (display && display->text.size() < max_digits) display->text += object().name();
}

}  // namespace hg
