#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hg::engine {

// A bone's place relative to its parent.
struct BonePose {
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 matrix() const;
};

// Bone by bone, in the order of the skeleton's bones.
using Pose = std::vector<BonePose>;

// Between a (weight 0) and b (weight 1): positions and scales straight, rotations the short way.
BonePose blend(const BonePose& a, const BonePose& b, float weight);
// Blends `over` into `into` bone by bone; only the bones whose `mask` entry is set when a mask
// is given.
void blend_into(Pose& into, const Pose& over, float weight, const std::vector<bool>* mask = nullptr);

struct Bone {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root
    BonePose rest;
    // Model space to the bone's space in the pose the mesh was modelled in.
    glm::mat4 inverse_bind{1.0f};
};

// Bones ordered so that each parent comes before its children.
class Skeleton {
public:
    static constexpr int no_bone = -1;

    std::vector<Bone> bones;

    int find(std::string_view name) const;
    Pose rest_pose() const;
    // Model-space matrices of a pose.
    void model_matrices(const Pose& pose, std::vector<glm::mat4>& out) const;
    // The bone and every bone below it.
    std::vector<bool> subtree(int bone) const;
};

}  // namespace hg::engine
