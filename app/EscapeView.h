#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace hg::engine {
class Engine;
class SceneObject;
}  // namespace hg::engine

namespace hg::app {

// A rectangle on the floor (x, z): its centre, its two axes and half its size along each.
struct FloorPatch {
    glm::vec2 centre{0.0f};
    glm::vec2 across{1.0f, 0.0f};
    glm::vec2 along{0.0f, 1.0f};
    glm::vec2 half{0.0f};

    bool contains(glm::vec2 point, float margin) const;
    // Whether the straight walk from `a` to `b` passes over the patch grown by `margin`.
    bool crossed_by(glm::vec2 a, glm::vec2 b, float margin) const;
    // The corners of the patch grown by `margin` on every side.
    std::array<glm::vec2, 4> corners(float margin) const;
};

glm::vec2 on_floor(const glm::vec3& point);

// An escape level as its player sees it: the guidance arrow over the inmate's head, the
// objectives and the things lying about, the doors that stand shut, the laser fences and
// whether they are lit, the light cones of the cameras and the codes painted on the walls.
class EscapeView {
public:
    explicit EscapeView(engine::Engine& engine) : engine_(engine) {}

    // Whether the level has a way out to reach, which only escape levels have.
    bool has_escape_point() const;
    // Which way the arrow points, on the floor; none while no arrow leads.
    std::optional<glm::vec3> arrow_heading() const;
    // The places an arrow leads to: hint spots, the first objective point, the computer room,
    // doors that stand shut and the escape point.
    std::vector<engine::SceneObject*> objectives() const;
    // The order a person takes the objectives in without an arrow: lower first.
    static int rank_without_arrow(const engine::SceneObject& objective);
    // What the inmate takes by walking onto it: the first objective point with its item, keys,
    // time bombs, gas cylinders and the laser card.
    std::vector<engine::SceneObject*> items() const;
    // The computer room while it has not yet opened the way; none on a level without one.
    engine::SceneObject* computer_room() const;
    std::vector<engine::SceneObject*> locked_doors() const;
    std::vector<engine::SceneObject*> blocked_doors() const;
    std::vector<engine::SceneObject*> fences() const;
    static bool lit(const engine::SceneObject& fence);
    static std::optional<FloorPatch> fence_floor(const engine::SceneObject& fence);
    std::vector<FloorPatch> camera_cones() const;
    // The numbers of one to four digits on the wall texts within `reach` of `from`.
    std::vector<std::string> codes_in_sight(const glm::vec3& from, float reach) const;
    // The texts on the walls.
    std::vector<engine::SceneObject*> wall_texts() const;

private:
    std::vector<engine::SceneObject*> tagged(const char* tag) const;

    engine::Engine& engine_;
};

}  // namespace hg::app
