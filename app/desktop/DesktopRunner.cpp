/*
 * Runs the window's frame loop: events, autopilot, one engine frame, sound, then the buffer swap
 * and a wait for the rest of the display's period. Drawing happens inside engine.frame(), through
 * the on_draw hook that leads to Session::draw, which also measures its own time so the loop can
 * tell simulation from drawing. The hook refers to a local session, so it is set after the session
 * is built and cleared before the function returns.
 */
#include "app/desktop/DesktopRunner.h"

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include <imgui_impl_sdl.h>

#include "app/Autopilot.h"
#include "app/LevelRun.h"
#include "app/desktop/AudioOut.h"
#include "app/desktop/InputMapper.h"
#include "app/desktop/Overlays.h"
#include "app/desktop/PlatformServices.h"
#include "app/desktop/Renderer.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/UiPainter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace hg::app::desktop {

namespace {

using Stopwatch = std::chrono::steady_clock;

double seconds_since(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// The parts of a running window that live as long as the run.
struct Session {
    Window& window;
    engine::Engine& engine;
    Renderer renderer;
    UiPainter painter{window.ui_font()};
    InputMapper input{engine};
    AudioOut audio;
    Overlays overlays;
    FrameTimes times;
    double draw_seconds = 0.0;
    bool focused = true;

    Session(Window& shown, engine::Engine& game) : window(shown), engine(game) {}

    void draw() {
        const auto start = Stopwatch::now();
        const glm::ivec2 size = window.size();
        renderer.draw(engine, size);
        // The painter takes the view from the renderer, so the scene has to be drawn first.
        painter.draw(engine, renderer.view(), glm::vec2{size});
        overlays.unsaved = !engine.settings().can_save();
        overlays.draw(times);
        window.render_ui();
        draw_seconds = seconds_since(start);
    }

    void host_key(SDL_Scancode key) {
        if (key == SDL_SCANCODE_F1) overlays.help = !overlays.help;
        if (key == SDL_SCANCODE_F3) overlays.stats = !overlays.stats;
        if (key == SDL_SCANCODE_F11) window.toggle_fullscreen();
    }

    void focus(bool gained) {
        // Only a change of focus is passed on, so a repeated event cannot pause or resume twice.
        if (gained == focused) return;
        focused = gained;
        engine.pause_application(!gained);
    }

    void handle_events() {
        // Read once, so a resize among these events counts from the next frame.
        const glm::vec2 size{window.size()};
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            ImGui_ImplSDL2_ProcessEvent(&event);
            if (event.type == SDL_QUIT) engine.quit_application();
            // Repeats are left out, or holding F11 would keep switching full screen on and off.
            if (event.type == SDL_KEYDOWN && !event.key.repeat) host_key(event.key.keysym.scancode);
            // When the advert takes Escape, continue keeps the event from the input mapper, so the
            // same press does not also reach the game. Repeats of a held key are tested here as
            // well.
            if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE &&
                advert_takes_back_key(engine))
                continue;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                focus(false);
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                focus(true);
            input.handle(event, size);
        }
        // Runs once a frame, even when no event came in.
        input.publish_axes(size);
    }
};

// With a manual clock every pass of the loop advances by this much, so 60 frames make one second
// however long they take to draw.
constexpr double simulated_frame_seconds = 1.0 / 60.0;

bool run_is_over(engine::Engine& engine, const Window& window, const Options& options) {
    return engine.quit_requested() || window.closed_from_outside() ||
           (options.seconds && engine.clock().seconds() >= *options.seconds);
}

}  // namespace

int run_desktop(Window& window, engine::Engine& engine, const Options& options, std::ostream& err) {
    // Declared outside the try block so that the session outlives it; only its construction is
    // guarded.
    std::unique_ptr<Session> session;
    try {
        session = std::make_unique<Session>(window, engine);
    } catch (const std::exception& failure) {
        err << "hollowgate: cannot draw in the window: " << failure.what() << "\n";
        return 1;
    }
    session->overlays.stats = options.stats;
    install_window_services(engine, options);
    engine.on_draw = [&session] { session->draw(); };
    // In the window a person plays unless the autopilot was asked for.
    std::optional<LevelEntry> entry;
    if (options.mode) entry.emplace(*options.mode, options.level);
    std::optional<Autopilot> pilot;
    // Autoplay has to come with a mode, which is read here without a test.
    if (options.autoplay) pilot.emplace(engine, AutopilotSettings::for_mode(*options.mode, true));
    LevelOutcomeWatch outcomes;
    const double period = window.refresh_period();
    int exit_code = 0;
    for (bool over = false; !over;) {
        const auto frame_start = Stopwatch::now();
        session->handle_events();
        if (pilot) pilot->step();
        // Must precede engine.frame(), whose drawing stage adds to this interface frame and
        // renders it.
        window.begin_ui_frame();
        // Cleared first, so a frame in which the hook does not run counts no drawing time.
        session->draw_seconds = 0.0;
        if (auto* simulated = engine.manual_clock()) simulated->advance(simulated_frame_seconds);
        engine.frame();
        if (entry) entry->after_frame(engine);
        if (auto outcome = outcomes.poll(engine)) engine::log::info("{}", *outcome);
        // Covers events, autopilot, engine and drawing, but not sound, swap or sleep. With 12 ms
        // of work and 5 ms of drawing, 7 ms are booked as simulation.
        const double frame_work = seconds_since(frame_start);
        session->audio.play(engine);
        // Decided after the frame, so at least one frame runs and the last one is still swapped to
        // the screen.
        over = run_is_over(engine, window, options);
        // Has to come before the swap, which may leave the back buffer undefined. A failure
        // changes the exit code, but the run still ends in the usual way.
        if (over && !options.screenshot.empty()) {
            std::string failure;
            if (!write_screenshot(options.screenshot, window.size(), failure)) {
                err << "hollowgate: " << failure << "\n";
                exit_code = 1;
            }
        }
        window.swap();
        // Vertical sync paces most displays; this paces the ones without it. Simulated time
        // runs as fast as the machine draws.
        const double left = period - seconds_since(frame_start);
        // The sleep stops half a millisecond short, as sleeps tend to run over. With 6.7 ms left
        // it asks for 6.2; with 1 ms or less it does not sleep.
        if (!engine.manual_clock() && left > 0.001)
            std::this_thread::sleep_for(std::chrono::duration<double>(left - 0.0005));
        session->times.add({.frame = seconds_since(frame_start),
                            .simulation = frame_work - session->draw_seconds,
                            .draw = session->draw_seconds,
                            .stages = engine.frame_timings()});
    }
    // A run ended by its time limit or a closed window may not have told the engine to quit yet.
    if (!engine.quit_requested()) engine.quit_application();
    engine.on_draw = nullptr;
    engine::log::info("window closed after {:.1f}s", engine.clock().seconds());
    return exit_code;
}

}  // namespace hg::app::desktop
