/*
 * Parses the command line, settles the requests that need no game, then takes the data folder and
 * plays in a window or, failing that, headless. Both ways build an engine, register the scenes and
 * set the scene callback before opening the first scene. The headless loop moves a manual clock by
 * one fixed step per frame, so simulated time does not depend on the machine's speed. Signals
 * reach that loop through stop_requested, which it reads before each frame.
 */
#include "app/HeadlessRunner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "app/AssetChecker.h"
#include "app/Autopilot.h"
#include "app/DataFolder.h"
#include "app/LevelRun.h"
#include "app/desktop/DesktopRunner.h"
#include "app/desktop/PlatformServices.h"
#include "app/desktop/Window.h"
#include "content/scenes/GameScenes.h"
#include "core/SharedState.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/SettingsStore.h"

namespace hg::app {

namespace {

constexpr double frame_seconds = 1.0 / 60.0;

// A signal handler may do very little, and setting a lock-free atomic is among the things allowed.
// The loop does the actual stopping.
std::atomic<bool> stop_requested{false};

void request_stop(int) { stop_requested = true; }

std::filesystem::path settings_file(const Options& options) { return options.data_dir / "settings.db"; }

// A run that would never end by itself idles in real time instead of spinning a core.
bool runs_in_real_time(const Options& options) { return !options.seconds && !options.mode; }

constexpr const char* real_time_note = "in real time until Ctrl+C or SIGTERM stops it";

std::string format_value(const engine::SettingsStore::Value& value) {
    // The text starts inside the parenthesis that dump_settings opens, so a key "level" holding 3
    // prints as `level (int) = 3`.
    return std::visit(
        [](const auto& typed) -> std::string {
            using T = std::decay_t<decltype(typed)>;
            // The last branch takes whatever type is left, so a new alternative in Value would be
            // labelled a string.
            if constexpr (std::is_same_v<T, std::int32_t>)
                return fmt::format("int) = {}", typed);
            else if constexpr (std::is_same_v<T, float>)
                return fmt::format("float) = {}", typed);
            else
                return fmt::format("string) = {}", typed);
        },
        value);
}

// A folder that already exists is no failure. The log moves to its file only after the folder is
// there to hold it.
bool prepare_data_dir(const Options& options) {
    std::error_code failure;
    std::filesystem::create_directories(options.data_dir, failure);
    if (failure) {
        engine::log::error("cannot create the data folder {}: {}", options.data_dir.string(),
                           failure.message());
        return false;
    }
    engine::log::to_file(options.data_dir / "hollowgate.log");
    return true;
}

void sleep_for_seconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

int run_windowed(desktop::Window& window, const Options& options, std::ostream& err) {
    // A screenshot is of simulated time, so it shows the same moment on any machine.
    std::unique_ptr<engine::Clock> clock;
    // With a screenshot the clock stays null, as it does in run_headless, which leaves the engine
    // on its manual clock.
    if (options.screenshot.empty()) clock = std::make_unique<engine::SystemClock>();
    engine::Engine engine{{.clock = std::move(clock),
                           .settings_file = settings_file(options),
                           .assets_dir = options.assets_dir,
                           .seed = options.seed}};
    content::register_game_scenes(engine.scenes());
    engine.on_scene_loaded = [&](const std::string& scene) {
        engine::log::info("scene \"{}\" at {:.3f}s", scene, engine.time().real_time());
    };
    engine.open_first_scene(engine.scenes().first());
    return desktop::run_desktop(window, engine, options, err);
}

}  // namespace

// Wall time counts from construction, so build this just before the first frame, with simulated
// time at zero. The clock is held by reference and must outlive this object.
RealTimePacing::RealTimePacing(const engine::Clock& wall, std::function<void(double)> sleep)
    : wall_(wall), sleep_(std::move(sleep)), start_(wall.seconds()) {}

// The wait is measured against the start, not the previous frame, so oversleeping does not add up.
// For simulated second 2.0 with 1.9 s gone it sleeps 0.1 s; with 2.3 s gone it returns at once.
void RealTimePacing::wait_for(double simulated_seconds) {
    const double ahead = simulated_seconds - (wall_.seconds() - start_);
    if (ahead > 0.0) sleep_(ahead);
}

int dump_settings(const Options& options, std::ostream& out) {
    if (!prepare_data_dir(options)) return 1;
    engine::SettingsStore store{settings_file(options)};
    for (const auto& [key, value] : store.entries()) out << key << " (" << format_value(value) << "\n";
    return 0;
}

int run_headless(const Options& options, std::ostream& out) {
    engine::Engine engine{
        {.settings_file = settings_file(options), .assets_dir = options.assets_dir, .seed = options.seed}};
    desktop::install_headless_services(engine, options);
    content::register_game_scenes(engine.scenes());
    engine.on_scene_loaded = [&](const std::string& scene) {
        out << fmt::format("scene \"{}\" at {:.3f}s", scene, engine.time().real_time()) << std::endl;
    };

    // Cleared before the handlers go in: a stop left from an earlier run in this process would end
    // this one at once, and clearing later could lose a new signal.
    stop_requested = false;
    std::signal(SIGINT, request_stop);
    std::signal(SIGTERM, request_stop);
    engine.open_first_scene(engine.scenes().first());
    std::optional<LevelEntry> entry;
    std::optional<Autopilot> pilot;
    if (options.mode) {
        entry.emplace(*options.mode, options.level);
        pilot.emplace(engine, AutopilotSettings::for_mode(*options.mode, options.autoplay));
    }
    LevelOutcomeWatch outcomes;
    // Dereferenced without a check, which relies on the engine above being built without a clock
    // of its own.
    auto& clock = *engine.manual_clock();
    const engine::SystemClock wall;
    std::optional<RealTimePacing> pacing;
    if (runs_in_real_time(options)) pacing.emplace(wall, sleep_for_seconds);
    engine::log::info("headless run starts, {}", pacing ? "in real time" : "as fast as it goes");
    // The half frame absorbs rounding in the summed clock. For a limit of 1 second, 59 frames give
    // about 0.983 + 0.008, still below 1, so the 60th runs; after it the sum is about 1.008 and
    // the loop ends, even if the clock reads slightly under 1.
    while (!stop_requested && !engine.quit_requested() &&
           (!options.seconds || clock.seconds() + frame_seconds * 0.5 < *options.seconds)) {
        if (pacing) pacing->wait_for(clock.seconds() + frame_seconds);
        // The autopilot acts before the frame so that the frame can respond to it. The level entry
        // and the outcome watch come after, as they read the state the frame has left.
        if (pilot) pilot->step();
        clock.advance(frame_seconds);
        engine.frame();
        if (entry) entry->after_frame(engine);
        if (auto outcome = outcomes.poll(engine)) {
            out << *outcome << std::endl;
            // A run that started in a level plays that one level.
            if (options.mode) break;
        }
    }
    // Reached by every way out of the loop, so a time limit or a signal also goes through the
    // engine's own quit.
    engine.quit_application();
    engine::log::info("headless run ended after {:.3f}s", clock.seconds());
    // With the default handling back, a later Ctrl+C ends the process again instead of setting a
    // flag that nobody reads.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    return 0;
}

int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ParsedCommandLine parsed = parse_command_line(argc, argv, out, err);
    // An int here means that parsing has already settled the run, and it is the exit code.
    if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;
    const Options& options = std::get<Options>(parsed);
    // These two return before the folder is taken, so neither asks for the lock a running game
    // holds.
    if (options.dump_settings) return dump_settings(options, out);
    if (options.check_assets) return check_assets(options.assets_dir, out);
    std::string failure;
    // This must stay in scope until the game returns, because the folder's lock ends with it.
    const std::optional<DataFolder> folder = DataFolder::take(options.data_dir, failure);
    if (!folder) {
        err << "hollowgate: " << failure << "\n";
        return 1;
    }
    // A game starts at the class defaults, a second run in the same process too.
    reset_shared_state();
    const std::string pace = runs_in_real_time(options) ? std::string{" "} + real_time_note : "";
    if (!options.headless) {
        // `failure` is reused for the reason no window opened. Without one the game falls back to
        // headless, except when a screenshot was asked for, which ends with exit code 1.
        if (auto window = desktop::Window::open(failure, options.window_width, options.window_height))
            return run_windowed(*window, options, err);
        if (!options.screenshot.empty()) {
            err << "hollowgate: no display (" << failure << "), so no screenshot\n";
            return 1;
        }
        err << "hollowgate: no display (" << failure << "); running the headless game" << pace << "\n";
    } else if (!pace.empty()) {
        err << "hollowgate: running the headless game" << pace << "\n";
    }
    return run_headless(options, out);
}

}  // namespace hg::app
