#pragma once

#include "engine/Component.h"

namespace hg {

// Where the bat of the fourth level lies: the inmate walking in there ends the bat lesson for
// good ("FirstTimeBat"), which opens the lesson's blocking collider.
class DisableTutorialCollider : public engine::Component {
public:
    static constexpr int bat_level = 4;

    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace hg
