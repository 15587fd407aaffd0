#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace hg::engine {

class Component;
struct RoutineState;

// What a suspended routine waits for. The engine resumes it in the frame stage that matches:
// game or real seconds, the next frame, a condition and another routine are checked after the
// frame hooks; a physics step after each step; the end of the frame last.
struct Wait {
    enum class Kind {
        Nothing,
        GameSeconds,
        RealSeconds,
        NextFrame,
        PhysicsStep,
        EndOfFrame,
        Until,
        Child,
        Other
    };
    Kind kind = Kind::Nothing;
    double until = 0.0;
    std::int64_t after_frame = 0;
    std::int64_t after_step = 0;
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> other;
};

// A timed sequence written as a C++20 coroutine. It starts when handed to a component
// (`Component::start_routine`) and runs to its first wait at once; `co_await` on another
// Routine runs that one inline and resumes when it has finished.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> parent;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// A started routine as its starter sees it; it expires when the routine ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool running() const;
    const std::weak_ptr<RoutineState>& state() const { return state_; }

    // Awaiting a handle waits until that routine has ended.
    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits of a routine. Seconds of game time stop while the time scale is 0.
detail::WaitAwaiter wait_seconds(double seconds);
detail::WaitAwaiter wait_real_seconds(double seconds);
detail::WaitAwaiter next_frame();
detail::WaitAwaiter next_physics_step();
detail::WaitAwaiter end_of_frame();
detail::WaitAwaiter wait_until(std::function<bool()> condition);
detail::WaitAwaiter wait_while(std::function<bool()> condition);

// The engine's record of a routine that a component started.
struct RoutineState {
    Component* owner = nullptr;
    std::string name;
    Routine root;
    bool running = false;
    bool stopped = false;

    Routine::Handle leaf() const;
};

}  // namespace hg::engine
