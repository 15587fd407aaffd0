#include "app/HeadlessRunner.h"

#include <atomic>
#include <csignal>

#include <fmt/format.h>

#include "app/AssetChecker.h"
#include "content/scenes/GameScenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg::app {

namespace {

constexpr double frame_seconds = 1.0 / 60.0;

std::atomic<bool> stop_requested{false};

void request_stop(int) { stop_requested = true; }

std::filesystem::path settings_file(const Options& options) { return options.data_dir / "settings.db"; }

std::string format_value(const engine::SettingsStore::Value& value) {
    return std::visit(
        [](const auto& typed) -> std::string {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                return fmt::format("int) = {}", typed);
            else if constexpr (std::is_same_v<T, float>)
                return fmt::format("float) = {}", typed);
            else
                return fmt::format("string) = {}", typed);
        },
        value);
}

bool prepare_data_dir(const Options& options) {
    std::error_code failure;
    std::filesystem::create_directories(options.data_dir, failure);
    if (failure) {
        engine::log::error("cannot create the data folder {}: {}", options.data_dir.string(), failure.message());
        return false;
    }
    engine::log::to_file(options.data_dir / "hollowgate.log");
    return true;
}

}  // namespace

int dump_settings(const Options& options, std::ostream& out) {
    if (!prepare_data_dir(options)) return 1;
    engine::SettingsStore store{settings_file(options)};
    for (const auto& [key, value] : store.entries()) out << key << " (" << format_value(value) << "\n";
    return 0;
}

int run_headless(const Options& options, std::ostream& out) {
    if (!prepare_data_dir(options)) return 1;
    engine::Engine engine{{.settings_file = settings_file(options), .assets_dir = options.assets_dir, .seed = options.seed}};
    content::register_game_scenes(engine.scenes());
    engine.on_scene_loaded = [&](const std::string& scene) {
        out << fmt::format("scene \"{}\" at {:.3f}s", scene, engine.time().real_time()) << std::endl;
    };

    stop_requested = false;
    std::signal(SIGINT, request_stop);
    std::signal(SIGTERM, request_stop);
    engine.open_first_scene(engine.scenes().first());
    auto& clock = *engine.manual_clock();
    while (!stop_requested && !engine.quit_requested() &&
           (!options.seconds || clock.seconds() + frame_seconds * 0.5 < *options.seconds)) {
        clock.advance(frame_seconds);
        engine.frame();
    }
    engine.quit_application();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    return 0;
}

int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ParsedCommandLine parsed = parse_command_line(argc, argv, out, err);
    if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;
    const Options& options = std::get<Options>(parsed);
    if (options.dump_settings) return dump_settings(options, out);
    if (options.check_assets) return check_assets(options.assets_dir, out);
    if (!options.headless) {
        err << "hollowgate: the desktop window is not built yet; only the headless game exists (use --headless)\n";
        return 2;
    }
    return run_headless(options, out);
}

}  // namespace hg::app
