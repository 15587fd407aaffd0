/*
 * Builds the loading scene from a 3D text label, given no wording here, and a SwitchScreenScript
 * that holds the label as its `loading` text.
 */
#include "content/scenes/GameScenes.h"
#include "core/SwitchScreenScript.h"

namespace hg::content {

void build_loading_scene(engine::Engine& engine) {
    auto& label = engine.create_object("LoadingText");
    label.transform().local_position = {0.0f, 0.0f, 5.0f};
    auto& text = label.add_component<engine::Text3D>();
    text.font_size = 0.5f;

    auto& screen = engine.create_object("LoadingScreen");
    screen.add_component<SwitchScreenScript>().loading = &text;
}

}  // namespace hg::content
