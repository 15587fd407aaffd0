#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/SceneObject.h"
#include "engine/ui/Gui.h"

namespace hg {

// A small square map in a corner of the screen, turned as the camera looks: the player in the
// middle with a tick where he faces, and a dot for each living guard. A guard beyond `range`
// sits on the edge in his direction, so the player always knows where to go.
class Radar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> player;
    // Canvas pixels from the top left, y down, as on the reference canvas; on a wider or taller
    // window it keeps its distance to the safe area's top right corner.
    engine::GuiRect area{1120.0f, 90.0f, 140.0f, 140.0f};
    // Metres from the middle to the edge.
    float range = 20.0f;

    void on_gui() override;
    // Where the radar shows in the window as it is now.
    engine::GuiRect placed_area() const;

    // Where a world point shows inside `area`, seen from the player with the camera's heading up.
    glm::vec2 blip_position(const glm::vec3& world_point) const;

private:
    void draw_frame(engine::Gui& gui) const;
    void draw_player(engine::Gui& gui) const;
    void draw_guards(engine::Gui& gui) const;
    void draw_blip(engine::Gui& gui, glm::vec2 at, float size, glm::vec4 color) const;
    // The camera's flat right and forward, which are the radar's right and up.
    std::pair<glm::vec3, glm::vec3> view_axes() const;
    glm::vec2 centre() const;
};

}  // namespace hg
