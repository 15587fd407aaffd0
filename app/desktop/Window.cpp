/*
 * Opens an SDL2 window with an OpenGL context, sets up ImGui on it and takes it all down again.
 * Opening goes in steps; one that fails leaves a message and a half-built object, whose destructor
 * undoes just what the handles and flags say was started. The X error handler shares two atomics
 * with the object: the id of the window to watch and whether it has gone. A UI frame calls
 * begin_ui_frame(), render_ui() and swap() in that order.
 */
#include "app/desktop/Window.h"

#include <atomic>
#include <filesystem>

#include <SDL_syswm.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/Log.h"

namespace hg::app::desktop {

namespace {

constexpr const char* ui_font_file = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* overlay_font_file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float ui_font_pixels = 48.0f;
constexpr float overlay_font_pixels = 15.0f;

std::string sdl_failure(const char* what) { return std::string{what} + ": " + SDL_GetError(); }

// Xlib ends the process on any protocol error that the program does not handle. An error that
// names the game's window means the window was destroyed from outside: the game then ends as
// if it had been closed. Other errors are logged and passed over.
std::atomic<unsigned long> game_window{0};
std::atomic<bool> game_window_gone{false};

// Xlib ignores the returned value; returning at all is what keeps the process alive. The exchange
// logs the loss once, however many later requests name the dead window.
int on_x_error(Display* display, XErrorEvent* error) {
    if (game_window != 0 && error->resourceid == game_window) {
        if (!game_window_gone.exchange(true)) engine::log::warn("the window was destroyed from outside");
        return 0;
    }
    char text[128] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    engine::log::warn("X error \"{}\" of request {} passed over", text,
                      static_cast<int>(error->request_code));
    return 0;
}

// On a display system other than X11 the id stays 0, and the handler then takes no error for the
// window's.
void remember_x_window(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it has to be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        game_window = info.info.x11.window;
}

}  // namespace

std::unique_ptr<Window> Window::open(std::string& failure, int width, int height) {
    // A plain new, since std::make_unique cannot reach the private constructor.
    std::unique_ptr<Window> window{new Window};
    if (!window->create(failure, width, height)) return nullptr;
    return window;
}

bool Window::create(std::string& failure, int width, int height) {
    // Installed before SDL starts, so that SDL's own handler hands on to it.
    game_window_gone = false;
    XSetErrorHandler(on_x_error);
    // Game controllers are optional: a machine without them still gets its window.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        failure = sdl_failure("cannot start the video system");
        return false;
    }
    // Set at once, so that each later failure still ends in SDL_Quit().
    sdl_started_ = true;
    // SDL falls back to drawing off screen when there is no display; nobody would see that window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        failure = "no screen to show a window on";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::log::warn("no game controller support: {}", SDL_GetError());

    // These attributes have to be set before the window and its context are created, or they would
    // not apply to them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("Hollow Gate", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        failure = sdl_failure("cannot open a window");
        return false;
    }
    SDL_SetWindowMinimumSize(window_, smallest_width, smallest_height);
    remember_x_window(window_);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        failure = sdl_failure("cannot create an OpenGL 3.3 context");
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (SDL_GL_SetSwapInterval(1) != 0) engine::log::info("no vertical sync; frames are paced by the clock");
    engine::log::info("window on {} ({})", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                      reinterpret_cast<const char*>(glGetString(GL_VERSION)));

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name ImGui neither reads nor writes its window layout on disk.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    imgui_started_ = true;
    load_fonts();
    return true;
}

// The overlay font goes in first because ImGui takes the first font of the atlas as its default.
// It also gives the UI font something to fall back to in Fonts[0].
void Window::load_fonts() {
    ImGuiIO& io = ImGui::GetIO();
    if (std::filesystem::exists(overlay_font_file))
        io.Fonts->AddFontFromFileTTF(overlay_font_file, overlay_font_pixels);
    else
        io.Fonts->AddFontDefault();
    if (std::filesystem::exists(ui_font_file))
        ui_font_ = io.Fonts->AddFontFromFileTTF(ui_font_file, ui_font_pixels);
    if (!ui_font_) {
        engine::log::warn("font {} is missing (fonts-dejavu-core); the UI uses the built-in font",
                          ui_font_file);
        ui_font_ = io.Fonts->Fonts[0];
    }
}

// Goes in reverse order of creation: the ImGui backend deletes its GL objects while the context
// still exists, and the context goes before its window. The id is cleared last, so that X errors
// from destroying a window already gone are still recognised.
Window::~Window() {
    if (imgui_started_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_started_) SDL_Quit();
    game_window = 0;
}

bool Window::closed_from_outside() const { return game_window_gone; }

glm::ivec2 Window::size() const {
    glm::ivec2 pixels{0};
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    return pixels;
}

void Window::toggle_fullscreen() {
    const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine::log::warn("cannot switch full screen: {}", SDL_GetError());
}

// SDL reports a rate of 0 when it does not know it; that or a failed query gives 1/60 s. A 144 Hz
// display gives 1/144, about 0.0069 s.
double Window::refresh_period() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return 1.0 / 60.0;
    return 1.0 / mode.refresh_rate;
}

// The backends go first: the SDL one hands ImGui the window size and elapsed time that NewFrame()
// works from.
void Window::begin_ui_frame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void Window::render_ui() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace hg::app::desktop
