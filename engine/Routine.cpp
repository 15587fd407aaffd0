/*
 * Links coroutines into chains and records what each one waits for. A wait function builds a Wait,
 * and awaiting it stores it in the routine's promise for the engine to check. An awaited Routine
 * becomes its parent's child, and leaf() finds the innermost one.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"

namespace hg::engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Runs the child at once, linked first so that leaf() can reach it. If it finishes without
// suspending, the link is cleared and false lets the parent continue immediately.
bool Routine::await_suspend(Handle parent) {
    handle_.promise().parent = parent;
    parent.promise().child = handle_;
    parent.promise().wait = Wait{.kind = Wait::Kind::Child};
    handle_.resume();
    if (!handle_.done()) return true;
    parent.promise().child = {};
    return false;
}

bool RoutineHandle::running() const {
    auto state = state_.lock();
    return state && !state->stopped && !state->root.done();
}

// Holds the other routine weakly, so waiting does not keep it alive.
void RoutineHandle::await_suspend(Routine::Handle waiter) const {
    waiter.promise().wait = Wait{.kind = Wait::Kind::Other, .other = state_};
}

// If A awaits B and B awaits C, this gives C; without a root it gives a null handle.
Routine::Handle RoutineState::leaf() const {
    Routine::Handle node = root.handle();
    while (node && node.promise().child) node = node.promise().child;
    return node;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
}  // namespace detail

namespace {
Time& time() { return Engine::current().time(); }
}  // namespace

// The deadline is fixed when this is called, not when the result is awaited: 2 seconds asked for
// at time 10 end at 12.
detail::WaitAwaiter wait_seconds(double seconds) {
    return {Wait{.kind = Wait::Kind::GameSeconds, .until = time().time() + seconds}};
}

detail::WaitAwaiter wait_real_seconds(double seconds) {
    return {Wait{.kind = Wait::Kind::RealSeconds, .until = time().real_time() + seconds}};
}

detail::WaitAwaiter next_frame() {
    return {Wait{.kind = Wait::Kind::NextFrame, .after_frame = time().frame_count()}};
}

detail::WaitAwaiter next_physics_step() {
    return {Wait{.kind = Wait::Kind::PhysicsStep, .after_step = Engine::current().physics_step_count()}};
}

detail::WaitAwaiter end_of_frame() { return {Wait{.kind = Wait::Kind::EndOfFrame}}; }

detail::WaitAwaiter wait_until(std::function<bool()> condition) {
    return {Wait{.kind = Wait::Kind::Until, .condition = std::move(condition)}};
}

detail::WaitAwaiter wait_while(std::function<bool()> condition) {
    return wait_until([condition = std::move(condition)] { return !condition(); });
}

}  // namespace hg::engine
