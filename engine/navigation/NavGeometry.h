#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hg::engine {

// Static level geometry for a navigation bake: a soup of triangles in world space, each
// wound so that its normal faces out of the solid it belongs to.
class NavGeometry {
public:
    void add_triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    // `pose` places the shape's local space in the world (scale included).
    void add_box(const glm::mat4& pose, const glm::vec3& center, const glm::vec3& size);
    void add_box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& size);
    // A flat rectangle facing local +y, `size` along local x and z.
    void add_plane(const glm::vec3& center, const glm::quat& rotation, const glm::vec2& size);
    // A capsule along local y; its full height includes both caps. A sphere is a capsule
    // whose height is its diameter.
    void add_capsule(const glm::mat4& pose, const glm::vec3& center, float radius, float height);
    void add_sphere(const glm::mat4& pose, const glm::vec3& center, float radius);

    bool empty() const { return indices_.empty(); }
    int vertex_count() const { return static_cast<int>(vertices_.size() / 3); }
    int triangle_count() const { return static_cast<int>(indices_.size() / 3); }
    // x, y, z per vertex and three vertex indices per triangle, as the baker reads them.
    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    // Triangles dropped for a non-finite corner.
    int left_out() const { return left_out_; }

private:
    void add_facing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outward);
    void add_quad_facing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                         const glm::vec3& outward);
    int add_vertex(const glm::vec3& vertex);

    std::vector<float> vertices_;
    std::vector<int> indices_;
    int left_out_ = 0;
};

}  // namespace hg::engine
