#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace hg::engine {
class Engine;
struct Model;
}  // namespace hg::engine

namespace hg::app::desktop {

class ShapeBatches;
class ViewVolume;

// The scene's models, skinned on the graphics card: each file is read and uploaded once, and
// each character seen this frame is posed by its animator and drawn in one call per image.
// A model that cannot be read stands in as a grey capsule.
class SkinnedModels {
public:
    SkinnedModels();
    ~SkinnedModels();
    SkinnedModels(const SkinnedModels&) = delete;
    SkinnedModels& operator=(const SkinnedModels&) = delete;

    // Poses what `view` or `sun` sees; stand-ins go to `shapes`.
    void collect(engine::Engine& engine, const glm::vec3& eye, const ViewVolume& view, const ViewVolume& sun,
                 ShapeBatches& shapes);
    // With the skinned depth program bound.
    void draw_shadows(GLuint program);
    // With the skinned lit program bound.
    void draw(GLuint program);

private:
    struct Uploaded {
        std::shared_ptr<const engine::Model> model;
        GLuint vertex_array = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        std::vector<GLuint> images;
        glm::vec3 center{0.0f};
        float radius = 1.0f;
    };
    struct Posed {
        const Uploaded* model;
        glm::mat4 world;
        const std::vector<glm::mat4>* skin;  // the character's own, until it is posed again
        bool seen;
        bool casts_shadow;
        float flash;
    };

    const Uploaded* uploaded(engine::Engine& engine, const std::string& path);
    void upload(Uploaded& made);
    void send_bones(const Posed& posed);

    std::map<std::string, Uploaded> models_;
    std::vector<Posed> posed_;
    GLuint bones_ = 0;
    GLuint white_ = 0;
};

}  // namespace hg::app::desktop
