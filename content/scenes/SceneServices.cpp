/*
 * Builds the objects behind adverts, notices and music that scenes share, in the engine the caller
 * passes in. Only the music function looks for an existing object first; add_platform_services and
 * add_advert_entry create new objects at every call.
 */
#include "content/scenes/SceneServices.h"

#include "content/ui/ServiceLayout.h"
#include "core/BgMusic.h"
#include "engine/AudioSource.h"
#include "hud/HudScript.h"
#include "menus/FuelPushServiceHandler.h"
#include "services/QelPlumoHandler.h"
#include "services/bannerads.h"

namespace hg::content {

namespace {
constexpr float music_loop_seconds = 8.0f;
}

void add_platform_services(engine::Engine& engine) {
    build_advert_handler(engine);
    auto& notices = engine.create_object(FuelPushServiceHandler::object_tag);
    notices.set_tag(FuelPushServiceHandler::object_tag);
    notices.add_component<FuelPushServiceHandler>();
}

void add_advert_entry(engine::Engine& engine) {
    auto& entry = engine.create_object(bannerads::object_name);
    entry.add_component<bannerads>();
    build_level_end_card(engine, entry);
}

engine::AudioSource& add_background_music(engine::Engine& engine) {
    // A BgMusic whose object has no AudioSource falls through, and a new holder is built below.
    if (auto* playing = engine.find_object_of_type<BgMusic>(true))
        if (auto* source = playing->object().get_component<engine::AudioSource>()) return *source;
    auto& holder = engine.create_object(BgMusic::object_tag);
    holder.set_tag(BgMusic::object_tag);
    auto& music = holder.add_component<engine::AudioSource>();
    music.clip = {"BackgroundMusic", music_loop_seconds};
    music.loop = true;
    music.volume = HudScript::music_volume;
    holder.add_component<BgMusic>();
    return music;
}

std::function<void()> main_menu_advert() {
    // The lambda captures nothing and asks for the handler when it is called, so handing it out
    // does not touch the handler yet.
    return [] { QelPlumoHandler::Instance().ShowOverAllMainMenu(); };
}

}  // namespace hg::content
