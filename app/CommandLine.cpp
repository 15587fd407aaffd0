#include "app/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

namespace hg::app {

namespace {

constexpr const char* usage =
    "usage: hollowgate [--headless] [--data-dir DIR] [--assets-dir DIR] [--seed N] [--seconds S] [--screenshot FILE] "
    "[--stats] [--dump-settings] [--check-assets]";

void describe(CLI::App& cli, Options& options) {
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window at 60 simulated frames per second");
    cli.add_option("--data-dir", options.data_dir, "Folder of the stored settings and the log");
    cli.add_option("--assets-dir", options.assets_dir, "Folder of the level definitions and mission records")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seconds", options.seconds, "Seconds to run: simulated when headless, real in the window")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the window when the run ends")->excludes(headless);
    cli.add_flag("--stats", options.stats, "Show frame, simulation and draw times (F3 in the window)");
    // Engine test scenes are for checking the front end, not for players.
    cli.add_option("--scene", options.scene, "Open this scene first")->group("");
    cli.add_option("--seed", options.seed, "Seed of the random generator");
    cli.add_flag("--dump-settings", options.dump_settings, "Print every stored setting and exit");
    cli.add_flag("--check-assets", options.check_assets, "Check every level definition and mission record and exit");
}

}  // namespace

ParsedCommandLine parse_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Options options;
    CLI::App cli{"Hollow Gate", "hollowgate"};
    describe(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& failure) {
        err << "hollowgate: " << failure.what() << "\n" << usage << "\n";
        return 2;
    }
    if (options.data_dir.empty()) options.data_dir = default_data_dir();
    return options;
}

std::filesystem::path default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path{xdg} / "hollowgate";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path{home} / ".local/share/hollowgate";
    return std::filesystem::current_path() / "hollowgate-data";
}

}  // namespace hg::app
