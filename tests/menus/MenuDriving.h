#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "content/scenes/MenuScene.h"
#include "core/BgMusic.h"
#include "core/Constants.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "menus/LevelButtonController.h"
#include "menus/LevelButtonControllerEpisodeTwo.h"

namespace hg::testing {

// The "Menu" scene as the game builds it, with the gameplay scenes it leaves for standing empty
// and counting how often each was built.
inline void register_menu_scenes(engine::Engine& engine, std::map<std::string, int>& builds) {
    for (const char* scene : {"hintMode", "office environment"})
        engine.scenes().add(scene, [&builds, scene](engine::Engine&) { ++builds[scene]; });
    engine.scenes().add("Menu", content::build_menu_scene);
}

inline engine::SceneObject& named(engine::Engine& engine, const char* name) {
    engine::SceneObject* found = engine.find(name);
    if (!found) throw std::runtime_error(std::string{"no active object "} + name);
    return *found;
}

inline bool shown(engine::Engine& engine, const char* name) { return engine.find(name) != nullptr; }

// A tap where a person would tap the control, then time for the panels to settle.
inline void press(engine::Engine& engine, const char* name, double settle = 1.5) {
    auto* widget = named(engine, name).get_component<engine::Widget>();
    engine.input().press_pointer(widget->center());
    engine.run_frames(1);
    engine.input().release_pointer();
    engine.run_for(settle);
}

// The words on a label, or on a button's caption.
inline std::string text_of(engine::Engine& engine, const char* name) {
    auto* label = named(engine, name).get_component_in_children<engine::Text>();
    if (!label) throw std::runtime_error(std::string{"no text on "} + name);
    return label->text;
}

// Static game state back to its class defaults, as a new process starts with.
}  // namespace hg::testing
