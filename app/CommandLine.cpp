#include "app/CommandLine.h"

#include <cstdlib>
#include <limits>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

namespace hg::app {

namespace {

constexpr const char* usage =
    "usage: hollowgate [--headless] [--data-dir DIR] [--assets-dir DIR] [--seed N] [--seconds S] "
    "[--screenshot FILE] "
    "[--stats] [--mode escape|riot|survival --level N] [--autoplay] [--no-adverts] [--dump-settings] "
    "[--check-assets]";

using GameMode = Constants::GAME_MODE;

const std::map<std::string, GameMode> mode_names{
    {"escape", GameMode::ESCAPE}, {"riot", GameMode::RIOT}, {"survival", GameMode::SURVIVAL}};

// The highest level number of each mode; survival plays one definition whatever the number.
int last_level(GameMode mode) {
    switch (mode) {
        case GameMode::ESCAPE:
            return 24;
        case GameMode::RIOT:
            return 20;
        default:
            return std::numeric_limits<int>::max();
    }
}

std::string level_range(GameMode mode) {
    if (mode == GameMode::SURVIVAL) return "levels start at 1";
    return "this mode's levels run from 1 to " + std::to_string(last_level(mode));
}

int bad_command_line(std::ostream& err, const std::string& what) {
    err << "hollowgate: " << what << "\n" << usage << "\n";
    return 2;
}

void describe(CLI::App& cli, Options& options, std::string& mode_name) {
    auto* headless = cli.add_flag("--headless", options.headless,
                                  "Run without a window at 60 simulated frames per second");
    cli.add_option("--data-dir", options.data_dir, "Folder of the stored settings and the log");
    cli.add_option("--assets-dir", options.assets_dir, "Folder of the level definitions and mission records")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seconds", options.seconds,
                   "Seconds to run: simulated when headless, real in the window")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the window when the run ends")
        ->excludes(headless);
    cli.add_flag("--stats", options.stats, "Show frame, simulation and draw times (F3 in the window)");
    // Engine test scenes are for checking the front end, not for players.
    cli.add_option("--seed", options.seed, "Seed of the random generator");
    auto* mode = cli.add_option("--mode", mode_name, "Start straight in a level of this mode")
                     ->check(CLI::IsMember(mode_names));
    cli.add_option("--level", options.level, "The level to start in (with --mode; 1 when left out)")
        ->needs(mode);
    cli.add_flag("--autoplay", options.autoplay, "Let the autopilot play the level")->needs(mode);
    cli.add_flag("--no-adverts", options.no_adverts, "Run with an advert service that has no advert to show");
    cli.add_flag("--dump-settings", options.dump_settings, "Print every stored setting and exit");
    cli.add_flag("--check-assets", options.check_assets,
                 "Check every level definition and mission record and exit");
}

}  // namespace

ParsedCommandLine parse_command_line(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    Options options;
    std::string mode_name;
    CLI::App cli{"Hollow Gate", "hollowgate"};
    describe(cli, options, mode_name);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& failure) {
        return bad_command_line(err, failure.what());
    }
    if (!mode_name.empty()) options.mode = mode_names.at(mode_name);
    if (options.mode && (options.level < 1 || options.level > last_level(*options.mode)))
        return bad_command_line(
            err, "--level " + std::to_string(options.level) + ": " + level_range(*options.mode));
    if (options.data_dir.empty()) options.data_dir = default_data_dir();
    return options;
}

std::filesystem::path default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path{xdg} / "hollowgate";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path{home} / ".local/share/hollowgate";
    return std::filesystem::current_path() / "hollowgate-data";
}

}  // namespace hg::app
