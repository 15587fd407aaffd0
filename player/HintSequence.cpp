/*
 * Steps an index through the hint list; with three hints it stops at 3, where current_hint returns
 * null.
 */
#include "player/HintSequence.h"

namespace hg {

HintDesc* HintSequence::current_hint() const {
    if (currentHintnumber < 0 || currentHintnumber >= static_cast<int>(Hints.size())) return nullptr;
    return Hints[static_cast<std::size_t>(currentHintnumber)].get();
}

void HintSequence::next_hint() {
    if (currentHintnumber < static_cast<int>(Hints.size())) ++currentHintnumber;
}

}  // namespace hg
