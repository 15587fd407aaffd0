/*
 * Assembles the cinematics scene from two objects, a screen fade and a director wired to it.
 */
#include "content/scenes/GameScenes.h"
#include "content/scenes/SceneServices.h"
#include "core/Cinematics.h"

namespace hg::content {

void build_cinematics_scene(engine::Engine& engine) {
    auto& overlay = engine.create_object("FadeOverlay");
    auto& fade = overlay.add_component<engine::ScreenFade>();

    auto& director = engine.create_object("Cinematics");
    auto& cinematics = director.add_component<Cinematics>();
    // The fade has to exist before this, since the director is given its address.
    cinematics.fadeoverlay = &fade;
    cinematics.starttime = 10.0f;
    cinematics.sceneSwitch = true;
    cinematics.show_main_menu_advert = main_menu_advert();
}

}  // namespace hg::content
