#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "core/Constants.h"

namespace hg::app {

struct Options {
    bool headless = false;
    std::filesystem::path data_dir;
    // Empty: the assets folder of the source tree.
    std::filesystem::path assets_dir;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    bool dump_settings = false;
    bool check_assets = false;
    // The window writes a PNG of its last frame here when the run ends.
    std::filesystem::path screenshot;
    // The window's size as it opens, in pixels.
    int window_width = 1280;
    int window_height = 720;
    // The frame-time overlay starts shown (F3 toggles it).
    bool stats = false;
    // Set: the run starts straight in this mode's level `level`, past the menus.
    std::optional<Constants::GAME_MODE> mode;
    int level = 1;
    // The autopilot plays the level through the controls.
    bool autoplay = false;
    // The advert service has no advert to show.
    bool no_adverts = false;
};

// Either the options of a run or the exit code of a run that ends here (help, bad option).
using ParsedCommandLine = std::variant<Options, int>;

ParsedCommandLine parse_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// $XDG_DATA_HOME/hollowgate, else ~/.local/share/hollowgate.
std::filesystem::path default_data_dir();

}  // namespace hg::app
