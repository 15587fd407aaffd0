#include "app/desktop/Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneView.h"
#include "engine/render/VisionCone.h"

namespace hg::app::desktop {

namespace {

constexpr int shadow_size = 2048;
// Half the width of the square around the camera's focus that casts shadows.
constexpr float shadow_reach = 22.0f;
const glm::vec3 towards_sun = glm::normalize(glm::vec3{0.45f, 1.0f, 0.3f});

// The shaders keep to what OpenGL ES 3 has too; only the version line differs.
constexpr const char* version_line = "#version 330 core\n";

constexpr const char* lit_vertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform mat4 u_light_matrix;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_light;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normal_matrix * a_normal;
    v_light = u_light_matrix * world;
    gl_Position = u_view_projection * world;
}
)";

constexpr const char* lit_fragment = R"(
precision highp float;
uniform vec4 u_color;
uniform vec3 u_towards_sun;
uniform vec3 u_eye;
uniform float u_tiles;
uniform float u_fog_distance;
uniform vec3 u_fog_color;
uniform sampler2D u_shadow;
in vec3 v_world;
in vec3 v_normal;
in vec4 v_light;
out vec4 o_color;

float sunlight() {
    vec3 p = v_light.xyz / v_light.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(u_shadow, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += p.z - 0.002 <= texture(u_shadow, p.xy + vec2(x, y) * texel * 1.5).r ? 1.0 : 0.0;
    return lit / 9.0;
}

vec3 tiled(vec3 base) {
    vec2 cell = v_world.xz / u_tiles;
    vec2 edge = abs(fract(cell - 0.5) - 0.5) / fwidth(cell);
    float line = 1.0 - min(min(edge.x, edge.y), 1.0);
    float checker = mod(floor(cell.x) + floor(cell.y), 2.0);
    return mix(base * mix(0.9, 1.05, checker), base * 0.55, line * 0.7);
}

void main() {
    vec3 n = normalize(v_normal);
    vec3 base = u_tiles > 0.0 ? tiled(u_color.rgb) : u_color.rgb;
    vec3 to_eye = normalize(u_eye - v_world);
    float sun = sunlight();
    float diffuse = max(dot(n, u_towards_sun), 0.0) * sun;
    vec3 ambient = mix(vec3(0.20, 0.18, 0.17), vec3(0.40, 0.45, 0.55), 0.5 + 0.5 * n.y);
    float shine = pow(max(dot(n, normalize(u_towards_sun + to_eye)), 0.0), 32.0) * 0.2 * sun;
    float rim = pow(1.0 - max(dot(n, to_eye), 0.0), 3.0) * 0.12;
    vec3 colour = base * (ambient + diffuse * vec3(1.0, 0.95, 0.86) * 0.9) + vec3(shine + rim);
    float fog = clamp(length(u_eye - v_world) / u_fog_distance, 0.0, 1.0);
    o_color = vec4(mix(colour, u_fog_color, fog * fog), u_color.a);
}
)";

constexpr const char* depth_vertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_light_matrix;
void main() { gl_Position = u_light_matrix * u_model * vec4(a_position, 1.0); }
)";

constexpr const char* depth_fragment = R"(
precision highp float;
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

constexpr const char* flat_vertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_view_projection;
void main() { gl_Position = u_view_projection * vec4(a_position, 1.0); }
)";

constexpr const char* flat_fragment = R"(
precision highp float;
uniform vec4 u_color;
out vec4 o_color;
void main() { o_color = u_color; }
)";

constexpr const char* sky_vertex = R"(
out float v_height;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_height = corner.y * 0.5;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.9999, 1.0);
}
)";

constexpr const char* sky_fragment = R"(
precision highp float;
uniform vec3 u_horizon;
in float v_height;
out vec4 o_color;
void main() { o_color = vec4(mix(u_horizon, u_horizon * 0.45 + vec3(0.02, 0.03, 0.06), clamp(v_height, 0.0, 1.0)), 1.0); }
)";

