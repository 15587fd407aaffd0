#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace hg::engine {

// The subsystems reached through the engine; a file includes the header of each it uses.
class AdvertService;
class Animators;
class Assets;
class GamesService;
class Gui;
class Input;
class Navigation;
class NotificationService;
class PhysicsWorld;
class PurchaseService;
class Random;
class SceneRegistry;
class SettingsStore;
class Tweens;
class Ui;
class UrlOpener;
struct RoutineState;
struct Scene;
class SceneLoad;
struct Template;

// The stages of a frame that the frame-time overlay and the benchmarks tell apart.
enum class FrameStage { Physics, Updates, Navigation, Steps, Animators, Gui, Draw };
inline constexpr std::array frame_stages{FrameStage::Physics, FrameStage::Updates,   FrameStage::Navigation,
                                         FrameStage::Steps,   FrameStage::Animators, FrameStage::Gui,
                                         FrameStage::Draw};
const char* stage_name(FrameStage stage);

// Wall-clock seconds of the last frame, whole and per stage; measurements only, never input to
// the game, which runs on the engine's clock.
struct FrameTimings {
    double frame = 0.0;
    std::array<double, frame_stages.size()> stages{};

    double operator[](FrameStage stage) const { return stages[static_cast<std::size_t>(stage)]; }
    double& operator[](FrameStage stage) { return stages[static_cast<std::size_t>(stage)]; }
};

struct EngineConfig {
    // None: a manual clock that the owner moves (tests, headless runs).
    std::unique_ptr<Clock> clock;
    // Empty: the settings live in memory only.
    std::filesystem::path settings_file;
    // Empty: the assets folder of the source tree.
    std::filesystem::path assets_dir;
    std::optional<std::uint64_t> seed;
};

