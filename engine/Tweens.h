#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Ease.h"
#include "engine/SceneObject.h"

namespace hg::engine {

class Time;

// The engine's record of a tween.
struct TweenState {
    enum class Property { Position, Scale, Rotation, Value };

    Ref<SceneObject> object;
    Property property = Property::Value;
    glm::bvec3 axes{true};
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::quat from_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat to_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::function<void(float)> on_update;
    std::function<void()> on_complete;
    Ease curve = Ease::Linear;
    double started_game = 0.0;
    double started_real = 0.0;
    double delay = 0.0;
    double duration = 0.0;
    int cycles = 0;  // ping-pong round trips; 0 for none, negative for ever
    bool real_time = false;
    bool begun = false;
    bool finished = false;
};

// A started tween as its starter sees it. The setters chain and may follow the start in the same
// statement; on a tween that has ended they do nothing.
class TweenHandle {
public:
    static constexpr int forever = -1;

    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    TweenHandle& ease(Ease curve);
    TweenHandle& delay(float seconds);
    // There and back `cycles` times, ending where it started; for ever by default.
    TweenHandle& ping_pong(int cycles = forever);
    // Real time goes on while the time scale is 0; game time (the default) stops.
    TweenHandle& use_real_time(bool real = true);
    // Called once, after the last value is applied; never for a cancelled tween.
    TweenHandle& on_complete(std::function<void()> done);

    bool running() const;
    void cancel();

private:
    std::weak_ptr<TweenState> state_;
};

// Moves, turns and scales objects' local transforms and tweens values over time; updated in
// stage 8 of the frame. A tween starts from the value its property has when its delay ends, runs
// on inactive objects too (panels move while hidden) and ends silently with its object. Tweens
// of one property do not replace each other: the one started last applies last. A zero-length
// tween jumps to its end.
class Tweens {
public:
    explicit Tweens(const Time& time) : time_(time) {}

    TweenHandle move_local(SceneObject& object, const glm::vec3& to, float seconds);
    TweenHandle move_local_x(SceneObject& object, float to, float seconds);
    TweenHandle move_local_y(SceneObject& object, float to, float seconds);
    TweenHandle move_local_z(SceneObject& object, float to, float seconds);
    TweenHandle scale_local(SceneObject& object, const glm::vec3& to, float seconds);
    TweenHandle scale_local_x(SceneObject& object, float to, float seconds);
    TweenHandle scale_local_y(SceneObject& object, float to, float seconds);
    TweenHandle scale_local_z(SceneObject& object, float to, float seconds);
    // To local Euler angles in degrees (the engine's z, x, y order), along the shortest turn.
    // A single-angle turn keeps the other two angles the object has when it begins.
    TweenHandle rotate_local(SceneObject& object, const glm::vec3& degrees, float seconds);
    TweenHandle rotate_local_x(SceneObject& object, float degrees, float seconds);
    TweenHandle rotate_local_y(SceneObject& object, float degrees, float seconds);
    TweenHandle rotate_local_z(SceneObject& object, float degrees, float seconds);
    // A value from `from` to `to`, handed to `on_update` every frame. The owner bounds its life:
    // the tween ends with it and `cancel(owner)` stops it.
    TweenHandle value(SceneObject& owner, float from, float to, float seconds,
                      std::function<void(float)> on_update);

    // Stops every tween of the object without calling their completions.
    void cancel(const SceneObject& object);
    bool is_tweening(const SceneObject& object) const;

    void update();

private:
    using Property = TweenState::Property;

    TweenHandle add(std::shared_ptr<TweenState> state);
    TweenHandle add_vector(Property property, SceneObject& object, const glm::vec3& to, glm::bvec3 axes,
                           float seconds);
    void advance(TweenState& state);

    const Time& time_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace hg::engine