GLuint compile(GLenum stage, const char* body) {
    GLuint shader = glCreateShader(stage);
    const char* parts[] = {version_line, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string{"shader does not compile: "} + log);
    }
    return shader;
}

GLuint link(const char* vertex, const char* fragment) {
    GLuint program = glCreateProgram();
    GLuint stages[] = {compile(GL_VERTEX_SHADER, vertex), compile(GL_FRAGMENT_SHADER, fragment)};
    for (GLuint stage : stages) glAttachShader(program, stage);
    glLinkProgram(program);
    for (GLuint stage : stages) glDeleteShader(stage);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string{"shaders do not link: "} + log);
    }
    return program;
}

GLint uniform(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

glm::mat4 shape_scale(const engine::MeshRenderer& shape) {
    switch (shape.shape) {
        case engine::MeshRenderer::Shape::Sphere:
        case engine::MeshRenderer::Shape::Capsule:
            return glm::scale(glm::mat4{1.0f}, glm::vec3{shape.size.x});
        case engine::MeshRenderer::Shape::Plane:
            return glm::scale(glm::mat4{1.0f}, glm::vec3{shape.size.x, 1.0f, shape.size.z});
        case engine::MeshRenderer::Shape::Box:
            break;
    }
    return glm::scale(glm::mat4{1.0f}, shape.size);
}

}  // namespace

Renderer::Renderer() {
    lit_program_ = link(lit_vertex, lit_fragment);
    depth_program_ = link(depth_vertex, depth_fragment);
    flat_program_ = link(flat_vertex, flat_fragment);
    sky_program_ = link(sky_vertex, sky_fragment);
    glGenVertexArrays(1, &empty_vertex_array_);
    box_ = upload(box_mesh());
    sphere_ = upload(sphere_mesh());
    plane_ = upload(plane_mesh());

    glGenTextures(1, &shadow_texture_);
    glBindTexture(GL_TEXTURE_2D, shadow_texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadow_size, shadow_size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &shadow_framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow_texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        engine::log::warn("the shadow map cannot be drawn into; shapes cast no shadows");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    glGenVertexArrays(1, &cone_vertex_array_);
    glGenBuffers(1, &cone_vertices_);
    glBindVertexArray(cone_vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, cone_vertices_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindVertexArray(0);
}

Renderer::~Renderer() {
    auto release = [](Mesh& mesh) {
        glDeleteVertexArrays(1, &mesh.vertex_array);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    };
    release(box_);
    release(sphere_);
    release(plane_);
    for (auto& [height, mesh] : capsules_) release(mesh);
    glDeleteVertexArrays(1, &cone_vertex_array_);
    glDeleteBuffers(1, &cone_vertices_);
    glDeleteFramebuffers(1, &shadow_framebuffer_);
    glDeleteTextures(1, &shadow_texture_);
    glDeleteVertexArrays(1, &empty_vertex_array_);
    for (GLuint program : {lit_program_, depth_program_, flat_program_, sky_program_})
        glDeleteProgram(program);
}

Renderer::Mesh Renderer::upload(const MeshData& data) {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.vertex_array);
    glGenBuffers(1, &mesh.vertices);
    glGenBuffers(1, &mesh.indices);
    glBindVertexArray(mesh.vertex_array);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                          reinterpret_cast<const void*>(offsetof(MeshData::Vertex, normal)));
    glBindVertexArray(0);
    mesh.index_count = static_cast<GLsizei>(data.indices.size());
    return mesh;
}

const Renderer::Mesh& Renderer::capsule(float height) {
    // Capsules of nearly the same shape share a mesh.
    const int key = static_cast<int>(std::lround(std::max(height, 1.0f) * 20.0f));
    auto found = capsules_.find(key);
    if (found == capsules_.end()) found = capsules_.emplace(key, upload(capsule_mesh(key / 20.0f))).first;
    return found->second;
}

