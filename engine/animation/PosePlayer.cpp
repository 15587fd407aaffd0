/*
 * Turns an animator's current look into the skinning matrices of a model. Clips are sampled and
 * cross-faded on the bones of the clips' own rig, and only then carried over to the model's
 * skeleton by bone name. The last drawn rig pose is kept between calls, so one player should
 * follow one animated figure.
 */
#include "engine/animation/PosePlayer.h"

#include <algorithm>

namespace hg::engine {

void PosePlayer::sample(const Animator::Look& look, const Skeleton& rig, Pose& pose, Pose& scratch) {
    pose = rig.rest_pose();
    if (look.body.clip) look.body.clip->sample(look.body.seconds, look.body.loop, pose);
    if (!look.part.clip) return;
    // Starting from the body pose, a bone the part clip leaves untouched blends to the body's
    // motion, not to rest.
    scratch = pose;
    look.part.clip->sample(look.part.seconds, look.part.loop, scratch);
    blend_into(pose, scratch, 1.0f, look.part_bones);
}

const std::vector<glm::mat4>& PosePlayer::skin(const Model& model, Animator* animator) {
    const AnimatorController* controller = animator ? animator->controller() : nullptr;
    const AnimationClips* clips = controller ? controller->clips() : nullptr;
    if (clips) {
        // Addresses identify the binding, so another model or clip set rebuilds the bone map and
        // drops the fade history.
        if (&model != model_ || clips != clips_) bind(model, *clips);
        const Animator::Look look = animator->look();
        sample(look, clips->rig, rig_pose_, scratch_);
        fade(look);
        retarget(model, *clips);
    } else {
        model_pose_ = model.skeleton.rest_pose();
    }
    model.skeleton.model_matrices(model_pose_, matrices_);
    skin_.resize(matrices_.size());
    for (std::size_t bone = 0; bone < matrices_.size(); ++bone)
        skin_[bone] = matrices_[bone] * model.skeleton.bones[bone].inverse_bind;
    // The reference is to a member that the next call overwrites.
    return skin_;
}

void PosePlayer::bind(const Model& model, const AnimationClips& clips) {
    model_ = &model;
    clips_ = &clips;
    rig_bones_.clear();
    for (const Bone& bone : model.skeleton.bones) rig_bones_.push_back(clips.rig.find(bone.name));
    drawn_.clear();
    faded_from_.clear();
    // The maximum marks that no change was seen yet, which makes the first look appear without a
    // fade.
    change_ = std::numeric_limits<std::uint64_t>::max();
}

// A change starts from the pose last drawn, whatever blend that was in.
void PosePlayer::fade(const Animator::Look& look) {
    if (look.change != change_) {
        const bool first = change_ == std::numeric_limits<std::uint64_t>::max();
        change_ = look.change;
        fade_start_ = look.clock;
        fade_seconds_ = first ? 0.0f : look.cross_fade;
        faded_from_ = drawn_;
    }
    // With a 0.2 s fade, 0.05 s in gives 0.25, so the old pose still weighs 0.75.
    const double into = fade_seconds_ > 0.0f ? (look.clock - fade_start_) / fade_seconds_ : 1.0;
    if (into < 1.0 && faded_from_.size() == rig_pose_.size())
        blend_into(rig_pose_, faded_from_, static_cast<float>(1.0 - std::max(into, 0.0)));
    drawn_ = rig_pose_;
}

void PosePlayer::retarget(const Model& model, const AnimationClips& clips) {
    model_pose_ = model.skeleton.rest_pose();
    for (std::size_t bone = 0; bone < model_pose_.size(); ++bone) {
        const int rig_bone = rig_bones_[bone];
        if (rig_bone == Skeleton::no_bone) continue;
        const BonePose& moved = rig_pose_[static_cast<std::size_t>(rig_bone)];
        const BonePose& rig_rest = clips.rig.bones[static_cast<std::size_t>(rig_bone)].rest;
        model_pose_[bone].rotation = moved.rotation;
        model_pose_[bone].scale = moved.scale;
        // Only the offset from the rig's rest is added, which keeps the model's proportions: rest
        // 0.8, rig 1.0 moved to 1.2, gives 1.0.
        model_pose_[bone].translation += moved.translation - rig_rest.translation;
    }
}

}  // namespace hg::engine
