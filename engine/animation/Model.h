#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Skeleton.h"

namespace hg::engine {

struct ModelVertex {
    glm::vec3 position{0.0f};  // model space, in the pose the mesh was modelled in
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    // The material's colour times the vertex colour, in the display's (gamma) space.
    glm::vec4 color{1.0f};
    glm::u8vec4 bones{0};  // skeleton bones
    glm::vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

// Decoded RGBA pixels, rows from the top.
struct ModelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A run of triangles drawn with one image (none: -1).
struct ModelPart {
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
    int image = -1;
};

// A character or prop as its file describes it: the skinned mesh merged into one list of
// triangles, its skeleton, and the clips the file carries for that skeleton. Axes are the
// engine's: x right, y up, the front facing +z.
struct Model {
    // Bones one vertex shader draws at most.
    static constexpr std::size_t max_bones = 128;

    std::string source;
    Skeleton skeleton;
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<ModelPart> parts;
    std::vector<ModelImage> images;
    AnimationClips clips;
};

}  // namespace hg::engine
