#pragma once

#include <string>
#include <string_view>

namespace hg::engine {
class Engine;
}

namespace hg {

// The game's web pages. Their addresses are stored settings, so they can point elsewhere
// without a new build; the defaults are the game's own site.
inline constexpr std::string_view privacy_policy_url_key = "privacy_policy_url";
inline constexpr std::string_view rating_page_url_key = "rating_page_url";
inline constexpr std::string_view default_privacy_policy_url = "https://hollowgate.example/privacy";
inline constexpr std::string_view default_rating_page_url = "https://hollowgate.example/rate";

std::string privacy_policy_url();
std::string rating_page_url();

// Hands a web address to the desktop's browser. Only http and https addresses open, since a
// stored setting could name anything; a failure is logged and the game goes on.
bool open_web_page(engine::Engine& engine, const std::string& url);

}  // namespace hg
