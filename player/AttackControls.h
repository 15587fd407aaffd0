#pragma once

#include "engine/Component.h"

namespace hg {

// The lock on the inmate's controls that the escape objects, the keypad and the gun pickup take
// while they ask the player something. `FiringTutorialIntroduction` (the tutorials') is the one
// implementation; every gameplay scene has one, found by type.
class AttackControls : public engine::Component {
public:
    // Stops the movement stick (the inmate stands) and hides the sneak, kick, punch and
    // super-move buttons.
    virtual void disabelButtons() = 0;
    // Gives the stick back and shows the buttons again, each as the level's lessons allow.
    virtual void enableButtons() = 0;
};

}  // namespace hg
