#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "app/desktop/ShapeMesh.h"

namespace hg::app::desktop {
namespace {

// The renderer draws only faces turned to the eye: a triangle wound the wrong way is a hole.
TEST(DesktopShapes, EveryTriangleTurnsAnticlockwiseAboutItsOutwardNormal) {
    struct Case {
        const char* name;
        MeshData mesh;
    };
    for (const auto& [name, mesh] : {Case{"box", box_mesh()},
                                     {"sphere", sphere_mesh()},
                                     {"capsule", capsule_mesh(2.5f)},
                                     {"plane", plane_mesh()}}) {
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& c = mesh.vertices[mesh.indices[i + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(face) < 1e-8f) continue;  // the poles' slivers
            EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << name << " triangle " << i / 3;
        }
    }
}

}  // namespace
}  // namespace hg::app::desktop
