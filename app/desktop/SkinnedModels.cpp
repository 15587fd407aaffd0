/*
 * Uploads each model file on first use and draws the posed characters from it, first into the
 * shadow map and then into the picture. Each frame collect rebuilds the list of characters to
 * draw, and draw_shadows and draw only read that list, so collect has to run before them. The list
 * points into the model cache and at each character's own bone matrices, which must stay in place
 * until drawing is done. All characters share one uniform buffer for bones, refilled just before
 * each one is drawn. A GL context must be current from construction to destruction.
 */
#include "app/desktop/SkinnedModels.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/Culling.h"
#include "app/desktop/Shaders.h"
#include "app/desktop/ShapeBatches.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ModelFile.h"
#include "engine/render/ModelRenderer.h"

namespace hg::app::desktop {

namespace {

using engine::ModelVertex;

const glm::vec4 stand_in_color{0.6f, 0.6f, 0.6f, 1.0f};
constexpr float stand_in_diameter = 0.7f;
constexpr float stand_in_height = 1.8f;
// A pose reaches past the rest pose's bounds: a body lying down, a kick.
constexpr float posed_reach = 1.6f;

// The offset is counted in bytes within one ModelVertex. The call stores the buffer now bound to
// GL_ARRAY_BUFFER in the bound vertex array, so both must be bound first.
void vertex_attribute(GLuint location, GLint size, GLenum type, GLboolean normalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized, sizeof(ModelVertex),
                          reinterpret_cast<const void*>(offset));
}

// The caller owns the returned texture. The pixels must be tightly packed RGBA, four bytes each,
// and the texture stays bound to the active unit.
GLuint upload_image(const engine::ModelImage& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

void bounds(const engine::Model& model, glm::vec3& center, float& radius) {
    // Both corners start at the origin, so the box takes in the model's origin, and a model
    // without vertices gets a radius of 0. A box of 3 by 4 by 0 has a diagonal of 5, which gives
    // 2.5 * 1.6 = 4.
    glm::vec3 low{0.0f}, high{0.0f};
    for (const ModelVertex& vertex : model.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    center = (low + high) * 0.5f;
    radius = glm::length(high - low) * 0.5f * posed_reach;
}

}  // namespace

SkinnedModels::SkinnedModels() {
    glGenBuffers(1, &bones_);
    glBindBuffer(GL_UNIFORM_BUFFER, bones_);
    // Room for the largest skeleton is reserved once; send_bones later overwrites only the front
    // part it needs.
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(engine::Model::max_bones * sizeof(glm::mat4)),
                 nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    const engine::ModelImage white{1, 1, {255, 255, 255, 255}};
    white_ = upload_image(white);
}

SkinnedModels::~SkinnedModels() {
    // An entry whose model could not be read still holds zero names, which the delete calls
    // ignore.
    for (auto& [path, made] : models_) {
        glDeleteVertexArrays(1, &made.vertex_array);
        glDeleteBuffers(1, &made.vertices);
        glDeleteBuffers(1, &made.indices);
        glDeleteTextures(static_cast<GLsizei>(made.images.size()), made.images.data());
    }
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &bones_);
}

const SkinnedModels::Uploaded* SkinnedModels::uploaded(engine::Engine& engine, const std::string& path) {
    auto found = models_.find(path);
    if (found != models_.end()) return &found->second;
    // The entry is made before loading, so a failed file is remembered with a null model and not
    // tried again each frame. The result is never null; callers test its model instead. Map
    // entries do not move when others are added, so pointers to them stay good.
    Uploaded& made = models_[path];
    made.model = engine::shared_model(engine.assets(), path);
    if (made.model) upload(made);
    return &made;
}

void SkinnedModels::upload(Uploaded& made) {
    const engine::Model& model = *made.model;
    glGenVertexArrays(1, &made.vertex_array);
    glGenBuffers(1, &made.vertices);
    glGenBuffers(1, &made.indices);
    glBindVertexArray(made.vertex_array);
    glBindBuffer(GL_ARRAY_BUFFER, made.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(model.vertices.size() * sizeof(ModelVertex)),
                 model.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding belongs to the vertex array, so it is made while that array is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(model.indices.size() * sizeof(std::uint32_t)), model.indices.data(),
                 GL_STATIC_DRAW);
    vertex_attribute(attribute::position, 3, GL_FLOAT, GL_FALSE, offsetof(ModelVertex, position));
    vertex_attribute(attribute::normal, 3, GL_FLOAT, GL_FALSE, offsetof(ModelVertex, normal));
    vertex_attribute(attribute::uv, 2, GL_FLOAT, GL_FALSE, offsetof(ModelVertex, uv));
    vertex_attribute(attribute::vertex_color, 4, GL_FLOAT, GL_FALSE, offsetof(ModelVertex, color));
    // Bone numbers reach the shader as floats without normalizing: the byte 7 arrives as 7.0, not
    // 7/255.
    vertex_attribute(attribute::bones, 4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(ModelVertex, bones));
    vertex_attribute(attribute::weights, 4, GL_FLOAT, GL_FALSE, offsetof(ModelVertex, weights));
    glBindVertexArray(0);
    // The textures keep the order of the model's images, because a part's image number indexes
    // both.
    for (const engine::ModelImage& image : model.images) made.images.push_back(upload_image(image));
    bounds(model, made.center, made.radius);
}

void SkinnedModels::collect(engine::Engine& engine, const glm::vec3& eye, const ViewVolume& view,
                            const ViewVolume& sun, ShapeBatches& shapes) {
    posed_.clear();
    for (engine::ModelRenderer* look : engine.find_objects_of_type<engine::ModelRenderer>()) {
        if (!look->is_active_and_enabled()) continue;
        const Uploaded* made = uploaded(engine, look->model);
        const glm::mat4 world = look->transform().world_matrix();
        if (!made->model) {
            shapes.add_capsule(world, stand_in_diameter, stand_in_height, stand_in_color, eye);
            continue;
        }
        const glm::vec3 center{world * glm::vec4{made->center, 1.0f}};
        // The length of the y column serves as the scale of the whole sphere, which fits models
        // scaled evenly: a scale of 2 doubles the radius.
        const float radius = made->radius * glm::length(glm::vec3{world[1]});
        const bool seen = view.sees(center, radius);
        // The two answers are kept apart because a character outside the view can still throw its
        // shadow into it.
        const bool casts = look->casts_shadow && sun.sees(center, radius);
        // Leaving here saves posing a skeleton that no pass would draw.
        if (!seen && !casts) continue;
        auto* animator = look->object().get_component<engine::Animator>();
        posed_.push_back({made, world, &look->pose.skin(*made->model, animator), seen, casts, look->flash});
    }
}

void SkinnedModels::send_bones(const Posed& posed) {
    glBindBufferBase(GL_UNIFORM_BUFFER, bones_binding, bones_);
    // The count is held to the buffer's size, so a larger skeleton never writes past its end.
    const std::size_t count = std::min(posed.skin->size(), engine::Model::max_bones);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(glm::mat4)),
                    posed.skin->data());
}

