#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// The attack buttons of the riot levels: punch and kick, and the super move once its lesson
// ("SuperMoveTutorial") is done, never on the first riot level.
class EnableAttackingButtonsEpisode2 : public engine::Component {
public:
    engine::Ref<engine::SceneObject> PunchButton;
    engine::Ref<engine::SceneObject> KickButton;
    engine::Ref<engine::SceneObject> SuperMoveButton;

    void start() override;
    // Whether the super move is on offer on this level, in any mode.
    static bool super_move_allowed();
};

}  // namespace hg
