/*
 * Samples keyframed bone tracks into a pose. AnimationClip::sample wraps the time and asks each
 * non-empty key list for its value; Keys::at finds the two keys around that time and combines them
 * by the list's interpolation mode.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace hg::engine {

namespace {

glm::vec3 mix_values(const glm::vec3& a, const glm::vec3& b, float weight) { return glm::mix(a, b, weight); }

glm::quat mix_values(const glm::quat& a, const glm::quat& b, float weight) {
    return blend(BonePose{.rotation = a}, BonePose{.rotation = b}, weight).rotation;
}

glm::vec3 tidy(const glm::vec3& value) { return value; }
// A weighted sum of quaternions is generally not of unit length, which a rotation needs.
glm::quat tidy(const glm::quat& value) { return glm::normalize(value); }

// Tangents are per second, so the span scales them to the key interval. At t 0.5 both values weigh
// 0.5, the tangents span/8 and -span/8.
template <class T>
T hermite(const T& from, const T& leaving, const T& to, const T& arriving, float t, float span) {
    const float t2 = t * t, t3 = t2 * t;
    return from * (2.0f * t3 - 3.0f * t2 + 1.0f) + leaving * (span * (t3 - 2.0f * t2 + t)) +
           to * (-2.0f * t3 + 3.0f * t2) + arriving * (span * (t3 - t2));
}

}  // namespace

template <class T>
T Keys<T>::at(float seconds) const {
    // Needs at least one key; sample checks empty() first.
    const bool spline = interpolation == Interpolation::CubicSpline;
    auto value = [&](std::size_t key) { return values[spline ? key * 3 + 1 : key]; };
    if (seconds <= times.front()) return value(0);
    if (seconds >= times.back()) return value(times.size() - 1);
    // The early returns keep this off both ends, so next - 1 exists. Times 0, 1, 2 at 1.0 give
    // next 2, key 1, t 0.
    const auto next =
        static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), seconds) - times.begin());
    const std::size_t key = next - 1;
    const float span = times[next] - times[key];
    const float t = span > 0.0f ? (seconds - times[key]) / span : 0.0f;
    switch (interpolation) {
        case Interpolation::Step:
            return value(key);
        case Interpolation::CubicSpline:
            return tidy(hermite(values[key * 3 + 1], values[key * 3 + 2], values[next * 3 + 1],
                                values[next * 3], t, span));
        case Interpolation::Linear:
            break;
    }
    return mix_values(value(key), value(next), t);
}

// With at defined here, a Keys of another type needs its own line to link.
template struct Keys<glm::vec3>;
template struct Keys<glm::quat>;

std::optional<float> AnimationClip::marker_time(std::string_view marker) const {
    for (const ClipMarker& known : markers)
        if (known.name == marker) return known.time;
    return std::nullopt;
}

void AnimationClip::sample(float seconds, bool loop, Pose& pose) const {
    if (loop && duration > 0.0f) {
        // fmod keeps the sign: -0.25 in a clip of 1 second stays -0.25 and is then lifted to 0.75.
        seconds = std::fmod(seconds, duration);
        if (seconds < 0.0f) seconds += duration;
    }
    for (const BoneTrack& track : tracks) {
        if (track.bone < 0 || static_cast<std::size_t>(track.bone) >= pose.size()) continue;
        BonePose& bone = pose[static_cast<std::size_t>(track.bone)];
        if (!track.translation.empty()) bone.translation = track.translation.at(seconds);
        if (!track.rotation.empty()) bone.rotation = track.rotation.at(seconds);
        if (!track.scale.empty()) bone.scale = track.scale.at(seconds);
    }
}

// The result points into clips, so adding or removing clips can invalidate it.
const AnimationClip* AnimationClips::find(std::string_view name) const {
    for (const AnimationClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

}  // namespace hg::engine
