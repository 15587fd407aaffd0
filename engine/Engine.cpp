/*
 * Runs the game frame by frame and owns its objects, scenes, routines and scheduled steps. frame()
 * fixes the order: time and input, start hooks, physics, updates, navigation, routines and steps,
 * animators, late updates, tweens and GUI, drawing, then the end of the frame. Objects belong to
 * objects_, while scenes, parents and hook lists hold plain pointers. For that reason destruction
 * and scene changes are mostly marked or queued during a frame and carried out in end_of_frame(),
 * where the pointers are cleared before the memory goes.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <tuple>

#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ObjectIndex.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/Tweens.h"
#include "engine/animation/Animators.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/AdvertService.h"
#include "engine/services/GamesService.h"
#include "engine/services/NotificationService.h"
#include "engine/services/PurchaseService.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Ui.h"

namespace hg::engine {

// Groups the subsystems so that they are built and released together. Their constructors receive
// an engine that is itself still under construction, so they may store the reference but must not
// count on the engine being complete.
struct Engine::Systems {
    Systems(Engine& engine, const EngineConfig& config)
        : random(config.seed),
          assets(config.assets_dir.empty() ? std::filesystem::path{HG_ASSETS_DIR} : config.assets_dir),
          navigation(engine),
          tweens(engine.time_),
          ui(engine),
          gui(engine) {}

    Random random;
    SceneRegistry scenes;
    Input input;
    Assets assets;
    Navigation navigation;
    Tweens tweens;
    Animators animators;
    Ui ui;
    Gui gui;
    PhysicsWorld physics;
    ObjectIndex index;
};

namespace {

Engine* current_engine = nullptr;

// Sums of frame deltas fall a hair short of round numbers; a wait of 0.1 s ends on the frame
// whose time reads 0.1.
constexpr double time_tolerance = 1e-6;

using Stopwatch = std::chrono::steady_clock;

double seconds_since(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// Without a given clock the engine gets a manual one, and time stands still until run_for() or the
// clock's holder advances it.
std::unique_ptr<Clock> make_clock(std::unique_ptr<Clock> given) {
    return given ? std::move(given) : std::make_unique<ManualClock>();
}

}  // namespace

const char* stage_name(FrameStage stage) {
    switch (stage) {
        case FrameStage::Physics:
            return "physics";
        case FrameStage::Updates:
            return "updates";
        case FrameStage::Navigation:
            return "navigation";
        case FrameStage::Steps:
            return "steps";
        case FrameStage::Animators:
            return "animators";
        case FrameStage::Gui:
            return "gui";
        case FrameStage::Draw:
            return "draw";
    }
    return "?";
}

// The subsystem references point into *systems_, so that object must stay in place for the
// engine's whole life. manual_clock_ is null for any other kind of clock, which is how run_for()
// knows that it cannot advance time.
Engine::Engine(EngineConfig config)
    : clock_(make_clock(std::move(config.clock))),
      manual_clock_(dynamic_cast<ManualClock*>(clock_.get())),
      time_(*clock_),
      settings_(std::make_unique<SettingsStore>(config.settings_file)),
      systems_(std::make_unique<Systems>(*this, config)),
      random_(systems_->random),
      scenes_(systems_->scenes),
      input_(systems_->input),
      assets_(systems_->assets),
      navigation_(systems_->navigation),
      tweens_(systems_->tweens),
      animators_(systems_->animators),
      ui_(systems_->ui),
      gui_(systems_->gui),
      physics_(systems_->physics),
      survivors_(std::make_unique<Scene>(Scene{.name = "DontDestroyOnLoad"})) {
    // A throw here leaves current_engine on the engine already running, since the destructor does
    // not run for an object whose constructor failed.
    if (current_engine) throw std::logic_error("only one engine may run at a time");
    current_engine = this;
    // An unnamed scene exists from the start, because create_object() and active_scene() use
    // loaded_.front() without a check.
    loaded_.push_back(std::make_unique<Scene>());
}

// Routines go first, while the components they work on still exist. The objects then take the
// normal path of destruction with its hooks, and current_engine is cleared last so that those
// hooks can still reach Engine::current().
Engine::~Engine() {
    for (auto& state : routines_) stop(*state);
    routines_.clear();
    for (auto& scene : loaded_) unload_scene(*scene);
    unload_scene(*survivors_);
    remove_destroyed();
    current_engine = nullptr;
}

Engine& Engine::current() {
    if (!current_engine) throw std::logic_error("no engine is running");
    return *current_engine;
}

bool Engine::exists() { return current_engine != nullptr; }

void Engine::set_adverts(std::unique_ptr<AdvertService> adverts) { adverts_ = std::move(adverts); }

void Engine::set_games(std::unique_ptr<GamesService> games) { games_ = std::move(games); }

void Engine::set_notifications(std::unique_ptr<NotificationService> notifications) {
    notifications_ = std::move(notifications);
}

void Engine::set_urls(std::unique_ptr<UrlOpener> urls) { urls_ = std::move(urls); }

void Engine::set_purchases(std::unique_ptr<PurchaseService> purchases) { purchases_ = std::move(purchases); }

void Engine::frame() {
    const auto began = Stopwatch::now();
    timings_ = {};
    time_.begin_frame();
    input_.begin_frame();
    ui_.route();
    // Must come before the hooks below, which skip components that have not started. A component
    // enabled before this point therefore gets start() and its first update() in one frame.
    start_new_components();
    timed(FrameStage::Physics, &Engine::run_physics_steps);
    timed(FrameStage::Updates, &Engine::run_frame_hooks);
    timed(FrameStage::Navigation, &Engine::run_navigation);
    timed(FrameStage::Steps, &Engine::run_due_routines_and_steps);
    timed(FrameStage::Animators, &Engine::run_animators);
    timed(FrameStage::Updates, &Engine::run_late_frame_hooks);
    timed(FrameStage::Gui, &Engine::run_tweens_and_gui);
    timed(FrameStage::Draw, &Engine::draw);
    end_of_frame();
    // The total also covers input, UI routing, start hooks and the end of the frame, so it exceeds
    // the sum of the stages.
    timings_.frame = seconds_since(began);
}

void Engine::timed(FrameStage stage, void (Engine::*run)()) {
    const auto began = Stopwatch::now();
    (this->*run)();
    // Adds instead of assigning because Updates is timed twice a frame, for the normal and the
    // late hooks.
    timings_[stage] += seconds_since(began);
}

void Engine::run_frame_hooks() {
    for_each_live_component(updaters_, [](Component& component) { component.update(); });
}

void Engine::run_navigation() { navigation_.step(time_.delta()); }

void Engine::run_due_routines_and_steps() {
    resume_routines(Stage::Update);
    run_due_steps();
}

void Engine::run_animators() { animators_.update(time_.delta()); }

void Engine::run_late_frame_hooks() {
    for_each_live_component(late_updaters_, [](Component& component) { component.late_update(); });
}

void Engine::draw() {
    if (on_draw) on_draw();
}

void Engine::run_for(double seconds, double dt) {
    if (!manual_clock_) throw std::logic_error("run_for needs the engine's manual clock");
    // The half step rounds to the nearest number of frames and absorbs rounding in the sum: 0.3 s
    // at 0.1 s gives three frames, 0.26 s also three and 0.24 s two. dt must be above zero, or the
    // loop does not end.
    for (double run = 0.0; run + dt * 0.5 < seconds; run += dt) {
        manual_clock_->advance(dt);
        frame();
    }
}

void Engine::run_frames(int frames, double dt) { run_for(frames * dt, dt); }

SceneObject& Engine::create_object(std::string name, SceneObject* parent) {
    auto object = std::make_shared<SceneObject>(*this, std::move(name));
    objects_.push_back(object);
    systems_->index.object_added(*object);
    if (parent) {
        object->set_parent(parent, false);
    } else {
        // An object without a parent joins the scene under construction, or else the first loaded
        // scene, even when others were added on top.
        Scene* scene = building_scene_ ? building_scene_ : loaded_.front().get();
        object->scene_ = scene;
        scene->roots.push_back(object.get());
    }
    return *object;
}

SceneObject& Engine::instantiate(const Template& recipe, const glm::vec3& position, const glm::quat& rotation,
                                 SceneObject* parent) {
    SceneObject* made = nullptr;
    // Parent and placement are set inside the build, so awake() and on_enable() already see the
    // object where it belongs.
    build([&] {
        made = &recipe.build(*this);
        if (parent) made->set_parent(parent, false);
        made->transform().set_position(position);
        made->transform().set_rotation(rotation);
    });
    return *made;
}

// Holds back awake() until the builder has finished, so that components can find one another
// whatever their order of creation. Builds nest: an instantiate() inside a scene's builder brings
// the depth from 2 back to 1 and returns, and the scene's own build then awakens everything.
void Engine::build(const std::function<void()>& builder) {
    ++build_depth_;
    builder();
    if (--build_depth_ > 0) return;
    // The list is moved out first because awake() may itself build objects, which would change the
    // list during the loop. Components on inactive objects are dropped here and awaken when their
    // object becomes active.
    auto pending = std::move(to_awaken_);
    to_awaken_.clear();
    for (Component* component : pending)
        if (!component->destroyed_ && component->object().active_in_hierarchy())
            component_activation(*component, true);
}

void Engine::register_component(Component& component, FrameHooks hooks) {
    components_.push_back(&component);
    systems_->index.component_added(component);
    // The mask decides which hooks are called: a component that overrides update() but registers
    // without its bit is not updated.
    if (hooks & frame_hook::update) updaters_.push_back(&component);
    if (hooks & frame_hook::fixed_update) fixed_updaters_.push_back(&component);
    if (hooks & frame_hook::late_update) late_updaters_.push_back(&component);
    if (hooks & frame_hook::gui) gui_drawers_.push_back(&component);
    if (build_depth_ > 0) {
        to_awaken_.push_back(&component);
        return;
    }
    if (component.object().active_in_hierarchy()) component_activation(component, true);
}

void Engine::component_activation(Component& component, bool active) {
    if (component.destroyed_) return;
    if (active) {
        if (!component.awoken_) {
            // During a build the activation is put off; build() repeats it for the components it
            // has queued.
            if (build_depth_ > 0) return;
            awaken(component);
        }
        // Checked again after awake(), which may have disabled the component or deactivated its
        // object.
        if (component.enabled_ && component.object().active_in_hierarchy()) enable(component);
        return;
    }
    // on_disable() answers an on_enable() that was sent, so a component that was not enabled does
    // not receive it.
    if (component.enable_sent_) {
        component.enable_sent_ = false;
        component.on_disable();
    }
    // Disabling the component alone leaves its routines running. Scheduled steps outlast both
    // disabling and deactivation, and end by running, by cancellation or by destruction.
    if (!component.object().active_in_hierarchy()) stop_routines(component);
}

void Engine::awaken(Component& component) {
    // Set before the hook, so an activation from within awake() does not awaken the component a
    // second time.
    component.awoken_ = true;
    component.awake();
}

void Engine::enable(Component& component) {
    if (component.enable_sent_ || component.destroyed_) return;
    component.enable_sent_ = true;
    component.on_enable();
    // A component switched off and on before its first frame can be queued twice; the started_
    // check in start_new_components() lets it start once.
    if (!component.started_) to_start_.push_back(&component);
}

void Engine::start_new_components() {
    // Components enabled by a start() hook go into the emptied list and start next frame. One that
    // is inactive now is dropped, and enable() queues it again later.
    auto pending = std::move(to_start_);
    to_start_.clear();
    for (Component* component : pending) {
        if (component->started_ || !component->is_active_and_enabled()) continue;
        component->started_ = true;
        component->start();
    }
}

void Engine::run_physics_steps() {
    // Runs as often as the elapsed time asks for, which may be several times or not at all in a
    // frame.
    while (time_.next_physics_step()) {
        ++physics_steps_;
        // Order within a step: bodies take over moved transforms, hooks act on them, the
        // simulation advances, its contacts are reported, and then the routines that wait for a
        // step see the result.
        physics_.sync_transforms();
        for_each_live_component(fixed_updaters_, [](Component& component) { component.fixed_update(); });
        physics_.simulate_step();
        physics_.dispatch_reports();
        resume_routines(Stage::PhysicsStep);
    }
    time_.end_physics_steps();
}

void Engine::run_tweens_and_gui() {
    // Tweens move first, so the GUI pass draws this frame's values.
    tweens_.update();
    gui_.begin_pass();
    for_each_live_component(gui_drawers_, [](Component& component) { component.on_gui(); });
    gui_.end_pass();
}

void Engine::for_each_live_component(const std::vector<Component*>& components,
                                     const std::function<void(Component&)>& call) {
    // Components added while this runs have not started yet and wait for the next frame.
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Indexing survives a hook that adds components and makes the vector grow, where an
        // iterator would not. The state is tested just before the call, so a component switched
        // off by an earlier one is skipped.
        Component* component = components[i];
        if (component->started_ && component->is_active_and_enabled()) call(*component);
    }
}

RoutineHandle Engine::start_routine(Component& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->name = std::move(name);
    state->root = std::move(routine);
    // Listed before its first run, so the routine can already be found and stopped from inside. It
    // runs to its first wait before this method returns; one that ends at once stays listed until
    // the next resume_routines().
    routines_.push_back(state);
    resume(*state);
    return RoutineHandle{state};
}

void Engine::stop(RoutineState& state) {
    state.stopped = true;
    // A routine that stops itself is torn down once it has suspended.
    if (!state.running) state.root = Routine{};
}

void Engine::stop_routine(const RoutineHandle& handle) {
    if (auto state = handle.state().lock()) stop(*state);
}

// An empty name matches all routines of the owner. Entries are marked and not erased, because
// resume_routines() may be walking the list by index.
void Engine::stop_routines(const Component& owner, std::string_view name) {
    for (auto& state : routines_)
        if (state->owner == &owner && (name.empty() || state->name == name)) stop(*state);
}

bool Engine::routine_ready(const RoutineState& state, Stage stage) const {
    // The innermost routine decides: a parent that waits for a child is not asked.
    const Wait& wait = state.leaf().promise().wait;
    switch (wait.kind) {
        case Wait::Kind::PhysicsStep:
            return stage == Stage::PhysicsStep && physics_steps_ > wait.after_step;
        case Wait::Kind::EndOfFrame:
            return stage == Stage::EndOfFrame;
        default:
            break;
    }
    // The remaining kinds of wait are tested once a frame, in the Update stage, so a condition is
    // not polled during physics steps or at the end of the frame.
    if (stage != Stage::Update) return false;
    switch (wait.kind) {
        case Wait::Kind::GameSeconds:
            return time_.time() + time_tolerance >= wait.until;
        case Wait::Kind::RealSeconds:
            return time_.real_time() + time_tolerance >= wait.until;
        case Wait::Kind::NextFrame:
            return time_.frame_count() > wait.after_frame;
        case Wait::Kind::Until:
            return wait.condition();
        case Wait::Kind::Other:
            return !RoutineHandle{wait.other}.running();
        default:
            return true;
    }
}

void Engine::resume(RoutineState& state) {
    state.running = true;
    try {
        Routine::Handle leaf = state.leaf();
        leaf.resume();
        // When an inner routine finishes, its parent continues in the same call, so nesting costs
        // no extra frame. With a root waiting for A and A for B, the end of B resumes A, and if A
        // then ends too, the root. A stop during the run breaks the chain.
        while (leaf.done() && leaf != state.root.handle() && !state.stopped) {
            Routine::Handle parent = leaf.promise().parent;
            // Unlinked before the parent goes on, so leaf() no longer leads to the finished child.
            parent.promise().child = {};
            leaf = parent;
            parent.resume();
        }
    } catch (const std::exception& failure) {
        // A failure ends this routine alone; the frame and the other routines carry on.
        log::error("routine \"{}\" of {} failed: {}", state.name, state.owner->object().name(),
                   failure.what());
        state.stopped = true;
    }
    state.running = false;
    // Only now is the routine suspended, so its frames can be released; stop() leaves that to this
    // line when it is called from inside.
    if (state.stopped) state.root = Routine{};
}

void Engine::resume_routines(Stage stage) {
    // Routines started during this pass already ran to their first wait.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the state alive and in place while the routine runs, even if it
        // starts others and the list reallocates.
        std::shared_ptr<RoutineState> state = routines_[i];
        if (state->stopped || state->root.done()) continue;
        if (routine_ready(*state, stage)) resume(*state);
    }
    // Erasing waits until the loop is over, so the indices stay valid.
    std::erase_if(routines_, [](const auto& state) { return state->stopped || state->root.done(); });
}

namespace {

// The heap's order: the earliest due first, and of those the first scheduled.
struct DueLater {
    template <class Step>
    bool operator()(const Step& a, const Step& b) const {
        // The standard heap keeps its greatest element in front, so "later" has to count as less
        // urgent: of two steps due at 2.0 with orders 3 and 5, order 3 comes out first.
        return std::tie(a.due, a.order) > std::tie(b.due, b.order);
    }
};

}  // namespace

void Engine::schedule(Component& owner, std::string_view step, double delay, double interval) {
    // The count of pending steps lets cancel_scheduled() and is_scheduled() return at once for an
    // owner that has none.
    ++steps_per_owner_[&owner];
    queue_step({&owner, std::string{step}, time_.time() + delay, interval, step_order_++});
}

void Engine::queue_step(ScheduledStep step) {
    steps_.push_back(std::move(step));
    std::push_heap(steps_.begin(), steps_.end(), DueLater{});
}

Engine::ScheduledStep Engine::take_next_step() {
    std::pop_heap(steps_.begin(), steps_.end(), DueLater{});
    ScheduledStep next = std::move(steps_.back());
    steps_.pop_back();
    // cancelled_steps_ counts the marked entries still queued, so it falls as one leaves.
    if (next.cancelled) --cancelled_steps_;
    return next;
}

void Engine::cancel_scheduled(const Component& owner, std::string_view step) {
    auto counted = steps_per_owner_.find(&owner);
    if (counted == steps_per_owner_.end()) return;
    for (auto* queue : {&steps_, &steps_for_next_frame_})
        for (ScheduledStep& s : *queue) {
            if (s.cancelled || s.owner != &owner || (!step.empty() && s.step != step)) continue;
            // Marked and left in place, as removing an entry from the middle would break the heap.
            // take_next_step() hands it out in its turn and run_due_steps() discards it.
            s.cancelled = true;
            ++cancelled_steps_;
            --counted->second;
        }
    if (counted->second == 0) steps_per_owner_.erase(counted);
    // Cleans up once the marked entries exceed half the heap, for instance 6 of 10, so rebuilding
    // stays rare and dead entries cannot pile up.
    if (cancelled_steps_ > steps_.size() / 2) drop_cancelled_steps();
}

void Engine::drop_cancelled_steps() {
    std::erase_if(steps_, [](const ScheduledStep& s) { return s.cancelled; });
    // Erasing disturbs the heap order, so it is built anew. Marked entries in the next-frame list
    // remain, and the count restarts from them.
    std::make_heap(steps_.begin(), steps_.end(), DueLater{});
    cancelled_steps_ =
        static_cast<std::size_t>(std::count_if(steps_for_next_frame_.begin(), steps_for_next_frame_.end(),
                                               [](const ScheduledStep& s) { return s.cancelled; }));
}

bool Engine::is_scheduled(const Component& owner, std::string_view step) const {
    if (!steps_per_owner_.contains(&owner)) return false;
    const auto matches = [&](const ScheduledStep& s) {
        return !s.cancelled && s.owner == &owner && s.step == step;
    };
    return std::any_of(steps_.begin(), steps_.end(), matches) ||
           std::any_of(steps_for_next_frame_.begin(), steps_for_next_frame_.end(), matches);
}

void Engine::run_due_steps() {
    // Steps scheduled while this runs wait at least until the next frame.
    const std::uint64_t scheduled_before = step_order_;
    while (!steps_.empty() && steps_.front().due <= time_.time() + time_tolerance) {
        ScheduledStep due = take_next_step();
        if (due.cancelled) continue;
        // A step queued during this pass is set aside even if it is due. Otherwise a step that
        // schedules itself with no delay would keep the loop going for ever.
        if (due.order >= scheduled_before) {
            steps_for_next_frame_.push_back(std::move(due));
            continue;
        }
        // Owner and name are copied because a repeating entry is moved back into the heap before
        // it runs. That order lets a step cancel its own repetition.
        Component* owner = due.owner;
        std::string step = due.step;
        if (due.interval > 0.0) {
            // Counts from the due time, not from now, so a late frame causes no drift. A step
            // every 0.1 s that falls behind runs once a frame until it has caught up, since its
            // new order sets it aside for this pass.
            due.due += due.interval;
            due.order = step_order_++;
            queue_step(std::move(due));
        } else if (--steps_per_owner_[owner] == 0) {
            steps_per_owner_.erase(owner);
        }
        owner->run_step(step);
    }
    for (ScheduledStep& waiting : steps_for_next_frame_) queue_step(std::move(waiting));
    steps_for_next_frame_.clear();
}

void Engine::destroy(SceneObject& object) {
    if (object.destroyed_) return;
    // Deactivation is announced before anything is marked as destroyed. The objects stay in memory
    // until remove_destroyed(), so references held during the frame remain valid.
    if (object.active_in_hierarchy()) object.on_hierarchy_activation(false);
    deactivate_for_destroy(object);
    has_destroyed_ = true;
}

void Engine::deactivate_for_destroy(SceneObject& object) {
    object.destroyed_ = true;
    for (auto& component : object.components_) {
        // Routines and steps end at once, but the component's own destroyed_ stays false:
        // remove_destroyed() uses it to tell who still needs on_destroy().
        stop_routines(*component);
        cancel_scheduled(*component);
    }
    for (SceneObject* child : object.children_) deactivate_for_destroy(*child);
}

// The delay is game time, kept by a step of a component on the object itself. If the object is
// destroyed sooner, the step is cancelled with it, so the captured reference does not outlive its
// target.
void Engine::destroy_after(SceneObject& object, double delay) {
    struct DestroyTimer : Component {};
    auto& timer = object.add_component<DestroyTimer>();
    timer.register_step("destroy", [&object] { object.engine().destroy(object); });
    timer.schedule("destroy", delay);
}

// Clears a component out of the engine's queues before its memory goes. Stopped routines and
// cancelled steps may keep its address for a while, but they are skipped before it is followed.
void Engine::forget_component(Component& component) {
    component.destroyed_ = true;
    stop_routines(component);
    cancel_scheduled(component);
    std::erase(to_start_, &component);
    std::erase(to_awaken_, &component);
}

void Engine::remove_destroyed() {
    // Collected first, as on_destroy() may create objects and so change objects_ during the loop.
    std::vector<SceneObject*> doomed;
    for (const auto& object : objects_)
        if (object->destroyed_) doomed.push_back(object.get());
    // All these hooks run before anything is unlinked, so they can still reach their neighbours. A
    // component that did not awaken gets no on_destroy().
    for (SceneObject* object : doomed)
        for (auto& component : object->components_)
            if (component->awoken_ && !component->destroyed_) {
                component->destroyed_ = true;
                component->on_destroy();
            }
    for (SceneObject* object : doomed) {
        for (auto& component : object->components_) forget_component(*component);
        // Unlinking matters just for a parent that lives on; a destroyed one goes together with
        // its child list.
        if (object->parent_ && !object->parent_->destroyed_) std::erase(object->parent_->children_, object);
        if (!object->parent_ && object->scene_) std::erase(object->scene_->roots, object);
    }
    // One pass over each list, however many left: a scene that unloads leaves all at once.
    for (auto* list : {&components_, &updaters_, &fixed_updaters_, &late_updaters_, &gui_drawers_})
        std::erase_if(*list, [](const Component* component) { return component->destroyed_; });
    systems_->index.forget_destroyed();
    // Last, because this releases the objects, and the lists above had to read destroyed_ from
    // their components.
    std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
    has_destroyed_ = false;
}

void Engine::end_of_frame() {
    resume_routines(Stage::EndOfFrame);
    // Before the switches, so an async load that is ready goes into pending_switches_ and takes
    // place this same frame.
    advance_async_loads();
    if (has_destroyed_) remove_destroyed();
    // Moved out first: a scene that asks for another one while it is being built gets it at the
    // end of the next frame, and the loop is not disturbed.
    auto switches = std::move(pending_switches_);
    pending_switches_.clear();
    for (const PendingSwitch& pending : switches) switch_scene(pending);
}

// Merely queues the change, so the calling component and its scene stay intact for the rest of the
// frame.
void Engine::load_scene(std::string_view name) { pending_switches_.push_back({std::string{name}, false}); }

void Engine::add_scene(std::string_view name) { pending_switches_.push_back({std::string{name}, true}); }

// Switches at once, unlike load_scene(), and so is meant for use outside a frame, when no loop is
// running over the components.
void Engine::open_first_scene(std::string_view name) { switch_scene({std::string{name}, false}); }

std::shared_ptr<SceneLoad> Engine::load_scene_async(std::string_view name) {
    auto load = std::make_shared<SceneLoad>(std::string{name});
    async_loads_.push_back(load);
    return load;
}

void Engine::advance_async_loads() {
    for (auto& load : async_loads_) {
        if (load->frames_ < SceneLoad::frames_to_load) ++load->frames_;
        // A load that has counted its frames waits here for as long as allow_activation is false.
        if (load->frames_ < SceneLoad::frames_to_load || !load->allow_activation) continue;
        load->activated_ = true;
        load_scene(load->scene_);
    }
    std::erase_if(async_loads_, [](const auto& load) { return load->activated_; });
}

const std::string& Engine::active_scene() const { return loaded_.front()->name; }

std::vector<std::string> Engine::loaded_scenes() const {
    std::vector<std::string> names;
    for (const auto& scene : loaded_) names.push_back(scene->name);
    return names;
}

void Engine::unload_scene(Scene& scene) {
    for (SceneObject* root : scene.roots) destroy(*root);
}

void Engine::switch_scene(const PendingSwitch& pending) {
    const SceneRegistry::Builder* builder = scenes_.find(pending.name);
    // Checked before anything is unloaded, so an unknown name leaves the current scene untouched.
    if (!builder) {
        log::error("scene \"{}\" is not in the game; staying in \"{}\"", pending.name, active_scene());
        return;
    }
    if (!pending.additive) {
        for (auto& scene : loaded_) unload_scene(*scene);
        // The old objects are removed before the new scene is built, so the two do not meet. It
        // must also precede loaded_.clear(), since it reads the scenes' root lists. Objects marked
        // to survive belong to survivors_ and are not affected.
        remove_destroyed();
        loaded_.clear();
    }
    loaded_.push_back(std::make_unique<Scene>(Scene{.name = pending.name}));
    Scene* previous = building_scene_;
    building_scene_ = loaded_.back().get();
    systems_->index.declare_tags(scenes_.declared_tags());
    // Building as one unit means that awake() runs once the whole scene exists, and
    // building_scene_ still points to it for objects those hooks create.
    build([&] { (*builder)(*this); });
    building_scene_ = previous;
    navigation_.rebuild();
    log::info("scene \"{}\" loaded{}", pending.name, pending.additive ? " on top" : "");
    if (on_scene_loaded && !pending.additive) on_scene_loaded(pending.name);
}

// Expects a root object: it is moved from its scene's root list to that of survivors_, which
// switch_scene() does not unload. The whole tree gets the new scene, so scene_ agrees from root to
// leaf. A second call changes nothing.
void Engine::mark_to_survive(SceneObject& root) {
    if (root.scene_ == survivors_.get()) return;
    if (root.scene_) std::erase(root.scene_->roots, &root);
    survivors_->roots.push_back(&root);
    std::vector<SceneObject*> tree;
    root.collect_tree(tree, true);
    for (SceneObject* node : tree) node->scene_ = survivors_.get();
}

bool Engine::is_live(const SceneObject& object, bool include_inactive) {
    return !object.destroyed_ && (include_inactive || object.active_in_hierarchy());
}

const std::vector<Component*>& Engine::components_of_type(std::type_index type, TypeTest is_of_type) const {
    return systems_->index.of_type(type, is_of_type, objects_);
}

void Engine::object_renamed(std::string_view from, std::string_view to) {
    systems_->index.name_changed(from, to);
}

void Engine::object_retagged(const SceneObject& object, std::string_view from, std::string_view to) {
    systems_->index.tag_changed(object, from, to);
}

std::vector<SceneObject*> Engine::root_objects() const {
    std::vector<SceneObject*> roots;
    for (const auto& scene : loaded_) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    roots.insert(roots.end(), survivors_->roots.begin(), survivors_->roots.end());
    return roots;
}

// Returns the first active match; an inactive object of that name is passed over, as in the tag
// searches below.
SceneObject* Engine::find(std::string_view name) const {
    for (SceneObject* object : systems_->index.named(name, objects_))
        if (is_live(*object, false)) return object;
    return nullptr;
}

SceneObject* Engine::find_with_tag(std::string_view tag) const {
    for (SceneObject* object : systems_->index.with_tag(tag, objects_))
        if (is_live(*object, false)) return object;
    return nullptr;
}

std::vector<SceneObject*> Engine::find_all_with_tag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (SceneObject* object : systems_->index.with_tag(tag, objects_))
        if (is_live(*object, false)) found.push_back(object);
    return found;
}

void Engine::pause_application(bool paused) {
    for_each_live_component(components_,
                            [paused](Component& component) { component.on_application_pause(paused); });
    // Saved after the hooks, so settings they write on the way out are included; quitting keeps
    // the same order.
    if (paused) settings_->save();
}

void Engine::quit_application() {
    for_each_live_component(components_, [](Component& component) { component.on_application_quit(); });
    settings_->save();
    // Sets a flag and no more, so the frame in progress still runs to its end.
    quit_requested_ = true;
}

}  // namespace hg::engine
