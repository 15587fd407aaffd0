/*
 * Compiles and links shader programs and holds their sources. The define lines go to both stages,
 * so one lit fragment source serves shapes, floors and models, and both lit vertex stages fill the
 * same outputs to fit it. Attribute locations are written as numbers in the sources and must agree
 * with the constants in the header, which the vertex arrays are set up with. A stage or program
 * that fails is deleted and its log thrown as an exception.
 */
#include "app/desktop/Shaders.h"

#include <stdexcept>
#include <string>

namespace hg::app::desktop {

namespace {

// The shaders keep to what OpenGL ES 3 has too; only the version line differs.
constexpr const char* version_line = "#version 330 core\n";

// Throws with the driver's log of a shader or program that failed.
template <class ReadLog>
void check(GLint ok, const char* what, ReadLog read_log) {
    if (ok) return;
    // Zero-filled, so it is still a valid empty string if the driver writes nothing.
    char log[2048] = {};
    // The callback reads the log and then deletes the object, in that order, because the log goes
    // with it.
    read_log(static_cast<GLsizei>(sizeof log), log);
    throw std::runtime_error(std::string{what} + log);
}

GLuint compile(GLenum stage, const char* defines, const char* body) {
    GLuint shader = glCreateShader(stage);
    // GLSL wants the version line before everything else, so the defines go between it and the
    // body.
    const char* parts[] = {version_line, defines, body};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    check(ok, "shader does not compile: ", [&](GLsizei size, char* log) {
        glGetShaderInfoLog(shader, size, nullptr, log);
        glDeleteShader(shader);
    });
    return shader;
}

}  // namespace

GLuint link_program(const char* vertex, const char* fragment, const char* defines) {
    GLuint program = glCreateProgram();
    GLuint stages[] = {compile(GL_VERTEX_SHADER, defines, vertex),
                       compile(GL_FRAGMENT_SHADER, defines, fragment)};
    for (GLuint stage : stages) glAttachShader(program, stage);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; it goes when the program does, so the
    // caller has just the program to delete.
    for (GLuint stage : stages) glDeleteShader(stage);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    check(ok, "shaders do not link: ", [&](GLsizei size, char* log) {
        glGetProgramInfoLog(program, size, nullptr, log);
        glDeleteProgram(program);
    });
    return program;
}

// A name the program does not use, or that the linker dropped, gives -1, and OpenGL ignores values
// set there. That lets set_lighting set the same uniforms on every lit variant.
GLint uniform(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

namespace shader {

// Many shapes in one draw: each instance brings its placement, colour and floor-tile size.
const char* const shape_vertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in mat4 i_model;
layout(location = 6) in vec4 i_color;
layout(location = 7) in float i_tiles;
uniform mat4 u_view_projection;
uniform mat4 u_light_matrix;
out vec3 v_world;
out vec3 v_normal;
out vec3 v_light;
out vec4 v_color;
out float v_tiles;
out vec2 v_uv;
void main() {
    vec4 world = i_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = transpose(inverse(mat3(i_model))) * a_normal;
    v_light = (u_light_matrix * world).xyz;
    v_color = i_color;
    v_tiles = i_tiles;
    v_uv = vec2(0.0);
    gl_Position = u_view_projection * world;
}
)";

// Each vertex blends four bone matrices by weight; the weights must add up to 1 or the vertex is
// pulled off its place. Bone indices must stay below 128, the size of the block, which takes 8192
// bytes of the 16384 OpenGL guarantees. Normals skip the inverse transpose that shapes use, which
// is exact only for rotation and even scaling. The tile size is written as 0 just to fill the
// output the fragment stage shares.
const char* const skinned_vertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_bones;
layout(location = 5) in vec4 a_weights;
layout(std140) uniform Bones { mat4 u_bones[128]; };
uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform mat4 u_light_matrix;
out vec3 v_world;
out vec3 v_normal;
out vec3 v_light;
out vec4 v_color;
out float v_tiles;
out vec2 v_uv;
void main() {
    mat4 skin = a_weights.x * u_bones[int(a_bones.x)] + a_weights.y * u_bones[int(a_bones.y)] +
                a_weights.z * u_bones[int(a_bones.z)] + a_weights.w * u_bones[int(a_bones.w)];
    mat4 placed = u_model * skin;
    vec4 world = placed * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(placed) * a_normal;
    v_light = (u_light_matrix * world).xyz;
    v_color = a_color;
    v_tiles = 0.0;
    v_uv = a_uv;
    gl_Position = u_view_projection * world;
}
)";

// One lookup of a filtered depth comparison gives soft shadow edges cheaply, which matters
// when every pixel is shaded on the processor; so do powers by squaring. Floors draw with
// TILED, models with TEXTURED; a struck model flashes white.
const char* const lit_fragment = R"(
precision highp float;
uniform vec3 u_towards_sun;
uniform vec3 u_eye;
uniform float u_fog_distance;
uniform vec3 u_fog_color;
uniform sampler2DShadow u_shadow;
uniform sampler2D u_texture;
uniform float u_flash;
in vec3 v_world;
in vec3 v_normal;
in vec3 v_light;
in vec4 v_color;
in float v_tiles;
in vec2 v_uv;
out vec4 o_color;

float sunlight() {
    vec3 p = v_light * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    return texture(u_shadow, vec3(p.xy, p.z - 0.002));
}

vec3 tiled(vec3 base) {
    vec2 cell = v_world.xz / v_tiles;
    vec2 edge = abs(fract(cell - 0.5) - 0.5) / fwidth(cell);
    float line = 1.0 - min(min(edge.x, edge.y), 1.0);
    float checker = mod(floor(cell.x) + floor(cell.y), 2.0);
    return mix(base * mix(0.9, 1.05, checker), base * 0.55, line * 0.7);
}

void main() {
    vec3 n = normalize(v_normal);
#ifdef TEXTURED
    vec4 color = v_color * texture(u_texture, v_uv);
#else
    vec4 color = v_color;
#endif
#ifdef TILED
    vec3 base = v_tiles > 0.0 ? tiled(color.rgb) : color.rgb;
#else
    vec3 base = color.rgb;
#endif
    vec3 to_eye = normalize(u_eye - v_world);
    float sun = sunlight();
    float diffuse = max(dot(n, u_towards_sun), 0.0) * sun;
    vec3 ambient = mix(vec3(0.20, 0.18, 0.17), vec3(0.40, 0.45, 0.55), 0.5 + 0.5 * n.y);
    float h = max(dot(n, normalize(u_towards_sun + to_eye)), 0.0);
    h *= h; h *= h; h *= h; h *= h; h *= h;
    float edge = 1.0 - max(dot(n, to_eye), 0.0);
    vec3 colour = base * (ambient + diffuse * vec3(1.0, 0.95, 0.86) * 0.9) + vec3(h * 0.2 * sun + edge * edge * edge * 0.12);
#ifdef TEXTURED
    colour = mix(colour, vec3(1.0, 0.96, 0.9), u_flash);
#endif
    float fog = clamp(length(u_eye - v_world) / u_fog_distance, 0.0, 1.0);
    o_color = vec4(mix(colour, u_fog_color, fog * fog), color.a);
}
)";

