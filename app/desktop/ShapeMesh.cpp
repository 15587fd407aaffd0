/*
 * Builds the box, sphere, capsule and plane as plain vertex and index arrays, without touching the
 * graphics card. The sphere and the capsule come out of one generator that differs only in its
 * stretch, and the faces of all four shapes are cut into triangles by add_quad. Facing is decided
 * purely by the order in which corners are handed to it, so a change to a vertex order needs the
 * matching change in the indices.
 */
#include "app/desktop/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hg::app::desktop {

namespace {

// The corners must run round the quad's edge; it is split along the line from a to c, and both
// halves turn the same way.
void add_quad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Rows of a sphere of radius 0.5 from the top pole to the bottom one; the capsule pulls its two
// halves apart by `stretch`, repeating the equator so the gap becomes its straight side.
MeshData stretched_sphere(float stretch, int rings, int segments) {
    // An even count puts one ring exactly on the equator: 5 rings become 6, with the equator at
    // ring 3.
    rings = std::max(rings + rings % 2, 2);
    segments = std::max(segments, 3);
    MeshData mesh;
    int rows = 0;
    for (int ring = 0; ring <= rings; ++ring) {
        const float phi = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        const bool equator = ring == rings / 2;
        // The two equator rows share their normals and differ only in height, so 16 rings give 17
        // rows for a sphere and 18 for a capsule.
        for (int copy = 0; copy < (equator && stretch > 0.0f ? 2 : 1); ++copy) {
            const bool upper = ring < rings / 2 || (equator && copy == 0);
            const float shift = (upper ? 0.5f : -0.5f) * stretch;
            // The last vertex repeats the first one's place to close the seam, hence a stride of
            // segments + 1.
            for (int segment = 0; segment <= segments; ++segment) {
                const float theta = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) /
                                    static_cast<float>(segments);
                glm::vec3 normal{std::sin(phi) * std::cos(theta), std::cos(phi),
                                 std::sin(phi) * std::sin(theta)};
                mesh.vertices.push_back({normal * 0.5f + glm::vec3{0.0f, shift, 0.0f}, normal});
            }
            ++rows;
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t row = 0; row + 1 < static_cast<std::uint32_t>(rows); ++row)
        for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments); ++segment) {
            std::uint32_t top = row * stride + segment, bottom = top + stride;
            add_quad(mesh, top, top + 1, bottom + 1, bottom);
        }
    return mesh;
}

}  // namespace

MeshData box_mesh() {
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 normal{0.0f};
            normal[axis] = side;
            glm::vec3 u{0.0f}, v{0.0f};
            // Taking the axes in cyclic order makes u cross v point along the positive axis, so
            // the negative side needs its corners reversed.
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            const glm::vec3 centre = normal * 0.5f;
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (glm::vec3 corner : {centre - u - v, centre + u - v, centre + u + v, centre - u + v})
                mesh.vertices.push_back({corner, normal});
            if (side > 0)
                add_quad(mesh, first, first + 1, first + 2, first + 3);
            else
                add_quad(mesh, first, first + 3, first + 2, first + 1);
        }
    return mesh;
}

MeshData sphere_mesh(int rings, int segments) { return stretched_sphere(0.0f, rings, segments); }

MeshData capsule_mesh(float height, int rings, int segments) {
    // A height of 2.5 gives a stretch of 1.5 and ends at 1.25 above and below the centre; heights
    // under 1 give a sphere.
    return stretched_sphere(std::max(height - 1.0f, 0.0f), rings, segments);
}

MeshData plane_mesh() {
    MeshData mesh;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    for (glm::vec3 corner : {glm::vec3{-0.5f, 0.0f, -0.5f}, glm::vec3{0.5f, 0.0f, -0.5f},
                             glm::vec3{0.5f, 0.0f, 0.5f}, glm::vec3{-0.5f, 0.0f, 0.5f}})
        mesh.vertices.push_back({corner, up});
    add_quad(mesh, 0, 3, 2, 1);
    return mesh;
}

}  // namespace hg::app::desktop
