/*
 * Draws many shapes with few calls: each mesh has a batch with lists of solid, see-through and
 * shadow-casting instances. In a frame, collect empties and refills the lists, add_capsule may add
 * more, upload sorts and joins them in one shared buffer, and the draws pick their ranges from it.
 * Ranges are worked out from the list sizes, so nothing may be added between upload and the last
 * draw.
 */
#include "app/desktop/ShapeBatches.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>

#include "app/desktop/Culling.h"
#include "app/desktop/Shaders.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace hg::app::desktop {

namespace {

using Shape = engine::MeshRenderer::Shape;

// What is left of a wall in the way: enough to tell where it stands.
constexpr float faded_opacity = 0.22f;

// A fade of 0 keeps the alpha, 0.5 leaves 61% of it and 1 leaves 22%. Even a slight fade takes a
// solid shape below the limit in add and moves it to the see-through list.
glm::vec4 shown_color(const engine::MeshRenderer& shape) {
    return {glm::vec3{shape.color}, shape.color.a * (1.0f - shape.fade * (1.0f - faded_opacity))};
}

// Spheres and capsules scale evenly by their width, so they stay round; a capsule's height is
// already in its mesh. A plane ignores its height, since a zero there would leave a matrix that
// the vertex stage cannot invert for the normals.
glm::mat4 shape_scale(const engine::MeshRenderer& shape) {
    switch (shape.shape) {
        case Shape::Sphere:
        case Shape::Capsule:
            return glm::scale(glm::mat4{1.0f}, glm::vec3{shape.size.x});
        case Shape::Plane:
            return glm::scale(glm::mat4{1.0f}, glm::vec3{shape.size.x, 1.0f, shape.size.z});
        case Shape::Box:
            break;
    }
    return glm::scale(glm::mat4{1.0f}, shape.size);
}

// The lengths of the first three columns are the scales along the axes. A scale of (1, 4, 2) gives
// 4, so the culling sphere reaches along the longest side.
float largest_scale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3{model[0]}), glm::length(glm::vec3{model[1]}),
                     glm::length(glm::vec3{model[2]})});
}

// Measured from the mesh's origin, not its middle, because add centres the culling sphere on the
// origin. A mesh without vertices gives 0.
float mesh_radius(const MeshData& data) {
    float radius = 0.0f;
    for (const auto& vertex : data.vertices) radius = std::max(radius, glm::length(vertex.position));
    return radius;
}

}  // namespace

ShapeBatches::ShapeBatches() {
    // make_batch binds this buffer, so it must exist before the first batch is made.
    glGenBuffers(1, &instances_);
    box_ = make_batch(box_mesh());
    sphere_ = make_batch(sphere_mesh());
    plane_ = make_batch(plane_mesh());
}

ShapeBatches::~ShapeBatches() {
    auto release = [](Batch& batch) {
        glDeleteVertexArrays(1, &batch.vertex_array);
        glDeleteBuffers(1, &batch.vertices);
        glDeleteBuffers(1, &batch.indices);
    };
    release(box_);
    release(sphere_);
    release(plane_);
    for (auto& [key, batch] : capsules_) release(batch);
    glDeleteBuffers(1, &instances_);
}

