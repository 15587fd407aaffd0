/*
 * Ties each scene name to the function that builds it, handing over the builders without running
 * them. Tags are declared first, the start scene is added and then named as first, and the
 * gameplay scenes add themselves through their own function.
 */
#include "content/scenes/GameScenes.h"

#include <string>

#include "content/scenes/GameTags.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/MenuScene.h"
#include "engine/Log.h"
#include "engine/Scenes.h"

namespace hg::content {

namespace {

// A scene whose content is not built yet: it loads, says so, and holds nothing.
engine::SceneRegistry::Builder empty_scene(std::string name) {
    // The builder owns its copy of the name, because it runs after this function has returned.
    return [name = std::move(name)](engine::Engine&) {
        engine::log::warn("scene \"{}\" has no content yet", name);
    };
}

}  // namespace

void register_game_scenes(engine::SceneRegistry& scenes) {
    scenes.declare_tags(game_tags());
    scenes.add(start_scene, build_start_scene);
    scenes.set_first(start_scene);
    scenes.add("LoadingScene", build_loading_scene);
    scenes.add("ServerLogin", build_server_login_scene);
    scenes.add("Cinematics", build_cinematics_scene);
    scenes.add("Menu", build_menu_scene);
    register_gameplay_scenes(scenes);
    for (const char* name : {"ShipLevel", "Ember_field_New_Day"}) scenes.add(name, empty_scene(name));
}

}  // namespace hg::content
