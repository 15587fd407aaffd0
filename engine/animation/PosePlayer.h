#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Model.h"

namespace hg::engine {

// Turns what an animator shows into the bone matrices that skin one model: samples the clips on
// their rig, lays a partial clip over the body, blends from the last drawn pose into each change,
// and carries the result over to the model's bones by name. The model keeps its own
// proportions: a bone takes the clip's turn, and of its movement only what the clip adds to the
// rig's rest. One per drawn character; only drawing uses it.
class PosePlayer {
public:
    // Model space times inverse bind, per bone of the model. Without an animator or clips the
    // model stands in its rest pose.
    const std::vector<glm::mat4>& skin(const Model& model, Animator* animator);

private:
    // The rig's pose of a look: the body's clip, then the part's clip on its bones.
    static void sample(const Animator::Look& look, const Skeleton& rig, Pose& pose, Pose& scratch);

    void bind(const Model& model, const AnimationClips& clips);
    void fade(const Animator::Look& look);
    void retarget(const Model& model, const AnimationClips& clips);

    const Model* model_ = nullptr;
    const AnimationClips* clips_ = nullptr;
    std::vector<int> rig_bones_;  // per model bone, or no bone
    Pose rig_pose_, scratch_, drawn_, faded_from_, model_pose_;
    std::uint64_t change_ = std::numeric_limits<std::uint64_t>::max();
    double fade_start_ = 0.0;
    float fade_seconds_ = 0.0f;
    std::vector<glm::mat4> matrices_, skin_;
};

}  // namespace hg::engine
