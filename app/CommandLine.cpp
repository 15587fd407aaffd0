/*
 * Turns argv into the Options of a run, or into an exit code when the run ends at once: 0 after
 * help, 2 after a bad option. CLI11 writes flags, paths and the level straight into Options, while
 * the mode, seconds, seed and window size land in Texts and are converted after the parse, so that
 * their errors carry this program's own wording. The level is checked once the mode is known,
 * since its range depends on it. The default data folder is worked out only when none was given.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

namespace hg::app {

namespace {

constexpr const char* usage =
    "usage: hollowgate [--headless] [--data-dir DIR] [--assets-dir DIR] [--seed N] [--seconds S] "
    "[--screenshot FILE] [--window WxH] "
    "[--stats] [--mode escape|riot|survival --level N] [--autoplay] [--no-adverts] [--dump-settings] "
    "[--check-assets]";

using GameMode = Constants::GAME_MODE;

// Serves both as the list of names --mode accepts and as the later lookup, so a name that passed
// the check is found there.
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
            // With the largest int as the limit, the upper check in parse_command_line rejects no
            // survival level.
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

// What the command line gives as text, before it is checked.
struct Texts {
    std::string mode;
    std::optional<std::string> seconds;
    std::optional<std::string> seed;
    std::optional<std::string> window;
};

// Empty when the text is no number, does not fit the type or has anything left over: "12x" stops
// before its end and fails, as does "-1" for an unsigned type.
template <class Number>
std::optional<Number> whole_text_as(const std::string& text) {
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "WxH", no smaller than the smallest window and no larger than an 8K screen.
bool window_size_from(const std::string& text, Options& options) {
    // Splits at the first x: "1680x720" gives 1680 and 720, while "1680x720x2" leaves "720x2" as
    // the height, which fails. The options are written only once both numbers have passed.
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    const auto width = whole_text_as<int>(text.substr(0, cross));
    const auto height = whole_text_as<int>(text.substr(cross + 1));
    if (!width || !height || *width < 640 || *height < 360 || *width > 7680 || *height > 4320) return false;
    options.window_width = *width;
    options.window_height = *height;
    return true;
}

std::optional<double> seconds_from(const std::string& text) {
    const auto seconds = whole_text_as<double>(text);
    // from_chars reads "inf" and "nan" as valid doubles, so they are turned away here.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0) return std::nullopt;
    return seconds;
}

// CLI11 keeps references to the fields and fills them during the parse, so both structs must
// outlive it.
void describe(CLI::App& cli, Options& options, Texts& texts) {
    auto* headless = cli.add_flag("--headless", options.headless,
                                  "Run without a window at 60 simulated frames per second");
    cli.add_option("--data-dir", options.data_dir, "Folder of the stored settings and the log");
    cli.add_option("--assets-dir", options.assets_dir, "Folder of the level definitions and mission records")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seconds", texts.seconds, "Seconds to run: simulated when headless, real in the window");
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the window when the run ends")
        ->excludes(headless);
    cli.add_option("--window", texts.window,
                   "The window's size as it opens, e.g. 1680x720 (640x360 at least)")
        ->excludes(headless);
    cli.add_flag("--stats", options.stats, "Show frame, simulation and draw times (F3 in the window)");
    // Engine test scenes are for checking the front end, not for players.
    cli.add_option("--seed", texts.seed, "Seed of the random generator, 0 to 18446744073709551615");
    auto* mode = cli.add_option("--mode", texts.mode, "Start straight in a level of this mode")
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
    Texts texts;
    CLI::App cli{"Hollow Gate", "hollowgate"};
    describe(cli, options, texts);
    try {
        // A help request is itself a ParseError, so it must be caught first, or asking for help
        // would end as a bad command line.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& failure) {
        return bad_command_line(err, failure.what());
    }
    // The assignment stores the result and tests whether there is one, not its value, so
    // "--seconds 0" passes; the seed below works the same way.
    if (texts.seconds && !(options.seconds = seconds_from(*texts.seconds)))
        return bad_command_line(err,
                                "--seconds " + *texts.seconds + ": seconds are a finite number, 0 or more");
    if (texts.seed && !(options.seed = whole_text_as<std::uint64_t>(*texts.seed)))
        return bad_command_line(err, "--seed " + *texts.seed + ": a seed is a whole number from 0 to " +
                                         std::to_string(std::numeric_limits<std::uint64_t>::max()));
    if (texts.window && !window_size_from(*texts.window, options))
        return bad_command_line(
            err, "--window " + *texts.window + ": a size is WxH in pixels, from 640x360 to 7680x4320");
    if (!texts.mode.empty()) options.mode = mode_names.at(texts.mode);
    // Escape takes 24 and refuses 25. Without a mode the level keeps its default, because --level
    // needs --mode.
    if (options.mode && (options.level < 1 || options.level > last_level(*options.mode)))
        return bad_command_line(
            err, "--level " + std::to_string(options.level) + ": " + level_range(*options.mode));
    if (options.data_dir.empty()) options.data_dir = default_data_dir();
    return options;
}

std::filesystem::path default_data_dir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path{xdg} / "hollowgate";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path{home} / ".local/share/hollowgate";
    return std::filesystem::current_path() / "hollowgate-data";
}

}  // namespace hg::app
