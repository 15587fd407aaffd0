/*
 * Runs the windowed game in a child process on a private X display, destroys its window from a
 * second X connection when the menu loads, and checks that the game ends by itself with its
 * progress stored. The child reports through its exit code, and the parent opens the settings file
 * only after the child has ended. The display has to be up before the fork and stay up until the
 * child is done.
 */
#include <gtest/gtest.h>

#include <SDL_syswm.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/desktop/DesktopRunner.h"
#include "app/desktop/Window.h"
#include "content/scenes/GameScenes.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/SettingsStore.h"
#include "support/TempDir.h"

namespace hg::app::desktop {
namespace {

// A virtual display of the test's own; Xvfb says its number once it takes connections.
class VirtualDisplay {
public:
    // Xvfb picks a free display number and writes it to the pipe. Reading that line gives the name
    // and also waits until the server is ready.
    VirtualDisplay() {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            std::freopen("/dev/null", "w", stderr);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            // Reached only when Xvfb could not be started. _exit keeps the child from running the
            // test program's own exit handlers.
            _exit(127);
        }
        // With this end left open, the read below would never see the end of the pipe if Xvfb died
        // without writing, and would wait forever.
        close(ready[1]);
        std::string number;
        // Reads up to the line break: "99" and a newline give the name ":99".
        for (char c = 0; read(ready[0], &c, 1) == 1 && c != '\n';) number += c;
        close(ready[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        // After a failed pipe or fork the id is still -1, and kill with -1 would signal every
        // process it may reach.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // A copy would stop and reap the same server a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when no display could start.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// What `xdotool windowclose` does: another client destroys the window.
void destroy_from_outside(const Window& window) {
    SDL_SysWMinfo info;
    // SDL wants the caller's version filled in before it will hand out the window's details.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window.sdl(), &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* other = XOpenDisplay(nullptr);
    if (!other) return;
    XDestroyWindow(other, info.info.x11.window);
    // Waits until the server has carried out the destroy, so it has happened by the time this
    // returns.
    XSync(other, False);
    XCloseDisplay(other);
}

// The windowed game as the program runs it, its window destroyed once the menu is up. Exits 0
// when the game ended cleanly because of it.
[[noreturn]] void play_until_the_window_is_destroyed(const std::string& display,
                                                     const std::filesystem::path& data) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // With no Wayland display and no preset driver, SDL is left to use the X display set above.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    std::string failure;
    auto window = Window::open(failure);
    if (!window) _exit(2);
    int code = 3;
    {
        engine::Engine engine{
            {.clock = std::make_unique<engine::SystemClock>(), .settings_file = data / "settings.db"}};
        content::register_game_scenes(engine.scenes());
        // Set before the first scene opens, so the menu's load cannot be missed.
        engine.on_scene_loaded = [&](const std::string& scene) {
            if (scene == "Menu") destroy_from_outside(*window);
        };
        engine.open_first_scene(engine.scenes().first());
        Options options;
        // Only a run that the destroyed window failed to end stops here, and fails.
        options.seconds = 60.0;
        std::ostringstream err;
        // Both conditions are needed: a run stopped by the time limit may return 0 too, but its
        // window was not closed from outside, so the code stays 3.
        if (run_desktop(*window, engine, options, err) == 0 && window->closed_from_outside()) code = 0;
    }
    // _exit runs no destructors. The engine has already closed its store at the end of the block
    // above, and the window is released by hand here.
    window.reset();
    _exit(code);
}

TEST(WindowClose, AWindowDestroyedFromOutsideEndsTheGameCleanlyWithItsProgressSaved) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    hg::testing::TempDir data;
    const pid_t game = fork();
    // The child never returns from this call, so the checks below run in the parent alone.
    if (game == 0) play_until_the_window_is_destroyed(display.name(), data.path());
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no window, 3: the game did not end on the close";

    // SQLite folds its write-ahead log into the database when the last connection closes. This is
    // checked before the store is opened again, as that would touch the log.
    EXPECT_FALSE(std::filesystem::exists(data / "settings.db-wal") &&
                 std::filesystem::file_size(data / "settings.db-wal") > 0)
        << "a clean end leaves no unsaved log";
    engine::SettingsStore store{data / "settings.db"};
    EXPECT_FALSE(store.moved_aside());
    EXPECT_EQ(store.get_int("HOLLOWGATE_GAMEPLAY"), 1);
    EXPECT_EQ(store.get_int("CineMaticHasPlayed"), 1);
}

}  // namespace
}  // namespace hg::app::desktop
