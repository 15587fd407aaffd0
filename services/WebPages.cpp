/*
 * Looks up the addresses of the game's pages in the settings and hands them to the desktop's
 * browser. The address is checked before the opener is fetched, so a refused one never reaches it.
 */
#include "services/WebPages.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/services/UrlOpener.h"

namespace hg {

namespace {

bool is_web_address(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

std::string privacy_policy_url() {
    // Read anew at each call, so a changed setting counts from the next call on.
    return engine::Engine::current().settings().get_string(privacy_policy_url_key,
                                                           default_privacy_policy_url);
}

std::string rating_page_url() {
    return engine::Engine::current().settings().get_string(rating_page_url_key, default_rating_page_url);
}

bool open_web_page(engine::Engine& engine, const std::string& url) {
    if (!is_web_address(url)) {
        engine::log::warn("not opening \"{}\": only http and https addresses are opened", url);
        return false;
    }
    engine::UrlOpener* opener = engine.urls();
    if (!opener) {
        engine::log::warn("no browser can be reached here; {} is not opened", url);
        return false;
    }
    // Receives the opener's reason, which is used only in the error line below.
    std::string failure;
    if (opener->open(url, failure)) {
        engine::log::info("opened {}", url);
        return true;
    }
    engine::log::error("cannot open {}: {}", url, failure);
    return false;
}

}  // namespace hg