std::vector<Renderer::Drawable> Renderer::collect(engine::Engine& engine) {
    std::vector<Drawable> drawables;
    for (engine::MeshRenderer* shape : engine.find_objects_of_type<engine::MeshRenderer>()) {
        if (!shape->is_active_and_enabled()) continue;
        const Mesh* mesh = &box_;
        switch (shape->shape) {
            case engine::MeshRenderer::Shape::Sphere:
                mesh = &sphere_;
                break;
            case engine::MeshRenderer::Shape::Capsule:
                mesh = &capsule(shape->size.x > 0.0f ? shape->size.y / shape->size.x : 1.0f);
                break;
            case engine::MeshRenderer::Shape::Plane:
                mesh = &plane_;
                break;
            case engine::MeshRenderer::Shape::Box:
                break;
        }
        glm::mat4 model = shape->transform().world_matrix() * glm::translate(glm::mat4{1.0f}, shape->offset) *
                          shape_scale(*shape);
        drawables.push_back({mesh, model, shape});
    }
    return drawables;
}

void Renderer::place_camera(engine::Engine& engine, glm::ivec2 viewport) {
    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    const engine::SceneView seen = engine::scene_view(engine, aspect);
    far_plane_ = seen.far_plane;
    background_ = seen.background;
    view_.view_projection = seen.view_projection;
    view_.eye = seen.eye();
    view_.focal_pixels =
        static_cast<float>(viewport.y) * 0.5f / std::tan(glm::radians(seen.field_of_view) * 0.5f);
    view_.viewport = viewport;

    // Shadows cover the ground the camera looks at.
    const glm::vec3 looking = seen.forward();
    const float along = looking.y < -0.05f ? std::min(-view_.eye.y / looking.y, 40.0f) : 12.0f;
    focus_ = view_.eye + looking * along;
}

glm::mat4 Renderer::light_matrix() const {
    const float texel = 2.0f * shadow_reach / shadow_size;
    // Snapped to whole shadow texels so shadow edges do not crawl as the camera moves.
    const glm::vec3 centre = glm::floor(focus_ / texel) * texel;
    const glm::mat4 sun_view = glm::lookAt(centre + towards_sun * 60.0f, centre, glm::vec3{0.0f, 1.0f, 0.0f});
    return glm::ortho(-shadow_reach, shadow_reach, -shadow_reach, shadow_reach, 1.0f, 140.0f) * sun_view;
}

