#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Engine.h"

// The two prison layouts the gameplay scenes stand on: floors, walls with door openings, cell
// bars and furniture, all static colliders, so the navigation bake of the scene covers them.
// Both fill the square from -20 to 20 m in x and z with the floor at y = 0.
namespace hg::content {

// A room, cell or corridor of a layout and a spot on its floor that nothing stands on.
struct PrisonRoom {
    std::string name;
    glm::vec3 spot;
};

// The cell block of the riot levels: a yard, two cell rows along an aisle each, the central
// corridor, the mess hall and the guard room.
void build_riot_prison(engine::Engine& engine);
// The offices of the escape and survival levels: two holding cells, offices and a records room
// west of the central wall, the computer room, the break room and the exit lobby east of it.
// The one opening of the central wall is at the origin, where the escape levels' locked door goes.
void build_office_prison(engine::Engine& engine);

const std::vector<PrisonRoom>& riot_prison_rooms();
const std::vector<PrisonRoom>& office_prison_rooms();

// Where the inmate stands when the scene loads; the spawner then moves him to the level's start.
inline constexpr glm::vec3 riot_prison_start{0.0f, 0.0f, -16.0f};
inline constexpr glm::vec3 office_prison_start{-17.0f, 0.0f, -17.0f};

}  // namespace hg::content
