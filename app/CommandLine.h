#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <variant>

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
};

// Either the options of a run or the exit code of a run that ends here (help, bad option).
using ParsedCommandLine = std::variant<Options, int>;

ParsedCommandLine parse_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// $XDG_DATA_HOME/hollowgate, else ~/.local/share/hollowgate.
std::filesystem::path default_data_dir();

}  // namespace hg::app
