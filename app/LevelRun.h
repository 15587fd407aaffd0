#pragma once

#include <optional>
#include <string>

#include "core/Constants.h"
#include "engine/SceneObject.h"

namespace hg {
class HudScript;
}

namespace hg::engine {
class Engine;
}

namespace hg::app {

// Takes a run that starts in a level through the game's own start-up first (first-run wipe,
// owned and equipped items, the menu's services): once the start scene has handed over to the
// menu, it selects the level and loads its gameplay scene, as the menu does for a player.
class LevelEntry {
public:
    LevelEntry(Constants::GAME_MODE mode, int level) : mode_(mode), level_(level) {}

    // Call after every frame.
    void after_frame(engine::Engine& engine);

private:
    Constants::GAME_MODE mode_;
    int level_;
    bool entered_ = false;
};

// Watches the HUD of the loaded gameplay scene for the end of its level.
class LevelOutcomeWatch {
public:
    // `outcome won|lost at <t>s cash=<n> xp=<n> kills=<n>` once for each HUD whose level has
    // ended and shows its result panel; none otherwise.
    std::optional<std::string> poll(engine::Engine& engine);

private:
    engine::Ref<HudScript> reported_;
};

}  // namespace hg::app
