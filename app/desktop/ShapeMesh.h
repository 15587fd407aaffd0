#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace hg::app::desktop {

// Triangles of a unit shape for the renderer: positions with outward normals, indexed, each
// turning anticlockwise about its outward normal in the engine's axes.
struct MeshData {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Edges of 1, centred on the origin.
MeshData box_mesh();
// Diameter 1, centred on the origin.
MeshData sphere_mesh(int rings = 16, int segments = 32);
// Diameter 1 standing along y, `height` from end to end (at least the diameter), centred.
MeshData capsule_mesh(float height, int rings = 16, int segments = 32);
// 1 by 1 in x and z at y = 0, facing +y.
MeshData plane_mesh();

}  // namespace hg::app::desktop
