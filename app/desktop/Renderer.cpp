/*
 * Draws one frame in a fixed order: place the camera, collect shapes and models, upload their
 * instances, fill the shadow map from the sun, then draw the world and the vision cones over it.
 * place_camera comes first because it sets the view, focus, background and far plane that later
 * steps read. One light matrix serves the culling of casters, the shadow map and the lookups into
 * it. OpenGL state is shared by the passes, so each puts back the blending, culling and depth
 * writes it changed.
 */
#include "app/desktop/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/Culling.h"
#include "app/desktop/Shaders.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/SceneView.h"
#include "engine/render/ViewFade.h"
#include "engine/render/VisionCone.h"

namespace hg::app::desktop {

namespace {

constexpr int shadow_size = 1024;
// Half the width of the square around the camera's focus that casts shadows.
constexpr float shadow_reach = 22.0f;
// Kept at unit length because the lit shader uses it directly in dot products and light_matrix
// steps along it by a distance in world units.
const glm::vec3 towards_sun = glm::normalize(glm::vec3{0.45f, 1.0f, 0.3f});
// The band along the end of a vision cone, and how much stronger it shows than the fill.
constexpr float rim_width = 0.12f;
// Multiplies the cone's alpha, with the result capped at 1.
constexpr float rim_strength = 2.2f;

// Neighbouring rays share a triangle with the apex, so 5 rays give 4 triangles, or 12 vertices.
// Comparing ray + 1 with the size, not ray with size - 1, keeps an empty fan from wrapping round
// to a huge count.
void add_fan(const engine::VisionFan& fan, std::vector<glm::vec3>& triangles) {
    for (std::size_t ray = 0; ray + 1 < fan.reach.size(); ++ray)
        triangles.insert(triangles.end(), {fan.apex, fan.end(ray), fan.end(ray + 1)});
}

// Each pair of neighbouring rays gives a quad of two triangles between the end of sight and a line
// just short of it. A ray reaching 3 units has its inner point at 2.88; one shorter than the band
// is clamped to the apex so that it does not come out behind it.
void add_rim(const engine::VisionFan& fan, std::vector<glm::vec3>& triangles) {
    auto inner = [&](std::size_t ray) {
        return fan.apex + fan.direction(ray) * std::max(fan.reach[ray] - rim_width, 0.0f);
    };
    for (std::size_t ray = 0; ray + 1 < fan.reach.size(); ++ray)
        triangles.insert(triangles.end(), {inner(ray), fan.end(ray), fan.end(ray + 1), inner(ray),
                                           fan.end(ray + 1), inner(ray + 1)});
}

}  // namespace

Renderer::Renderer() {
    programs_.shape = link_program(shader::shape_vertex, shader::lit_fragment);
    // Shapes and floors share a vertex stage, so the same batches can be drawn with either
    // program.
    programs_.floor = link_program(shader::shape_vertex, shader::lit_fragment, "#define TILED\n");
    programs_.skinned = link_program(shader::skinned_vertex, shader::lit_fragment, "#define TEXTURED\n");
    programs_.shape_depth = link_program(shader::shape_depth_vertex, shader::depth_fragment);
    programs_.skinned_depth = link_program(shader::skinned_depth_vertex, shader::depth_fragment);
    programs_.flat = link_program(shader::flat_vertex, shader::flat_fragment);
    programs_.sky = link_program(shader::sky_vertex, shader::sky_fragment);
    // GLSL 3.30 cannot name a block's binding point in the source, so both skinned programs are
    // tied to the shared one here.
    for (GLuint program : {programs_.skinned, programs_.skinned_depth})
        glUniformBlockBinding(program, glGetUniformBlockIndex(program, "Bones"), bones_binding);
    // The core profile refuses to draw without a vertex array bound, even for the sky, whose
    // vertex stage reads no attributes.
    glGenVertexArrays(1, &empty_vertex_array_);

    glGenTextures(1, &shadow_texture_);
    glBindTexture(GL_TEXTURE_2D, shadow_texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadow_size, shadow_size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Compared and filtered in one lookup.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Makes the shader's sampler2DShadow return the result of a comparison instead of a depth: 1
    // where the tested depth is at or before the stored one, which means lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &shadow_framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow_texture_, 0);
    // There is no colour attachment, so drawing and reading colour are both switched off for the
    // framebuffer to count as complete.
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
    // The vertex array remembers the buffer and layout, not the contents, so draw_vision_cones can
    // give the buffer a new store each frame without setting this again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindVertexArray(0);
}

// The OpenGL context must still be current when this runs, and when the batches and models are
// destroyed after it.
Renderer::~Renderer() {
    glDeleteVertexArrays(1, &cone_vertex_array_);
    glDeleteBuffers(1, &cone_vertices_);
    glDeleteFramebuffers(1, &shadow_framebuffer_);
    glDeleteTextures(1, &shadow_texture_);
    glDeleteVertexArrays(1, &empty_vertex_array_);
    for (GLuint program : {programs_.shape, programs_.floor, programs_.skinned, programs_.shape_depth,
                           programs_.skinned_depth, programs_.flat, programs_.sky})
        glDeleteProgram(program);
}

engine::SceneView Renderer::place_camera(engine::Engine& engine, glm::ivec2 viewport) {
    // The height is raised to at least 1 so that a window of no height does not divide by zero.
    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    const engine::SceneView seen = engine::scene_view(engine, aspect);
    far_plane_ = seen.far_plane;
    background_ = seen.background;
    view_.view_projection = seen.view_projection;
    view_.eye = seen.eye();
    // Half the viewport's height over the tangent of half the vertical field of view. With 1080
    // pixels and 60 degrees that is 540 / 0.577, about 935 pixels for one unit at distance one,
    // and a tenth of that at distance ten.
    view_.focal_pixels =
        static_cast<float>(viewport.y) * 0.5f / std::tan(glm::radians(seen.field_of_view) * 0.5f);
    view_.viewport = viewport;

    // Shadows cover the ground the camera looks at.
    const glm::vec3 looking = seen.forward();
    // Follows the view ray down to the ground at height 0: from a height of 10 with looking.y at
    // -0.5 it is 20 units. A shallow look of -0.1 would give 100 and is held to 40; a level or
    // upward look may never meet the ground and takes 12.
    const float along = looking.y < -0.05f ? std::min(-view_.eye.y / looking.y, 40.0f) : 12.0f;
    focus_ = view_.eye + looking * along;
    return seen;
}

glm::mat4 Renderer::light_matrix() const {
    // The width of one shadow texel in the world: 44 units over 1024 texels, about 0.043.
    const float texel = 2.0f * shadow_reach / shadow_size;
    // Snapped to whole shadow texels so shadow edges do not crawl as the camera moves.
    const glm::vec3 centre = glm::floor(focus_ / texel) * texel;
    // The sun's eye stands 60 units from the centre and sees depths from 1 to 140, so the map
    // takes in what lies up to 59 units towards the sun and 80 units beyond the centre.
    const glm::mat4 sun_view = glm::lookAt(centre + towards_sun * 60.0f, centre, glm::vec3{0.0f, 1.0f, 0.0f});
    return glm::ortho(-shadow_reach, shadow_reach, -shadow_reach, shadow_reach, 1.0f, 140.0f) * sun_view;
}

void Renderer::draw(engine::Engine& engine, glm::ivec2 viewport) {
    // Fades are brought up to date before collecting, because collect turns each shape's fade into
    // the opacity that decides its list.
    engine::update_view_fades(engine, place_camera(engine, viewport), engine.time().unscaled_delta());
    const glm::mat4 light = light_matrix();
    const ViewVolume seen{view_.view_projection}, lit{light};
    // This empties the batches first, so it must run before models_.collect, which is handed the
    // same batches. Both must be done before upload fixes the ranges to draw.
    shapes_.collect(engine, view_.eye, seen, lit);
    models_.collect(engine, view_.eye, seen, lit, shapes_);
    shapes_.upload();
    draw_shadows(light);

    // draw_shadows leaves its own framebuffer and viewport bound, so both are set again for the
    // window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewport.x, viewport.y);
    // Depth is only cleared while depth writes are on, which is one reason every pass that turns
    // them off turns them on again.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // The sky lies exactly at the cleared depth of 1, so it passes only when equal depths do.
    glDepthFunc(GL_LEQUAL);
    draw_world(light);
    draw_vision_cones(engine);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

void Renderer::draw_sky() {
    glUseProgram(programs_.sky);
    glUniform3fv(uniform(programs_.sky, "u_horizon"), 1, glm::value_ptr(background_));
    glDepthMask(GL_FALSE);
    glBindVertexArray(empty_vertex_array_);
    // The vertex stage makes corners from the vertex number: (-1, -1), (3, -1) and (-1, 3), one
    // triangle that covers the whole screen without a seam.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void Renderer::draw_shadows(const glm::mat4& light) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_framebuffer_);
    glViewport(0, 0, shadow_size, shadow_size);
    // Texels no caster reaches keep the farthest depth, so what they cover stays lit.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    // The winding follows draw_world: clockwise for the shapes, counter-clockwise for the models.
    // Swapping them would cull the wrong faces.
    glFrontFace(GL_CW);
    glUseProgram(programs_.shape_depth);
    glUniformMatrix4fv(uniform(programs_.shape_depth, "u_light_matrix"), 1, GL_FALSE, glm::value_ptr(light));
    shapes_.draw_shadows();
    glFrontFace(GL_CCW);
    glUseProgram(programs_.skinned_depth);
    glUniformMatrix4fv(uniform(programs_.skinned_depth, "u_light_matrix"), 1, GL_FALSE,
                       glm::value_ptr(light));
    models_.draw_shadows(programs_.skinned_depth);
    glDisable(GL_CULL_FACE);
}

void Renderer::set_lighting(GLuint program, const glm::mat4& light) {
    // Uniform calls write to the program in use, so it has to be selected before any of them.
    glUseProgram(program);
    glUniformMatrix4fv(uniform(program, "u_view_projection"), 1, GL_FALSE,
                       glm::value_ptr(view_.view_projection));
    glUniformMatrix4fv(uniform(program, "u_light_matrix"), 1, GL_FALSE, glm::value_ptr(light));
    glUniform3fv(uniform(program, "u_towards_sun"), 1, glm::value_ptr(towards_sun));
    glUniform3fv(uniform(program, "u_eye"), 1, glm::value_ptr(view_.eye));
    glUniform3fv(uniform(program, "u_fog_color"), 1, glm::value_ptr(background_));
    // Fog is complete at 60% of the far plane, 120 units for a plane at 200, so things have melted
    // into the background before the plane cuts them off.
    glUniform1f(uniform(program, "u_fog_distance"), far_plane_ * 0.6f);
    // Texture unit 0, where draw_world binds the shadow map.
    glUniform1i(uniform(program, "u_shadow"), 0);
}

// The characters first and the floors last, nearest first within each, so that what hides
// behind them is never shaded; the sky fills only what nothing covers; see-through shapes go
// over everything. Only faces turned to the eye are drawn: the engine's axes mirror OpenGL's,
// so its shapes turn the other way round on screen from the models, which the reader mirrored
// once already.
void Renderer::draw_world(const glm::mat4& light) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadow_texture_);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    set_lighting(programs_.skinned, light);
    models_.draw(programs_.skinned);
    glFrontFace(GL_CW);
    set_lighting(programs_.shape, light);
    shapes_.draw(false, false);
    set_lighting(programs_.floor, light);
    shapes_.draw(false, true);
    // Culling stays off from here on, so the see-through shapes below show their far faces too.
    glDisable(GL_CULL_FACE);
    draw_sky();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through shapes are still tested against the solid ones but leave no depth behind, so
    // they do not hide each other.
    glDepthMask(GL_FALSE);
    // Uniforms stay with their program, so the values from set_lighting above still hold and only
    // the program is switched.
    glUseProgram(programs_.shape);
    shapes_.draw(true, false);
    glUseProgram(programs_.floor);
    shapes_.draw(true, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
}

// Each cone is a fan of what its guard can see, filled faintly and rimmed where his sight ends:
// at the cone's range or at the wall that stops it.
void Renderer::draw_vision_cones(engine::Engine& engine) {
    const ViewVolume seen{view_.view_projection};
    std::vector<glm::vec3> triangles;
    std::vector<ConeDraw> cones;
    for (const auto& [cone, fan] : cone_fans_.update(engine, seen)) {
        // These count vertices, not triangles. A first fan of 5 rays has a fill of 12 and a rim of
        // 24, so the next cone starts at 36.
        ConeDraw draw{.first = triangles.size(), .fill = 0, .rim = 0, .color = cone->color};
        add_fan(fan, triangles);
        draw.fill = triangles.size() - draw.first;
        add_rim(fan, triangles);
        draw.rim = triangles.size() - draw.first - draw.fill;
        cones.push_back(draw);
    }
    // Leaves before any state is changed or an empty buffer uploaded.
    if (cones.empty()) return;
    glUseProgram(programs_.flat);
    glUniformMatrix4fv(uniform(programs_.flat, "u_view_projection"), 1, GL_FALSE,
                       glm::value_ptr(view_.view_projection));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so walls hide the cones behind them; without depth writes,
    // overlapping cones blend.
    glDepthMask(GL_FALSE);
    glBindVertexArray(cone_vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, cone_vertices_);
    // All cones go up in one store, and each draw below picks its range from it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(glm::vec3)),
                 triangles.data(), GL_STREAM_DRAW);
    const GLint colour = uniform(programs_.flat, "u_color");
    for (const ConeDraw& cone : cones) {
        glUniform4fv(colour, 1, glm::value_ptr(cone.color));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(cone.first), static_cast<GLsizei>(cone.fill));
        // An alpha of 0.3 becomes 0.66 on the rim; 0.5 would become 1.1 and is held at 1.
        const glm::vec4 rim{glm::vec3{cone.color}, std::min(1.0f, cone.color.a * rim_strength)};
        glUniform4fv(colour, 1, glm::value_ptr(rim));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(cone.first + cone.fill),
                     static_cast<GLsizei>(cone.rim));
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace hg::app::desktop