// Uses the locations of shape_vertex for position and placement, so the same vertex arrays serve
// both passes. The position comes from the same matrices as v_light there, so stored and compared
// depths agree.
const char* const shape_depth_vertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in mat4 i_model;
uniform mat4 u_light_matrix;
void main() { gl_Position = u_light_matrix * i_model * vec4(a_position, 1.0); }
)";

// The skinning must stay the same as in skinned_vertex, or a model's shadow would part from its
// body and fall wrongly on the model itself.
const char* const skinned_depth_vertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 a_bones;
layout(location = 5) in vec4 a_weights;
layout(std140) uniform Bones { mat4 u_bones[128]; };
uniform mat4 u_model;
uniform mat4 u_light_matrix;
void main() {
    mat4 skin = a_weights.x * u_bones[int(a_bones.x)] + a_weights.y * u_bones[int(a_bones.y)] +
                a_weights.z * u_bones[int(a_bones.z)] + a_weights.w * u_bones[int(a_bones.w)];
    gl_Position = u_light_matrix * u_model * skin * vec4(a_position, 1.0);
}
)";

// The shadow framebuffer has no colour buffer, so this colour goes nowhere; the depth is written
// without the shader's help.
const char* const depth_fragment = R"(
precision highp float;
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";

// Takes positions already in world space, as the vision fans are built, so there is no model
// matrix.
const char* const flat_vertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_view_projection;
void main() { gl_Position = u_view_projection * vec4(a_position, 1.0); }
)";

// The alpha is passed on unchanged for the blending set up by the caller.
const char* const flat_fragment = R"(
precision highp float;
uniform vec4 u_color;
out vec4 o_color;
void main() { o_color = u_color; }
)";

// Drawn after the opaque world at the far plane, so only the pixels nothing covers are shaded.
const char* const sky_vertex = R"(
out float v_height;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_height = corner.y * 0.5;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Blends from the horizon colour at the bottom towards a darker, bluer one. The triangle reaches
// twice the screen's height, so the height is 0.5 at the top edge and the blend gets halfway: a
// horizon blue of 0.15 ends near 0.139. It follows the screen, not the view direction, so it does
// not move when the camera tilts. The horizon is also the fog colour.
const char* const sky_fragment = R"(
precision highp float;
uniform vec3 u_horizon;
in float v_height;
out vec4 o_color;
void main() { o_color = vec4(mix(u_horizon, u_horizon * 0.45 + vec3(0.02, 0.03, 0.06), clamp(v_height, 0.0, 1.0)), 1.0); }
)";

}  // namespace shader

}  // namespace hg::app::desktop
