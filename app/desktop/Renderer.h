#pragma once

#include <map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/desktop/ShapeMesh.h"

namespace hg::engine {
class Engine;
class MeshRenderer;
}  // namespace hg::engine

namespace hg::app::desktop {

// Where the world was seen from in the last drawn frame; the UI places world texts with it.
struct View {
    glm::mat4 view_projection{1.0f};
    glm::vec3 eye{0.0f};
    // Pixels that one world unit covers at a distance of one unit.
    float focal_pixels = 1.0f;
    glm::ivec2 viewport{1};
};

// Draws every active shape of the loaded scenes from the scene's camera: a sky, soft light from
// one sun with its shadows, floor tiles, and the guards' vision cones.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(engine::Engine& engine, glm::ivec2 viewport);
    const View& view() const { return view_; }

private:
    struct Mesh {
        GLuint vertex_array = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei index_count = 0;
    };
    struct Drawable {
        const Mesh* mesh;
        glm::mat4 model;
        const engine::MeshRenderer* shape;
    };

    Mesh upload(const MeshData& data);
    const Mesh& capsule(float height);
    std::vector<Drawable> collect(engine::Engine& engine);
    void place_camera(engine::Engine& engine, glm::ivec2 viewport);
    glm::mat4 light_matrix() const;
    void draw_sky();
    void draw_shadows(const std::vector<Drawable>& drawables, const glm::mat4& light);
    void draw_shapes(const std::vector<Drawable>& drawables, const glm::mat4& light, glm::ivec2 viewport);
    void draw_vision_cones(engine::Engine& engine);

    GLuint lit_program_ = 0;
    GLuint depth_program_ = 0;
    GLuint flat_program_ = 0;
    GLuint sky_program_ = 0;
    GLuint empty_vertex_array_ = 0;
    GLuint shadow_texture_ = 0;
    GLuint shadow_framebuffer_ = 0;
    GLuint cone_vertex_array_ = 0;
    GLuint cone_vertices_ = 0;
    Mesh box_, sphere_, plane_;
    std::map<int, Mesh> capsules_;
    View view_;
    glm::vec3 focus_{0.0f};
    glm::vec3 background_{0.09f, 0.11f, 0.15f};
    float far_plane_ = 200.0f;
};

}  // namespace hg::app::desktop
