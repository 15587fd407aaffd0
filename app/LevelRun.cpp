#include "app/LevelRun.h"

#include <fmt/format.h>

#include "content/scenes/GameplayScene.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "hud/HudScript.h"

namespace hg::app {

void LevelEntry::after_frame(engine::Engine& engine) {
    if (entered_ || engine.active_scene() != Constants::SceneName::Menu) return;
    entered_ = true;
    // The HUD's own road into a level: the selection, a fresh kill count, the mode's scene.
    Constants::SelectedGameMode = mode_;
    Constants::Selected_Level = level_;
    Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
    Constants::NumberOfEnemyKilled = 0;
    Constants::NumberOfHints = 0;
    Constants::isDoorOpen = false;
    engine.load_scene(content::gameplay_scene_for(mode_));
}

namespace {

bool result_panel_shows(const HudScript& hud) {
    return hud.levelOver && hud.levelFailComplete && hud.levelFailComplete->active_in_hierarchy();
}

}  // namespace

std::optional<std::string> LevelOutcomeWatch::poll(engine::Engine& engine) {
    engine::SceneObject* holder = engine.find_with_tag("Hud");
    HudScript* hud = holder ? holder->get_component<HudScript>() : nullptr;
    if (!hud || !result_panel_shows(*hud) || reported_.get() == hud) return std::nullopt;
    reported_.reset(hud);
    // The HUD clears the game-over flag only when the level is won.
    const bool won = !Constants::isGameOver;
    const int cash = hud->collectedCash;
    return fmt::format("outcome {} at {:.3f}s cash={} xp={} kills={}", won ? "won" : "lost",
                       engine.time().real_time(), cash, won ? cash / 10 : 0, Constants::NumberOfEnemyKilled);
}

}  // namespace hg::app
