/*
 * Keeps a turn index into a list of hints and, each frame, switches on the object of the hint
 * whose turn it is if its flag is set. Lookups go through at(), so a bad index gives null, false
 * or no effect; only hint() throws. Taking a hint clears its flag but leaves the turn to
 * next_hint.
 */
#include "hud/HintsSerialActivation.h"

#include <stdexcept>
#include <string>

namespace hg {

int HintsSerialActivation::hint_count() const { return static_cast<int>(Hints.size()); }

HintDesc* HintsSerialActivation::at(int index) const {
    if (index < 0 || index >= hint_count()) return nullptr;
    return Hints[static_cast<std::size_t>(index)].get();
}

engine::SceneObject* HintsSerialActivation::hint_spot(int index) const {
    HintDesc* found = at(index);
    return found ? &found->object() : nullptr;
}

const HintDesc& HintsSerialActivation::hint(int index) const {
    if (HintDesc* found = at(index)) return *found;
    throw std::out_of_range("no hint " + std::to_string(index) + " on the trail");
}

bool HintsSerialActivation::hint_due(int index) const {
    HintDesc* found = at(index);
    return found && found->IsAcTive;
}

void HintsSerialActivation::take_hint(int index) {
    if (HintDesc* found = at(index)) found->IsAcTive = false;
}

void HintsSerialActivation::next_hint() {
    // Stops at hint_count(), one past the last hint, where at() gives null.
    if (currentHintnumber < hint_count()) ++currentHintnumber;
}

void HintsSerialActivation::update() {
    HintDesc* current = at(currentHintnumber);
    if (current && current->IsAcTive && !current->object().active_self()) current->object().set_active(true);
}

}  // namespace hg
