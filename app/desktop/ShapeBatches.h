#pragma once

#include <map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/desktop/ShapeMesh.h"

namespace hg::engine {
class Engine;
}

namespace hg::app::desktop {

class ViewVolume;

// Every simple shape of the scene drawn in a handful of instanced draws, one per kind of mesh:
// the walls, bars and floors of a prison cost a few calls rather than hundreds. Opaque shapes go
// nearest first so hidden pixels are never shaded; see-through ones farthest first.
class ShapeBatches {
public:
    ShapeBatches();
    ~ShapeBatches();
    ShapeBatches(const ShapeBatches&) = delete;
    ShapeBatches& operator=(const ShapeBatches&) = delete;

    // The shapes seen from `eye` within `view`, and those that cast shadows within `sun`.
    void collect(engine::Engine& engine, const glm::vec3& eye, const ViewVolume& view, const ViewVolume& sun);
    // A capsule of the given height and diameter standing on the origin of `placement`.
    void add_capsule(const glm::mat4& placement, float diameter, float height, const glm::vec4& color,
                     const glm::vec3& eye);
    void upload();

    // With the depth program bound (its model attribute at location 2).
    void draw_shadows();
    // With the lit program bound: the floors (planes, tiled) or everything else.
    void draw(bool translucent, bool floors);

private:
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
        float tiles;
    };
    struct Batch {
        GLuint vertex_array = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei index_count = 0;
        float radius = 0.5f;  // of the unit mesh
        std::vector<std::pair<float, Instance>> solid, clear;
        std::vector<Instance> casters;
        std::size_t first = 0;  // of the batch's instances in the uploaded buffer
    };
    enum class Range { Solid, Clear, Casters };

    Batch make_batch(const MeshData& data);
    Batch& capsule(float height);
    void add(Batch& batch, const Instance& instance, bool casts_shadow, const glm::vec3& eye,
             const ViewVolume* view, const ViewVolume* sun);
    void draw_range(Batch& batch, Range range);

    GLuint instances_ = 0;
    std::vector<Instance> uploaded_;
    Batch box_, sphere_, plane_;
    std::map<int, Batch> capsules_;
};

}  // namespace hg::app::desktop
