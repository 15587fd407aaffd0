#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "app/Autopilot.h"
#include "app/LevelRun.h"
#include "content/scenes/GameScenes.h"
#include "core/Constants.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "hud/HudScript.h"
#include "player/Controller3DExample.h"

namespace hg::testing {

// A level of the shipped game played in this process: the game's own start, then the level's
// gameplay scene as the menu loads it, with the mission continued from its screen. Presses are
// taps where a person taps.
class PlayedLevel {
public:
    // A first play (the stored progress stands at the level) runs the level's lessons; a level
    // played again, once passed, has none.
    enum class Play { first, again };

    // `stored` writes what else the player's progress holds before the level loads.
    PlayedLevel(Constants::GAME_MODE mode, int level, Play play = Play::first,
                const std::function<void()>& stored = {}) {
        content::register_game_scenes(engine.scenes());
        engine.open_first_scene(engine.scenes().first());
        app::LevelEntry entry{mode, level};
        app::Autopilot pilot{engine, {.fight = false, .take_revive = true}};
        bool progress_written = false;
        for (int frame = 0; frame < max_frames_to_start && !mission_started(); ++frame) {
            pilot.step();
            engine.run_frames(1);
            // After the start-up's first-run wipe, before the level loads.
            if (!progress_written && engine.active_scene() == Constants::SceneName::Menu) {
                reach_level(mode, play == Play::again ? level + 1 : level);
                if (stored) stored();
                progress_written = true;
            }
            entry.after_frame(engine);
        }
        if (!mission_started()) throw std::runtime_error("the level's mission never started");
        engine.run_frames(2);
    }
    ~PlayedLevel() { engine.time().set_time_scale(1.0f); }

    HudScript& hud() const { return *engine.find_with_tag(Constants::T_HUD)->get_component<HudScript>(); }
    engine::SceneObject& inmate() const { return *engine.find_with_tag(Constants::BRASK_TAG_PLAYER); }
    Controller3DExample& controller() const { return *inmate().get_component<Controller3DExample>(); }

    bool shown(const char* name) const { return engine.find(name) != nullptr; }

    // False when the control is not on screen to be tapped.
    bool press(const char* name) {
        engine::SceneObject* holder = engine.find(name);
        auto* button = holder ? holder->get_component<engine::Button>() : nullptr;
        if (!button || !button->is_active_and_enabled()) return false;
        engine.input().press_pointer(button->center());
        engine.run_frames(1);
        engine.input().release_pointer();
        engine.run_frames(2);
        return true;
    }

    engine::Engine engine{{.seed = 7}};

private:
    static constexpr int max_frames_to_start = 600;

    // The stored progress stands at `reached`, as after winning the level before it.
    static void reach_level(Constants::GAME_MODE mode, int reached) {
        if (mode == Constants::GAME_MODE::RIOT)
            PreferenceManager::setRiotLevel(reached);
        else if (mode == Constants::GAME_MODE::ESCAPE)
            PreferenceManager::setEscapeLevel(reached);
    }

    bool mission_started() const {
        engine::SceneObject* holder = engine.find_with_tag(Constants::T_HUD);
        auto* script = holder ? holder->get_component<HudScript>() : nullptr;
        return script && script->missionStarted;
    }
};

}  // namespace hg::testing
