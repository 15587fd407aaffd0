/*
 * Keeps a component's named steps, messages and routine makers in small lists searched from the
 * front, and hands whatever needs time or frames to the engine. Registering a name again replaces
 * the earlier entry. A scheduled step is held by the engine under its name and looked up again in
 * run_step(), so a step replaced in the meantime runs in its new form.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg::engine {

namespace {
template <class Entries>
auto find_entry(Entries& entries, std::string_view name) {
    return std::find_if(entries.begin(), entries.end(),
                        [&](const auto& entry) { return entry.first == name; });
}
}  // namespace

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

void Component::set_enabled(bool enabled) {
    // Setting the same value again must not reach the engine, so hooks follow real changes.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object just the flag changes; component_activation() reads it once the engine
    // is told that the component is active.
    if (object_->active_in_hierarchy()) engine().component_activation(*this, enabled);
}

bool Component::is_active_and_enabled() const {
    return enabled_ && !destroyed_ && object_->active_in_hierarchy();
}

void Component::register_step(std::string name, std::function<void()> step) {
    if (auto found = find_entry(steps_, name); found != steps_.end())
        found->second = std::move(step);
    else
        steps_.emplace_back(std::move(name), std::move(step));
}

// The negative interval marks a single run: the engine queues a step again only for an interval
// above zero, so schedule_repeating() with 0 also runs once.
void Component::schedule(std::string_view step, double delay) { schedule_repeating(step, delay, -1.0); }

void Component::schedule_repeating(std::string_view step, double delay, double interval) {
    if (!has_step(step)) {
        log::warn("{} has no step \"{}\" to schedule", object_->name(), step);
        return;
    }
    engine().schedule(*this, step, delay, interval);
}

void Component::cancel_scheduled(std::string_view step) { engine().cancel_scheduled(*this, step); }
void Component::cancel_all_scheduled() { engine().cancel_scheduled(*this); }
bool Component::is_scheduled(std::string_view step) const { return engine().is_scheduled(*this, step); }
bool Component::has_step(std::string_view step) const { return find_entry(steps_, step) != steps_.end(); }

void Component::run_step(std::string_view step) {
    // A name without a step is passed over in silence here; the warning belongs to scheduling.
    if (auto found = find_entry(steps_, step); found != steps_.end()) found->second();
}

void Component::register_message(std::string name, std::function<void()> handler) {
    if (auto found = find_entry(messages_, name); found != messages_.end())
        found->second = std::move(handler);
    else
        messages_.emplace_back(std::move(name), std::move(handler));
}

bool Component::receive_message(std::string_view name) {
    auto found = find_entry(messages_, name);
    if (found == messages_.end()) return false;
    found->second();
    return true;
}

RoutineHandle Component::start_routine(Routine routine) {
    // The object must be active, but the component may be disabled: routines follow the object's
    // state, not enabled_.
    if (!object_->active_in_hierarchy()) {
        log::warn("a routine cannot start on the inactive object {}", object_->name());
        return {};
    }
    return engine().start_routine(*this, std::move(routine));
}

void Component::register_routine(std::string name, std::function<Routine()> make) {
    if (auto found = find_entry(routines_, name); found != routines_.end())
        found->second = std::move(make);
    else
        routines_.emplace_back(std::move(name), std::move(make));
}

RoutineHandle Component::start_routine(std::string_view name) {
    auto found = find_entry(routines_, name);
    if (found == routines_.end()) {
        log::warn("{} has no routine \"{}\"", object_->name(), name);
        return {};
    }
    if (!object_->active_in_hierarchy()) {
        log::warn("the routine \"{}\" cannot start on the inactive object {}", name, object_->name());
        return {};
    }
    // The maker builds a fresh routine per call, so several of one name can run side by side, and
    // stop_routine(name) stops them all.
    return engine().start_routine(*this, found->second(), found->first);
}

void Component::stop_routine(const RoutineHandle& handle) { engine().stop_routine(handle); }
void Component::stop_routine(std::string_view name) { engine().stop_routines(*this, name); }
void Component::stop_all_routines() { engine().stop_routines(*this); }

}  // namespace hg::engine
