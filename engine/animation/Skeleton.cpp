/*
 * Chains bone-local poses into model-space matrices and blends one pose over another. Poses carry
 * no bone names, so a pose is matched to bones by index and two blended poses must share one bone
 * order. Since parents come before children, a single forward pass is enough both to chain
 * matrices and to mark a subtree.
 */
#include "engine/animation/Skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hg::engine {

glm::mat4 BonePose::matrix() const {
    // A point is scaled first, then turned, then moved, so the bone's own scale does not stretch
    // its translation.
    return glm::scale(glm::translate(glm::mat4{1.0f}, translation) * glm::mat4_cast(rotation), scale);
}

BonePose blend(const BonePose& a, const BonePose& b, float weight) {
    // Slerp takes the short way round: q and -q are the same turn.
    return {glm::mix(a.translation, b.translation, weight), glm::slerp(a.rotation, b.rotation, weight),
            glm::mix(a.scale, b.scale, weight)};
}

void blend_into(Pose& into, const Pose& over, float weight, const std::vector<bool>* mask) {
    // Extra bones of a longer `into` stay as they were; a mask needs an entry for every bone
    // visited.
    for (std::size_t bone = 0; bone < into.size() && bone < over.size(); ++bone)
        if (!mask || (*mask)[bone]) into[bone] = blend(into[bone], over[bone], weight);
}

int Skeleton::find(std::string_view name) const {
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
        if (bones[bone].name == name) return static_cast<int>(bone);
    return no_bone;
}

Pose Skeleton::rest_pose() const {
    Pose pose;
    pose.reserve(bones.size());
    for (const Bone& bone : bones) pose.push_back(bone.rest);
    return pose;
}

void Skeleton::model_matrices(const Pose& pose, std::vector<glm::mat4>& out) const {
    out.resize(bones.size());
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        const glm::mat4 local = bone < pose.size() ? pose[bone].matrix() : bones[bone].rest.matrix();
        const int parent = bones[bone].parent;
        out[bone] = parent == no_bone ? local : out[static_cast<std::size_t>(parent)] * local;
    }
}

std::vector<bool> Skeleton::subtree(int bone) const {
    std::vector<bool> below(bones.size(), false);
    if (bone == no_bone) return below;
    below[static_cast<std::size_t>(bone)] = true;
    // With parents -1, 0, 1, 0, the subtree of bone 1 is false, true, true, false.
    for (std::size_t other = static_cast<std::size_t>(bone) + 1; other < bones.size(); ++other) {
        const int parent = bones[other].parent;
        below[other] = parent != no_bone && below[static_cast<std::size_t>(parent)];
    }
    return below;
}

}  // namespace hg::engine
