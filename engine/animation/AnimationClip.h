#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Skeleton.h"

namespace hg::engine {

enum class Interpolation { Linear, Step, CubicSpline };

// Key times in seconds, ascending, and a value per key; a cubic spline keeps three values per
// key: the tangent in, the value, the tangent out.
template <class T>
struct Keys {
    std::vector<float> times;
    std::vector<T> values;
    Interpolation interpolation = Interpolation::Linear;

    bool empty() const { return times.empty(); }
    // Held at the first value before the first key and at the last after the last.
    T at(float seconds) const;
};

// How one bone of the clip's rig moves; a part without keys keeps the bone as it is.
struct BoneTrack {
    int bone = Skeleton::no_bone;
    Keys<glm::vec3> translation;
    Keys<glm::quat> rotation;
    Keys<glm::vec3> scale;
};

// A named moment of a clip, where something happens: the fist that lands, the foot that leaves
// the floor. Animator events take their times from them, so content and clip agree.
struct ClipMarker {
    std::string name;
    float time = 0.0f;  // seconds
};

struct AnimationClip {
    std::string name;
    float duration = 0.0f;  // seconds
    std::vector<BoneTrack> tracks;
    std::vector<ClipMarker> markers;

    std::optional<float> marker_time(std::string_view marker) const;
    // Writes the tracked bones of `pose` (laid out as the rig's bones) at this time; a looping
    // clip wraps it into its length.
    void sample(float seconds, bool loop, Pose& pose) const;
};

// Clips made for one rig, found by name. `source` names the file they came from.
struct AnimationClips {
    std::string source;
    Skeleton rig;
    std::vector<AnimationClip> clips;

    const AnimationClip* find(std::string_view name) const;
};

}  // namespace hg::engine
