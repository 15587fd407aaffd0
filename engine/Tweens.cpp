/*
 * Runs timed changes of local position, scale, rotation or a plain number. The start methods fill
 * a TweenState and pass it to add, which stamps the start times and puts it in the list that owns
 * it; the caller's handle only holds a weak reference. Each update advances the listed tweens:
 * wait out the delay, capture the start pose once, apply the eased progress, then complete.
 * Cancelling and completing just set the finished flag, and the end of update removes flagged
 * tweens.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace hg::engine {

namespace {

// Sums of frame deltas fall a hair short of round numbers; a 0.5 s tween ends on the frame whose
// time reads 0.5.
constexpr double time_tolerance = 1e-6;

constexpr glm::bvec3 all_axes{true, true, true};
constexpr glm::bvec3 x_axis{true, false, false};
constexpr glm::bvec3 y_axis{false, true, false};
constexpr glm::bvec3 z_axis{false, false, true};

// Takes the replacement on the chosen axes and keeps the base on the others.
glm::vec3 with_axes(const glm::vec3& base, const glm::vec3& replacement, glm::bvec3 axes) {
    return {axes.x ? replacement.x : base.x, axes.y ? replacement.y : base.y,
            axes.z ? replacement.z : base.z};
}

// A zero duration never loops, whatever its cycles; this also keeps the divisions in progress_at
// away from zero.
bool loops(const TweenState& state) { return state.cycles != 0 && state.duration > 0.0; }

// Where the tween stands, 0 at its start value and 1 at its target, before easing.
float progress_at(const TweenState& state, double elapsed) {
    if (state.duration <= 0.0) return 1.0f;
    if (!loops(state)) return static_cast<float>(std::min(elapsed / state.duration, 1.0));
    // Each leg is one way, and odd legs run backwards. With a duration of 2, an elapsed time of
    // 3.5 is leg 1 with share 0.75, so the progress is 0.25.
    double legs = std::floor(elapsed / state.duration);
    double share = (elapsed - legs * state.duration) / state.duration;
    bool returning = static_cast<long long>(legs) % 2 == 1;
    return static_cast<float>(returning ? 1.0 - share : share);
}

bool completes_at(const TweenState& state, double elapsed) {
    if (!loops(state)) return elapsed + time_tolerance >= state.duration;
    // A cycle is two legs: 3 cycles of 0.5 s complete at 3 s. Negative cycles never complete.
    return state.cycles > 0 && elapsed + time_tolerance >= 2.0 * state.cycles * state.duration;
}

// Called once, when the delay is over, so the start is the pose of that moment and not of the call
// that made the tween. Axes outside the mask get their current value as target too.
void begin(TweenState& state, SceneObject& object) {
    Transform& transform = object.transform();
    switch (state.property) {
        case TweenState::Property::Position:
            state.from = transform.local_position;
            state.to = with_axes(state.from, state.to, state.axes);
            break;
        case TweenState::Property::Scale:
            state.from = transform.local_scale;
            state.to = with_axes(state.from, state.to, state.axes);
            break;
        case TweenState::Property::Rotation:
            state.from_rotation = transform.local_rotation;
            // The mask works on Euler angles read back from the quaternion, before the target is
            // turned into one.
            state.to_rotation =
                quat_from_euler_degrees(with_axes(transform.local_euler_angles(), state.to, state.axes));
            break;
        case TweenState::Property::Value:
            break;
    }
}

// Writes the whole vector or rotation, not just the masked axes. While an x move runs, y and z are
// put back to their values from its beginning, so of two overlapping moves on one object the later
// in the list decides all three axes.
void apply(TweenState& state, SceneObject& object, float k) {
    Transform& transform = object.transform();
    switch (state.property) {
        case TweenState::Property::Position:
            transform.local_position = state.from + (state.to - state.from) * k;
            break;
        case TweenState::Property::Scale:
            transform.local_scale = state.from + (state.to - state.from) * k;
            break;
        case TweenState::Property::Rotation:
            // Slerp takes the shorter way: from 0 to 270 degrees turns back by 90, and a full 360
            // does not move at all.
            transform.local_rotation = glm::normalize(glm::slerp(state.from_rotation, state.to_rotation, k));
            break;
        case TweenState::Property::Value:
            // A value tween uses only the x components of from and to.
            if (state.on_update) state.on_update(state.from.x + (state.to.x - state.from.x) * k);
            break;
    }
}

}  // namespace

TweenHandle& TweenHandle::ease(Ease curve) {
    if (auto state = state_.lock()) state->curve = curve;
    return *this;
}

TweenHandle& TweenHandle::delay(float seconds) {
    // Ignored once the tween has begun, because its start values are already captured.
    if (auto state = state_.lock(); state && !state->begun) state->delay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle& TweenHandle::ping_pong(int cycles) {
    if (auto state = state_.lock()) state->cycles = cycles < 0 ? forever : cycles;
    return *this;
}

TweenHandle& TweenHandle::use_real_time(bool real) {
    // Both start times were recorded by add, so switching clocks still measures from the moment
    // the tween was started.
    if (auto state = state_.lock()) state->real_time = real;
    return *this;
}

TweenHandle& TweenHandle::on_complete(std::function<void()> done) {
    if (auto state = state_.lock()) state->on_complete = std::move(done);
    return *this;
}

// True during the delay as well; false for a default-made handle.
bool TweenHandle::running() const {
    auto state = state_.lock();
    return state && !state->finished;
}

void TweenHandle::cancel() {
    // Only marks the state, which leaves the list intact when a callback cancels during update.
    if (auto state = state_.lock()) state->finished = true;
}

TweenHandle Tweens::add(std::shared_ptr<TweenState> state) {
    state->started_game = time_.time();
    state->started_real = time_.real_time();
    tweens_.push_back(state);
    return TweenHandle{state};
}

// The target is kept as given until begin merges in the axes outside the mask. Negative seconds
// count as zero, which completes on the first update after the delay.
TweenHandle Tweens::add_vector(Property property, SceneObject& object, const glm::vec3& to, glm::bvec3 axes,
                               float seconds) {
    auto state = std::make_shared<TweenState>();
    state->object = &object;
    state->property = property;
    state->axes = axes;
    state->to = to;
    state->duration = std::max(seconds, 0.0f);
    return add(std::move(state));
}

TweenHandle Tweens::move_local(SceneObject& object, const glm::vec3& to, float seconds) {
    return add_vector(Property::Position, object, to, all_axes, seconds);
}
// The single-axis forms spread their number over all three components, and the mask picks the one
// that counts.
TweenHandle Tweens::move_local_x(SceneObject& object, float to, float seconds) {
    return add_vector(Property::Position, object, glm::vec3{to}, x_axis, seconds);
}
TweenHandle Tweens::move_local_y(SceneObject& object, float to, float seconds) {
    return add_vector(Property::Position, object, glm::vec3{to}, y_axis, seconds);
}
TweenHandle Tweens::move_local_z(SceneObject& object, float to, float seconds) {
    return add_vector(Property::Position, object, glm::vec3{to}, z_axis, seconds);
}
TweenHandle Tweens::scale_local(SceneObject& object, const glm::vec3& to, float seconds) {
    return add_vector(Property::Scale, object, to, all_axes, seconds);
}
TweenHandle Tweens::scale_local_x(SceneObject& object, float to, float seconds) {
    return add_vector(Property::Scale, object, glm::vec3{to}, x_axis, seconds);
}
TweenHandle Tweens::scale_local_y(SceneObject& object, float to, float seconds) {
    return add_vector(Property::Scale, object, glm::vec3{to}, y_axis, seconds);
}
TweenHandle Tweens::scale_local_z(SceneObject& object, float to, float seconds) {
    return add_vector(Property::Scale, object, glm::vec3{to}, z_axis, seconds);
}
TweenHandle Tweens::rotate_local(SceneObject& object, const glm::vec3& degrees, float seconds) {
    return add_vector(Property::Rotation, object, degrees, all_axes, seconds);
}
TweenHandle Tweens::rotate_local_x(SceneObject& object, float degrees, float seconds) {
    return add_vector(Property::Rotation, object, glm::vec3{degrees}, x_axis, seconds);
}
TweenHandle Tweens::rotate_local_y(SceneObject& object, float degrees, float seconds) {
    return add_vector(Property::Rotation, object, glm::vec3{degrees}, y_axis, seconds);
}
TweenHandle Tweens::rotate_local_z(SceneObject& object, float degrees, float seconds) {
    return add_vector(Property::Rotation, object, glm::vec3{degrees}, z_axis, seconds);
}

// The property keeps its default, Value, so begin leaves the given from and to untouched.
TweenHandle Tweens::value(SceneObject& owner, float from, float to, float seconds,
                          std::function<void(float)> on_update) {
    auto state = std::make_shared<TweenState>();
    state->object = &owner;
    state->from.x = from;
    state->to.x = to;
    state->duration = std::max(seconds, 0.0f);
    state->on_update = std::move(on_update);
    return add(std::move(state));
}

void Tweens::cancel(const SceneObject& object) {
    for (auto& state : tweens_)
        if (state->object.get() == &object) state->finished = true;
}

bool Tweens::is_tweening(const SceneObject& object) const {
    // Finished tweens can still be in the list until update ends, so the flag has to be checked
    // too.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& state) { return !state->finished && state->object.get() == &object; });
}

void Tweens::update() {
    // Tweens started by a completion wait for the next frame; they began at this frame's time.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the state alive and reachable if a callback starts a tween and
        // the vector reallocates.
        std::shared_ptr<TweenState> state = tweens_[i];
        if (!state->finished) advance(*state);
    }
    // Removal waits until the loop is over, so the indexes stay valid and the order of starting is
    // kept.
    std::erase_if(tweens_, [](const auto& state) { return state->finished; });
}

void Tweens::advance(TweenState& state) {
    SceneObject* object = state.object.get();
    // The object is gone, so the tween ends without calling its completion.
    if (!object) {
        state.finished = true;
        return;
    }
    double now = state.real_time ? time_.real_time() - state.started_real : time_.time() - state.started_game;
    double elapsed = now - state.delay;
    // Still in the delay: returning before begin leaves the start pose uncaptured.
    if (elapsed + time_tolerance < 0.0) return;
    if (!state.begun) {
        state.begun = true;
        begin(state, *object);
    }
    bool completes = completes_at(state, elapsed);
    // The last step uses an exact end instead of the measured time: 0 for a ping-pong, which is
    // back at its start, and 1 otherwise.
    float progress = completes ? (loops(state) ? 0.0f : 1.0f) : progress_at(state, elapsed);
    apply(state, *object, eased(state.curve, progress));
    // Checked again because on_update may have cancelled this tween, and then the completion must
    // not run.
    if (!completes || state.finished) return;
    // Set before the call, so the completion already sees this tween as ended in running and
    // is_tweening.
    state.finished = true;
    if (state.on_complete) state.on_complete();
}

}  // namespace hg::engine
