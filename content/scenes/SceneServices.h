#pragma once

#include <functional>

#include "engine/Engine.h"

namespace hg::engine {
class AudioSource;
}

// The service objects of the scenes a player meets: the persistent platform services of the
// start scene, the advert entry point each screen looks up by name, and the background music.
namespace hg::content {

// The advert handler with its consent panel and the energy notice handler, both living on
// across every later scene.
void add_platform_services(engine::Engine& engine);

// The object named "adsmanager" with the scene's advert entry point and its level-end
// cross-promotion card.
void add_advert_entry(engine::Engine& engine);

// The background music, tagged "BackGroundMusic". The first one lives on across scene switches,
// so a later scene keeps the music that is playing rather than starting a silent copy.
engine::AudioSource& add_background_music(engine::Engine& engine);

// The persistent advert handler's main-menu placement, made on first use, for start-up and the
// intro cinematic.
std::function<void()> main_menu_advert();

}  // namespace hg::content