ShapeBatches::Batch ShapeBatches::make_batch(const MeshData& data) {
    Batch batch;
    batch.radius = mesh_radius(data);
    glGenVertexArrays(1, &batch.vertex_array);
    glGenBuffers(1, &batch.vertices);
    glGenBuffers(1, &batch.indices);
    glBindVertexArray(batch.vertex_array);
    glBindBuffer(GL_ARRAY_BUFFER, batch.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be bound at this point; draw_range then
    // needs no index buffer of its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(attribute::position);
    glVertexAttribPointer(attribute::position, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex), nullptr);
    glEnableVertexAttribArray(attribute::normal);
    glVertexAttribPointer(attribute::normal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                          reinterpret_cast<const void*>(offsetof(MeshData::Vertex, normal)));
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Locations 2 to 7 are switched on and made to advance once per instance, not per vertex.
    // Where they point is left to draw_range, since it changes with every range.
    for (GLuint location = attribute::model; location <= attribute::tiles; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    batch.index_count = static_cast<GLsizei>(data.indices.size());
    return batch;
}

ShapeBatches::Batch& ShapeBatches::capsule(float height) {
    // Capsules of nearly the same shape share a mesh.
    const int key = static_cast<int>(std::lround(std::max(height, 1.0f) * 20.0f));
    auto found = capsules_.find(key);
    // Built once for a key and kept for later frames; collect only empties its lists.
    if (found == capsules_.end()) found = capsules_.emplace(key, make_batch(capsule_mesh(key / 20.0f))).first;
    return found->second;
}

void ShapeBatches::collect(engine::Engine& engine, const glm::vec3& eye, const ViewVolume& view,
                           const ViewVolume& sun) {
    // The meshes last from frame to frame but the instances do not; left in place, last frame's
    // would be drawn again.
    for (Batch* batch : {&box_, &sphere_, &plane_}) {
        batch->solid.clear();
        batch->clear.clear();
        batch->casters.clear();
    }
    for (auto& [key, batch] : capsules_) {
        batch.solid.clear();
        batch.clear.clear();
        batch.casters.clear();
    }
    for (engine::MeshRenderer* shape : engine.find_objects_of_type<engine::MeshRenderer>()) {
        if (!shape->is_active_and_enabled()) continue;
        Batch* batch = &box_;
        if (shape->shape == Shape::Sphere) batch = &sphere_;
        if (shape->shape == Shape::Plane) batch = &plane_;
        // A capsule 0.5 wide and 1.8 high has a ratio of 3.6. A width of zero or less takes a
        // ratio of 1 instead of dividing by it.
        if (shape->shape == Shape::Capsule)
            batch = &capsule(shape->size.x > 0.0f ? shape->size.y / shape->size.x : 1.0f);
        // Read from the right: scale the mesh, move it by the offset, then place it in the world.
        // The offset is therefore not stretched by the shape's size.
        const glm::mat4 model = shape->transform().world_matrix() *
                                glm::translate(glm::mat4{1.0f}, shape->offset) * shape_scale(*shape);
        // Zero turns the tile pattern off in the lit shader.
        const float tiles = shape->shape == Shape::Plane ? shape->tiles : 0.0f;
        // A floor only shades what lies beneath it.
        const bool casts = shape->casts_shadow && shape->color.a >= 0.5f && shape->shape != Shape::Plane;
        // Casting was decided by the shape's own alpha, not the faded one, so a wall that fades
        // out of the way keeps its shadow.
        add(*batch, {model, shown_color(*shape), tiles}, casts, eye, &view, &sun);
    }
}

void ShapeBatches::add_capsule(const glm::mat4& placement, float diameter, float height,
                               const glm::vec4& color, const glm::vec3& eye) {
    // The placement marks the capsule's foot, so the mesh, centred on its origin, is raised by
    // half its height. A diameter of 0.6 and a height of 1.8 give a lift of 0.9 and a mesh of
    // ratio 3. The diameter must be above zero.
    const glm::mat4 model = placement * glm::translate(glm::mat4{1.0f}, {0.0f, height / 2.0f, 0.0f}) *
                            glm::scale(glm::mat4{1.0f}, glm::vec3{diameter});
    // Without volumes nothing is culled here: the capsule is both drawn and cast.
    add(capsule(height / diameter), {model, color, 0.0f}, true, eye, nullptr, nullptr);
}

void ShapeBatches::add(Batch& batch, const Instance& instance, bool casts_shadow, const glm::vec3& eye,
                       const ViewVolume* view, const ViewVolume* sun) {
    const glm::vec3 center{instance.model[3]};
    const float radius = batch.radius * largest_scale(instance.model);
    // Tested before the view, because a shape off screen can still throw its shadow into the
    // picture.
    if (casts_shadow && (!sun || sun->sees(center, radius))) batch.casters.push_back(instance);
    if (view && !view->sees(center, radius)) return;
    // The squared distance sorts the same way and saves a square root.
    const glm::vec3 away = center - eye;
    auto& list = instance.color.a < 0.999f ? batch.clear : batch.solid;
    list.emplace_back(glm::dot(away, away), instance);
}

void ShapeBatches::upload() {
    uploaded_.clear();
    auto nearest_first = [](const auto& a, const auto& b) { return a.first < b.first; };
    auto farthest_first = [](const auto& a, const auto& b) { return a.first > b.first; };
    auto gather = [&](Batch& batch) {
        // Near solid shapes go first so the depth test can reject what they hide; see-through ones
        // must go from far to near for blending to come out right. The order holds within a batch,
        // not between batches.
        std::sort(batch.solid.begin(), batch.solid.end(), nearest_first);
        std::sort(batch.clear.begin(), batch.clear.end(), farthest_first);
        // Each batch lies in one piece: solid, see-through, casters. With 3, 2 and 4 of them in
        // the first batch, the second starts at 9.
        batch.first = uploaded_.size();
        for (const auto& [distance, instance] : batch.solid) uploaded_.push_back(instance);
        for (const auto& [distance, instance] : batch.clear) uploaded_.push_back(instance);
        uploaded_.insert(uploaded_.end(), batch.casters.begin(), batch.casters.end());
    };
    for (Batch* batch : {&box_, &sphere_, &plane_}) gather(*batch);
    for (auto& [key, batch] : capsules_) gather(batch);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const auto bytes = static_cast<GLsizeiptr>(uploaded_.size() * sizeof(Instance));
    // A fresh store each frame, so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, uploaded_.data());
}

void ShapeBatches::draw_range(Batch& batch, Range range) {
    const std::size_t solid = batch.solid.size(), clear = batch.clear.size();
    // For a batch starting at 9 with 3 solid and 2 see-through instances, solid starts at 9,
    // see-through at 12 and casters at 14.
    const std::size_t first =
        batch.first + (range == Range::Solid ? 0 : solid) + (range == Range::Casters ? clear : 0);
    const std::size_t count = range == Range::Solid   ? solid
                              : range == Range::Clear ? clear
                                                      : batch.casters.size();
    if (count == 0) return;
    glBindVertexArray(batch.vertex_array);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Without base instances in OpenGL 3.3 the range starts where the attributes point.
    constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
    const std::size_t base = first * sizeof(Instance);
    // A matrix attribute takes four locations, one for each column, 16 bytes apart.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(attribute::model + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
    glVertexAttribPointer(attribute::color, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, color)));
    glVertexAttribPointer(attribute::tiles, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, tiles)));
    glDrawElementsInstanced(GL_TRIANGLES, batch.index_count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
}

void ShapeBatches::draw_shadows() {
    // The plane's list is always empty, as collect lets no plane cast, and draw_range leaves at
    // once on an empty range.
    for (Batch* batch : {&box_, &sphere_, &plane_}) draw_range(*batch, Range::Casters);
    for (auto& [key, batch] : capsules_) draw_range(batch, Range::Casters);
}

// Floors have a call of their own because the caller draws them with another program, which it
// must have in use already. upload must have run for this frame.
void ShapeBatches::draw(bool translucent, bool floors) {
    const Range range = translucent ? Range::Clear : Range::Solid;
    if (floors) {
        draw_range(plane_, range);
        return;
    }
    for (auto& [key, batch] : capsules_) draw_range(batch, range);
    for (Batch* batch : {&sphere_, &box_}) draw_range(*batch, range);
}

}  // namespace hg::app::desktop
