#pragma once

#include <epoxy/gl.h>

namespace hg::app::desktop {

// A linked program of a vertex and a fragment stage, both after the `defines` lines; throws with
// the driver's log when the sources do not compile or link.
GLuint link_program(const char* vertex, const char* fragment, const char* defines = "");
GLint uniform(GLuint program, const char* name);

// Attribute locations the vertex stages below read.
namespace attribute {
inline constexpr GLuint position = 0;
inline constexpr GLuint normal = 1;
// Shapes: one per instance.
inline constexpr GLuint model = 2;  // four columns, 2 to 5
inline constexpr GLuint color = 6;
inline constexpr GLuint tiles = 7;
// Skinned models: one per vertex.
inline constexpr GLuint uv = 2;
inline constexpr GLuint vertex_color = 3;
inline constexpr GLuint bones = 4;
inline constexpr GLuint weights = 5;
}  // namespace attribute

// The uniform block of bone matrices the skinned stages read.
inline constexpr GLuint bones_binding = 0;

namespace shader {
extern const char* const shape_vertex;
extern const char* const skinned_vertex;
extern const char* const lit_fragment;
extern const char* const shape_depth_vertex;
extern const char* const skinned_depth_vertex;
extern const char* const depth_fragment;
extern const char* const flat_vertex;
extern const char* const flat_fragment;
extern const char* const sky_vertex;
extern const char* const sky_fragment;
}  // namespace shader

}  // namespace hg::app::desktop
