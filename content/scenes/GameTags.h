#pragma once

#include <string>
#include <vector>

namespace hg::content {

// Every tag the game's objects carry or its code looks up; the scenes declare them, so that a
// misspelt one is a wiring error.
std::vector<std::string> game_tags();

}  // namespace hg::content
