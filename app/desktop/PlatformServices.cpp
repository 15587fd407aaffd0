/*
 * Builds the service objects and hands their ownership to the engine, the windowed set being laid
 * over the headless one. The adverts service is not kept here, so the back-key call asks the
 * engine for it again each time.
 */
#include "app/desktop/PlatformServices.h"

#include <memory>
#include <string>

#include "app/desktop/DesktopNotifications.h"
#include "app/desktop/DesktopPurchaseService.h"
#include "app/desktop/HouseAdvertService.h"
#include "app/desktop/LocalGamesService.h"
#include "app/desktop/SdlUrlOpener.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg::app::desktop {

void install_headless_services(engine::Engine& engine, const Options& options) {
    engine.set_adverts(std::make_unique<HouseAdvertService>(
        engine, HouseAdvertSettings{.has_adverts = !options.no_adverts}));
    if (options.no_adverts) engine::log::info("adverts: none to show (--no-adverts)");
    engine.set_games(std::make_unique<LocalGamesService>(engine));
}

bool advert_takes_back_key(engine::Engine& engine) {
    // The cast gives null when the engine holds no adverts service or one of another type, and the
    // key then stays with the game.
    auto* adverts = dynamic_cast<HouseAdvertService*>(engine.adverts());
    return adverts && adverts->take_back_key();
}

void install_window_services(engine::Engine& engine, const Options& options) {
    install_headless_services(engine, options);
    // Filled by libnotify_sender when it returns no sender, and only read in that branch.
    std::string failure;
    if (auto send = libnotify_sender(failure))
        engine.set_notifications(std::make_unique<DesktopNotifications>(engine, std::move(*send)));
    else
        engine::log::info("notices: {}; they are logged instead", failure);
    engine.set_urls(std::make_unique<SdlUrlOpener>());
    engine.set_purchases(std::make_unique<DesktopPurchaseService>());
}

}  // namespace hg::app::desktop
