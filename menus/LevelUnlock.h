#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "menus/UnlockAllLevels.h"

namespace hg {

// The dialog that greets a bought episode: it slides in, its padlocks open one after the wait,
// and its continue button sends it away to the left.
class LevelUnlock : public engine::Component {
public:
    static constexpr float away_x = -1000.0f;

    engine::Ref<engine::SceneObject> unlockDialog;
    // The padlocks of the episode's levels.
    engine::Ref<UnlockAllLevels> padlocks;

    void awake() override;
    void show();
    void onContinuedPressed();
    bool is_shown() const { return shown_; }

    // Sends away a dialog that is up (the back key's first duty); false when none is.
    static bool close_open(engine::Engine& engine);

private:
    bool shown_ = false;
};

}  // namespace hg