void SkinnedModels::draw_shadows(GLuint program) {
    const GLint model = uniform(program, "u_model");
    for (const Posed& posed : posed_) {
        if (!posed.casts_shadow) continue;
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(posed.world));
        send_bones(posed);
        glBindVertexArray(posed.model->vertex_array);
        // Depth needs no textures, so all parts go out in a single call.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(posed.model->model->indices.size()),
                       GL_UNSIGNED_INT, nullptr);
    }
}

void SkinnedModels::draw(GLuint program) {
    const GLint model = uniform(program, "u_model");
    const GLint flash = uniform(program, "u_flash");
    // The model's picture is read from unit 1, the unit made active for the binds below.
    glUniform1i(uniform(program, "u_texture"), 1);
    glActiveTexture(GL_TEXTURE1);
    for (const Posed& posed : posed_) {
        if (!posed.seen) continue;
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(posed.world));
        glUniform1f(flash, posed.flash);
        send_bones(posed);
        glBindVertexArray(posed.model->vertex_array);
        // Untextured parts sample a white pixel.
        for (const engine::ModelPart& part : posed.model->model->parts) {
            glBindTexture(GL_TEXTURE_2D, part.image >= 0
                                             ? posed.model->images[static_cast<std::size_t>(part.image)]
                                             : white_);
            // The offset into the index buffer is in bytes: a part starting at index 300 begins at
            // byte 1200.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.index_count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(part.first_index * sizeof(std::uint32_t)));
        }
    }
    // Unit 0 is made active again so that later texture binds do not land on unit 1.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace hg::app::desktop