void Renderer::draw(engine::Engine& engine, glm::ivec2 viewport) {
    place_camera(engine, viewport);
    const std::vector<Drawable> drawables = collect(engine);
    const glm::mat4 light = light_matrix();
    draw_shadows(drawables, light);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewport.x, viewport.y);
    glClearColor(background_.r, background_.g, background_.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    draw_sky();
    draw_shapes(drawables, light, viewport);
    draw_vision_cones(engine);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

void Renderer::draw_sky() {
    glUseProgram(sky_program_);
    glUniform3fv(uniform(sky_program_, "u_horizon"), 1, glm::value_ptr(background_));
    glDepthMask(GL_FALSE);
    glBindVertexArray(empty_vertex_array_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void Renderer::draw_shadows(const std::vector<Drawable>& drawables, const glm::mat4& light) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_framebuffer_);
    glViewport(0, 0, shadow_size, shadow_size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glUseProgram(depth_program_);
    glUniformMatrix4fv(uniform(depth_program_, "u_light_matrix"), 1, GL_FALSE, glm::value_ptr(light));
    const GLint model = uniform(depth_program_, "u_model");
    for (const Drawable& drawable : drawables) {
        if (!drawable.shape->casts_shadow || drawable.shape->color.a < 0.5f) continue;
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(drawable.model));
        glBindVertexArray(drawable.mesh->vertex_array);
        glDrawElements(GL_TRIANGLES, drawable.mesh->index_count, GL_UNSIGNED_INT, nullptr);
    }
}

void Renderer::draw_shapes(const std::vector<Drawable>& drawables, const glm::mat4& light, glm::ivec2) {
    glUseProgram(lit_program_);
    glUniformMatrix4fv(uniform(lit_program_, "u_view_projection"), 1, GL_FALSE,
                       glm::value_ptr(view_.view_projection));
    glUniformMatrix4fv(uniform(lit_program_, "u_light_matrix"), 1, GL_FALSE, glm::value_ptr(light));
    glUniform3fv(uniform(lit_program_, "u_towards_sun"), 1, glm::value_ptr(towards_sun));
    glUniform3fv(uniform(lit_program_, "u_eye"), 1, glm::value_ptr(view_.eye));
    glUniform3fv(uniform(lit_program_, "u_fog_color"), 1, glm::value_ptr(background_));
    glUniform1f(uniform(lit_program_, "u_fog_distance"), far_plane_ * 0.6f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadow_texture_);
    glUniform1i(uniform(lit_program_, "u_shadow"), 0);
    const GLint model = uniform(lit_program_, "u_model");
    const GLint normal_matrix = uniform(lit_program_, "u_normal_matrix");
    const GLint color = uniform(lit_program_, "u_color");
    const GLint tiles = uniform(lit_program_, "u_tiles");

    // Opaque shapes first, then the see-through ones over them.
    for (bool translucent : {false, true}) {
        if (translucent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        for (const Drawable& drawable : drawables) {
            if ((drawable.shape->color.a < 0.999f) != translucent) continue;
            const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3{drawable.model}));
            glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(drawable.model));
            glUniformMatrix3fv(normal_matrix, 1, GL_FALSE, glm::value_ptr(normals));
            glUniform4fv(color, 1, glm::value_ptr(drawable.shape->color));
            glUniform1f(tiles, drawable.shape->shape == engine::MeshRenderer::Shape::Plane
                                   ? drawable.shape->tiles
                                   : 0.0f);
            glBindVertexArray(drawable.mesh->vertex_array);
            glDrawElements(GL_TRIANGLES, drawable.mesh->index_count, GL_UNSIGNED_INT, nullptr);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::draw_vision_cones(engine::Engine& engine) {
    constexpr int steps = 24;
    std::vector<glm::vec3> fan;
    std::vector<glm::vec4> colours;
    for (engine::VisionCone* cone : engine.find_objects_of_type<engine::VisionCone>()) {
        if (!cone->is_active_and_enabled() || cone->range <= 0.0f) continue;
        const engine::Transform& pose = cone->transform();
        glm::vec3 forward = pose.forward();
        forward.y = 0.0f;
        if (glm::length(forward) < 1e-4f) continue;
        forward = glm::normalize(forward);
        const glm::vec3 right{forward.z, 0.0f, -forward.x};
        // Just above the floor, so the fan does not fight with it.
        const glm::vec3 apex = pose.position() * glm::vec3{1.0f, 0.0f, 1.0f} + glm::vec3{0.0f, 0.03f, 0.0f};
        const float half = glm::radians(cone->angle) * 0.5f;
        for (int step = 0; step < steps; ++step) {
            auto edge = [&](int at) {
                const float turn = -half + 2.0f * half * static_cast<float>(at) / steps;
                return apex + (forward * std::cos(turn) + right * std::sin(turn)) * cone->range;
            };
            fan.insert(fan.end(), {apex, edge(step), edge(step + 1)});
        }
        colours.push_back(cone->color);
    }
    if (fan.empty()) return;
    glUseProgram(flat_program_);
    glUniformMatrix4fv(uniform(flat_program_, "u_view_projection"), 1, GL_FALSE,
                       glm::value_ptr(view_.view_projection));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glBindVertexArray(cone_vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, cone_vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(fan.size() * sizeof(glm::vec3)), fan.data(),
                 GL_STREAM_DRAW);
    for (std::size_t cone = 0; cone < colours.size(); ++cone) {
        glUniform4fv(uniform(flat_program_, "u_color"), 1, glm::value_ptr(colours[cone]));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(cone * steps * 3), steps * 3);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace hg::app::desktop
