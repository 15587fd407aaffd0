#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/desktop/ConeFans.h"
#include "app/desktop/ShapeBatches.h"
#include "app/desktop/SkinnedModels.h"
#include "engine/render/SceneView.h"

namespace hg::engine {
class Engine;
}

namespace hg::app::desktop {

// Where the world was seen from in the last drawn frame; the UI places world texts with it.
struct View {
    glm::mat4 view_projection{1.0f};
    glm::vec3 eye{0.0f};
    // Pixels that one world unit covers at a distance of one unit.
    float focal_pixels = 1.0f;
    glm::ivec2 viewport{1};
};

// Draws the loaded scenes from the scene's camera: every active shape and model, a sky, soft
// light from one sun with its shadows, floor tiles, and the guards' vision cones.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(engine::Engine& engine, glm::ivec2 viewport);
    const View& view() const { return view_; }

private:
    struct ConeDraw {
        std::size_t first, fill, rim;
        glm::vec4 color;
    };
    struct Programs {
        GLuint shape = 0, floor = 0, skinned = 0, shape_depth = 0, skinned_depth = 0, flat = 0, sky = 0;
    };

    engine::SceneView place_camera(engine::Engine& engine, glm::ivec2 viewport);
    glm::mat4 light_matrix() const;
    void draw_sky();
    void draw_shadows(const glm::mat4& light);
    void set_lighting(GLuint program, const glm::mat4& light);
    void draw_world(const glm::mat4& light);
    void draw_vision_cones(engine::Engine& engine);

    Programs programs_;
    ShapeBatches shapes_;
    SkinnedModels models_;
    ConeFans cone_fans_;
    GLuint empty_vertex_array_ = 0;
    GLuint shadow_texture_ = 0;
    GLuint shadow_framebuffer_ = 0;
    GLuint cone_vertex_array_ = 0;
    GLuint cone_vertices_ = 0;
    View view_;
    glm::vec3 focus_{0.0f};
    glm::vec3 background_{0.09f, 0.11f, 0.15f};
    float far_plane_ = 200.0f;
};

}  // namespace hg::app::desktop