// The running game: time, scenes and their objects, routines and named steps, and the
// platform services. One engine exists at a time; static game code reaches it through
// `Engine::current()`.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Clock& clock() { return *clock_; }
    // The clock when the engine made its own manual one; null otherwise.
    ManualClock* manual_clock() { return manual_clock_; }
    Time& time() { return time_; }
    SettingsStore& settings() { return *settings_; }
    Random& random() { return random_; }
    std::int64_t physics_step_count() const { return physics_steps_; }
    const FrameTimings& frame_timings() const { return timings_; }
    SceneRegistry& scenes() { return scenes_; }
    Input& input() { return input_; }
    const Assets& assets() const { return assets_; }
    Navigation& navigation() { return navigation_; }
    Tweens& tweens() { return tweens_; }
    Animators& animators() { return animators_; }
    Ui& ui() { return ui_; }
    Gui& gui() { return gui_; }
    PhysicsWorld& physics() { return physics_; }
    // The platform services: none of them unless the host installs one.
    AdvertService* adverts() { return adverts_.get(); }
    void set_adverts(std::unique_ptr<AdvertService> adverts);
    GamesService* games() { return games_.get(); }
    void set_games(std::unique_ptr<GamesService> games);
    NotificationService* notifications() { return notifications_.get(); }
    void set_notifications(std::unique_ptr<NotificationService> notifications);
    UrlOpener* urls() { return urls_.get(); }
    void set_urls(std::unique_ptr<UrlOpener> urls);
    // The platform's shop of in-app products.
    PurchaseService* purchases() { return purchases_.get(); }
    void set_purchases(std::unique_ptr<PurchaseService> purchases);

    // One frame in the engine's frame order.
    void frame();
    // Moves the manual clock by dt and runs a frame, until `seconds` of real time passed.
    void run_for(double seconds, double dt = 1.0 / 60.0);
    void run_frames(int frames, double dt = 1.0 / 60.0);

    // Objects. While a scene or template is being built, the created, enabled and start hooks
    // wait until the whole tree is there, so its builder can set fields first.
    SceneObject& create_object(std::string name, SceneObject* parent = nullptr);
    SceneObject& instantiate(const Template& recipe, const glm::vec3& position = {},
                             const glm::quat& rotation = glm::quat{1, 0, 0, 0},
                             SceneObject* parent = nullptr);
    void build(const std::function<void()>& builder);
    void destroy(SceneObject& object);
    void destroy_after(SceneObject& object, double delay);

    // Lookups over the loaded scenes and the objects kept across scenes; active objects only.
    SceneObject* find(std::string_view name) const;
    SceneObject* find_with_tag(std::string_view tag) const;
    std::vector<SceneObject*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_object_of_type(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> find_objects_of_type(bool include_inactive = false) const;
    std::vector<SceneObject*> root_objects() const;

    // Scenes: a load by name replaces the loaded scenes at the end of the frame.
    void load_scene(std::string_view name);
    std::shared_ptr<SceneLoad> load_scene_async(std::string_view name);
    void add_scene(std::string_view name);
    // Switches at once, outside a frame: the scene an application starts in.
    void open_first_scene(std::string_view name);
    const std::string& active_scene() const;
    std::vector<std::string> loaded_scenes() const;
    // Called after each scene switch with the new active scene's name.
    std::function<void(const std::string&)> on_scene_loaded;
    // Stage 9 of the frame: the desktop host draws here.
    std::function<void()> on_draw;

    // Application lifecycle as the host reports it.
    void pause_application(bool paused);
    void quit_application();
    bool quit_requested() const { return quit_requested_; }

    // Engine side of components.
    void register_component(Component& component, FrameHooks hooks);
    RoutineHandle start_routine(Component& owner, Routine routine, std::string name = {});
    void stop_routines(const Component& owner, std::string_view name = {});
    void stop_routine(const RoutineHandle& handle);
    void schedule(Component& owner, std::string_view step, double delay, double interval);
    void cancel_scheduled(const Component& owner, std::string_view step = {});
    bool is_scheduled(const Component& owner, std::string_view step) const;
    void component_activation(Component& component, bool active);
    void object_renamed(std::string_view from, std::string_view to);
    void object_retagged(const SceneObject& object, std::string_view from, std::string_view to);
    void mark_to_survive(SceneObject& root);

private:
    struct ScheduledStep {
        Component* owner;
        std::string step;
        double due;
        double interval;
        std::uint64_t order;
        bool cancelled = false;
    };
    enum class Stage { Update, PhysicsStep, EndOfFrame };
    struct PendingSwitch {
        std::string name;
        bool additive;
    };

    void timed(FrameStage stage, void (Engine::*run)());
    void start_new_components();
    void run_physics_steps();
    void run_frame_hooks();
    void run_navigation();
    void run_due_routines_and_steps();
    void run_animators();
    void run_late_frame_hooks();
    void run_tweens_and_gui();
    void draw();
    static void for_each_live_component(const std::vector<Component*>& components,
                                        const std::function<void(Component&)>& call);
    void resume_routines(Stage stage);
    void run_due_steps();
    void queue_step(ScheduledStep step);
    ScheduledStep take_next_step();
    void drop_cancelled_steps();
    void advance_async_loads();
    void end_of_frame();
    void remove_destroyed();
    void switch_scene(const PendingSwitch& pending);
    void unload_scene(Scene& scene);
    void awaken(Component& component);
    void enable(Component& component);
    void forget_component(Component& component);
    bool routine_ready(const RoutineState& state, Stage stage) const;
    void stop(RoutineState& state);
    void deactivate_for_destroy(SceneObject& object);
    void resume(RoutineState& state);
    static bool is_live(const SceneObject& object, bool include_inactive);
    using TypeTest = bool (*)(const Component&);
    template <class T>
    static bool is_a(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    const std::vector<Component*>& components_of_type(std::type_index type, TypeTest is_of_type) const;

    std::unique_ptr<Clock> clock_;
    ManualClock* manual_clock_ = nullptr;
    Time time_;
    std::unique_ptr<SettingsStore> settings_;
    // Held apart so that this header names the subsystems without including them.
    struct Systems;
    std::unique_ptr<Systems> systems_;
    Random& random_;
    SceneRegistry& scenes_;
    Input& input_;
    Assets& assets_;
    Navigation& navigation_;
    Tweens& tweens_;
    Animators& animators_;
    Ui& ui_;
    Gui& gui_;
    PhysicsWorld& physics_;
    std::unique_ptr<AdvertService> adverts_;
    std::unique_ptr<GamesService> games_;
    std::unique_ptr<NotificationService> notifications_;
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<PurchaseService> purchases_;

    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> survivors_;
    Scene* building_scene_ = nullptr;
    int build_depth_ = 0;
    std::vector<Component*> to_awaken_;
    std::vector<Component*> components_;
    // Those of components_ whose class defines the hook, in the same order.
    std::vector<Component*> updaters_;
    std::vector<Component*> fixed_updaters_;
    std::vector<Component*> late_updaters_;
    std::vector<Component*> gui_drawers_;
    std::vector<Component*> to_start_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    // A heap, the earliest due on top; cancelled steps stay in it until they come up.
    std::vector<ScheduledStep> steps_;
    // Due steps scheduled during the pass that runs them wait here for the next frame.
    std::vector<ScheduledStep> steps_for_next_frame_;
    std::unordered_map<const Component*, int> steps_per_owner_;
    std::size_t cancelled_steps_ = 0;
    std::uint64_t step_order_ = 0;
    std::vector<PendingSwitch> pending_switches_;
    std::vector<std::shared_ptr<SceneLoad>> async_loads_;
    std::int64_t physics_steps_ = 0;
    FrameTimings timings_;
    bool has_destroyed_ = false;
    bool quit_requested_ = false;
};

template <class T>
T* Engine::find_object_of_type(bool include_inactive) const {
    for (Component* component : components_of_type(typeid(T), is_a<T>))
        if (is_live(component->object(), include_inactive)) return dynamic_cast<T*>(component);
    return nullptr;
}

template <class T>
std::vector<T*> Engine::find_objects_of_type(bool include_inactive) const {
    std::vector<T*> found;
    for (Component* component : components_of_type(typeid(T), is_a<T>))
        if (is_live(component->object(), include_inactive)) found.push_back(dynamic_cast<T*>(component));
    return found;
}

}  // namespace hg::engine
