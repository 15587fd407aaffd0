#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace hg::engine {

class Engine;
class SceneObject;
class Transform;
class Collider;
struct Collision;

// Base of every behaviour on a scene object. The engine calls the hooks in its frame order;
// a component also owns its named steps, named messages and routines.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool is_active_and_enabled() const;

    // Hooks, in the order the engine calls them over a component's life.
    virtual void awake() {}         // created (its object active for the first time)
    virtual void on_enable() {}     // became active and enabled
    virtual void start() {}         // before its first frame
    virtual void update() {}        // every frame
    virtual void fixed_update() {}  // every physics step
    virtual void late_update() {}   // after all frame hooks
    virtual void on_gui() {}        // the immediate-mode drawing pass, after the tweens
    virtual void on_disable() {}    // became inactive or disabled
    virtual void on_destroy() {}    // destroyed
    virtual void on_trigger_enter(Collider&) {}
    virtual void on_trigger_stay(Collider&) {}
    virtual void on_trigger_exit(Collider&) {}
    virtual void on_collision_enter(const Collision&) {}
    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_application_quit() {}

    // Named steps: registered by name, scheduled after a delay of game time.
    void register_step(std::string name, std::function<void()> step);
    void schedule(std::string_view step, double delay);
    void schedule_repeating(std::string_view step, double delay, double interval);
    void cancel_scheduled(std::string_view step);
    void cancel_all_scheduled();
    bool is_scheduled(std::string_view step) const;
    bool has_step(std::string_view step) const;
    void run_step(std::string_view step);

    // Named messages: every component of an object that registered a name answers it.
    void register_message(std::string name, std::function<void()> handler);
    bool receive_message(std::string_view name);

    // Routines stop when the object becomes inactive or is destroyed, or when asked.
    RoutineHandle start_routine(Routine routine);
    void register_routine(std::string name, std::function<Routine()> make);
    RoutineHandle start_routine(std::string_view name);
    void stop_routine(const RoutineHandle& handle);
    void stop_routine(std::string_view name);
    void stop_all_routines();

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Engine;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enable_sent_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> steps_;
    std::vector<std::pair<std::string, std::function<void()>>> messages_;
    std::vector<std::pair<std::string, std::function<Routine()>>> routines_;
};

}  // namespace hg::engine
