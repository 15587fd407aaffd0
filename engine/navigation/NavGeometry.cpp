/*
 * Breaks boxes, planes, capsules and spheres into world-space triangles and appends them to one
 * vertex array and one index array. Each shape places its corners in the world and hands them on
 * as quads with an outward direction, from which the winding is chosen. Because that choice is
 * made after the pose is applied, a mirroring scale still gives faces that point out. Triangles
 * added directly keep the winding they come with. Calls accumulate, so one object can gather a
 * whole level.
 */
#include "engine/navigation/NavGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace hg::engine {

namespace {

// Round shapes become obstacles; a coarse outline is as good as the voxels that read it.
constexpr int round_segments = 12;
constexpr int cap_rings = 3;

bool all_finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

glm::vec3 apply(const glm::mat4& pose, const glm::vec3& local) {
    return glm::vec3{pose * glm::vec4{local, 1.0f}};
}

}  // namespace

void NavGeometry::add_triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // A broken pose (a NaN from data, an infinite scale) must not poison the bake.
    if (!all_finite(a) || !all_finite(b) || !all_finite(c)) {
        // This check comes before any vertex is stored, so a dropped triangle leaves no stray
        // vertices and the indices stay in threes.
        ++left_out_;
        return;
    }
    indices_.push_back(add_vertex(a));
    indices_.push_back(add_vertex(b));
    indices_.push_back(add_vertex(c));
}

void NavGeometry::add_box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& size) {
    glm::mat4 pose = glm::translate(glm::mat4{1.0f}, center) * glm::mat4_cast(rotation);
    // The pose already holds the position, so the box is centred on the local origin.
    add_box(pose, glm::vec3{0.0f}, size);
}

void NavGeometry::add_box(const glm::mat4& pose, const glm::vec3& center, const glm::vec3& size) {
    const glm::vec3 half = size * 0.5f;
    // Takes coordinates of -1 or 1 per axis: for size (2, 4, 6), corner (1, -1, 1) lies at center
    // + (1, -2, 3).
    auto corner = [&](float x, float y, float z) { return apply(pose, center + half * glm::vec3{x, y, z}); };
    const glm::vec3 middle = apply(pose, center);
    struct Face {
        glm::vec3 normal, u, v;
    };
    for (const Face& face :
         std::array<Face, 6>{Face{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, Face{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                             Face{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, Face{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                             Face{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, Face{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}}) {
        auto at = [&](float su, float sv) {
            glm::vec3 p = face.normal + face.u * su + face.v * sv;
            return corner(p.x, p.y, p.z);
        };
        // The corners go round the rim in order, which lets the quad be split along a-c without
        // the halves overlapping.
        const glm::vec3 a = at(-1, -1), b = at(1, -1), c = at(1, 1), d = at(-1, 1);
        add_quad_facing(a, b, c, d, (a + b + c + d) * 0.25f - middle);
    }
}

// Only the top side is made. `size.y` runs along local z, and the outward direction is local +y
// turned into the world.
void NavGeometry::add_plane(const glm::vec3& center, const glm::quat& rotation, const glm::vec2& size) {
    const glm::vec3 x = rotation * glm::vec3{size.x * 0.5f, 0.0f, 0.0f};
    const glm::vec3 z = rotation * glm::vec3{0.0f, 0.0f, size.y * 0.5f};
    add_quad_facing(center - x - z, center + x - z, center + x + z, center - x + z,
                    rotation * glm::vec3{0, 1, 0});
}

void NavGeometry::add_capsule(const glm::mat4& pose, const glm::vec3& center, float radius, float height) {
    // Height 2 and radius 0.5 leave a half shaft of 0.5. A height below the diameter gives 0, so
    // the shape becomes a full sphere.
    const float half_shaft = std::max(0.0f, height * 0.5f - radius);
    // Rings from the top pole down to the bottom pole; the shaft lies between the two equators.
    std::vector<std::array<glm::vec3, round_segments>> rings;
    auto add_ring = [&](float latitude, float offset) {
        std::array<glm::vec3, round_segments> ring;
        for (int i = 0; i < round_segments; ++i) {
            const float longitude = 2.0f * glm::pi<float>() * static_cast<float>(i) / round_segments;
            const float across = radius * std::cos(latitude);
            ring[static_cast<std::size_t>(i)] =
                center + glm::vec3{across * std::cos(longitude), radius * std::sin(latitude) + offset,
                                   across * std::sin(longitude)};
        }
        rings.push_back(ring);
    };
    // Latitudes run 90, 60, 30, 0 degrees here and 0, -30, -60, -90 below: eight rings, seven
    // bands. For a sphere the two equators coincide and the band between them has no area.
    for (int r = cap_rings; r >= 0; --r)
        add_ring(glm::half_pi<float>() * static_cast<float>(r) / cap_rings, half_shaft);
    for (int r = 0; r <= cap_rings; ++r)
        add_ring(-glm::half_pi<float>() * static_cast<float>(r) / cap_rings, -half_shaft);

    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
        for (std::size_t i = 0; i < round_segments; ++i) {
            const std::size_t next = (i + 1) % round_segments;
            const glm::vec3 local[] = {rings[r][i], rings[r][next], rings[r + 1][next], rings[r + 1][i]};
            const glm::vec3 local_middle = (local[0] + local[1] + local[2] + local[3]) * 0.25f;
            // The nearest point of the shaft's axis gives a direction straight out of the surface.
            // With a half shaft of 0.5, a facet 0.9 above the center is measured from 0.5, and one
            // at height 0 from its own level.
            const float axis_y = std::clamp(local_middle.y - center.y, -half_shaft, half_shaft) + center.y;
            const glm::vec3 axis_point{center.x, axis_y, center.z};
            const glm::vec3 a = apply(pose, local[0]), b = apply(pose, local[1]), c = apply(pose, local[2]),
                            d = apply(pose, local[3]);
            add_quad_facing(a, b, c, d, apply(pose, local_middle) - apply(pose, axis_point));
        }
}

void NavGeometry::add_sphere(const glm::mat4& pose, const glm::vec3& center, float radius) {
    add_capsule(pose, center, radius, radius * 2.0f);
}

void NavGeometry::add_quad_facing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                  const glm::vec3& d, const glm::vec3& outward) {
    add_facing(a, b, c, outward);
    add_facing(a, c, d, outward);
}

void NavGeometry::add_facing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                             const glm::vec3& outward) {
    // The baker takes a triangle's walkable side from its winding.
    const glm::vec3 normal = glm::cross(b - a, c - a);
    // Drops slivers, such as the collapsed halves of the quads at a capsule's poles. A NaN fails
    // this comparison and goes on to `add_triangle`, which counts it as left out.
    if (glm::dot(normal, normal) <= 1e-12f) return;
    if (glm::dot(normal, outward) >= 0.0f)
        add_triangle(a, b, c);
    else
        add_triangle(a, c, b);
}

// Corners are not shared between triangles: each call appends three floats and returns the new
// vertex's index, 0 for the first.
int NavGeometry::add_vertex(const glm::vec3& vertex) {
    vertices_.insert(vertices_.end(), {vertex.x, vertex.y, vertex.z});
    return vertex_count() - 1;
}

}  // namespace hg::engine
