#pragma once

#include <string>

#include "engine/Component.h"

namespace hg {

// What the level asks of the inmate now, for the HUD's objective line. An escape level's own
// parts (keys, doors, the way out) set the next goal in a few words; with none set the HUD says
// what it can count itself, the guards still standing.
class LevelObjective : public engine::Component {
public:
    void set_goal(std::string goal) { goal_ = std::move(goal); }
    void clear_goal() { goal_.clear(); }
    const std::string& goal() const { return goal_; }

private:
    std::string goal_;
};

}  // namespace hg
