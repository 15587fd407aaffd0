/*
 * Asks for the banner at start and again on each update that finds none available, and hides it on
 * disable; without an advert service nothing happens.
 */
#include "services/bannershow.h"

#include "engine/Engine.h"
#include "engine/services/AdvertService.h"

namespace hg {

void bannershow::start() {
    if (auto* adverts = engine().adverts()) adverts->show_banner();
}

void bannershow::update() {
    auto* adverts = engine().adverts();
    if (adverts && !adverts->banner_available()) adverts->show_banner();
}

void bannershow::on_disable() {
    if (auto* adverts = engine().adverts()) adverts->hide_banner();
}

}  // namespace hg
