#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Engine.h"

// The two prison layouts the gameplay scenes stand on: floors, walls with door openings, cell
// bars and furniture, all static colliders, so the navigation bake of the scene covers them.
// The floor is at y = 0; the riot block fills the square from -20 to 20 m in x and z, the office
// prison runs from -20 to 20 m in x and from -32 to 40 m in z.
namespace hg::content {

// A room, cell or corridor of a layout and a spot on its floor that nothing stands on.
struct PrisonRoom {
    std::string name;
    glm::vec3 spot;
};

// The cell block of the riot levels: a yard, two cell rows along an aisle each, the central
// corridor, the mess hall and the guard room.
void build_riot_prison(engine::Engine& engine);
// The prison of the escape and survival levels, one way through from the cells to the gate:
// - the cell block in the south (five cells on an aisle, the guards' control room at its east
//   end) opens at x = -4 into the west hall;
// - the offices in the middle: two holding cells on their corridor, offices A and B and the
//   records room west of the west hall; across the central wall, whose one opening is at the
//   origin, the east hall with the computer room, the break room and the lobby;
// - the lobby opens at x = 16 into the south yard, a row of bars with one gap at x = -8 parts it
//   from the north yard, and the yard's gate at x = 0 leads into the gatehouse, the way out.
// Every opening on that way is 2 m wide, so one door, blockage or fence of a level closes it.
void build_office_prison(engine::Engine& engine);

const std::vector<PrisonRoom>& riot_prison_rooms();
const std::vector<PrisonRoom>& office_prison_rooms();

// Where the inmate stands when the scene loads; the spawner then moves him to the level's start.
inline constexpr glm::vec3 riot_prison_start{0.0f, 0.0f, -16.0f};
inline constexpr glm::vec3 office_prison_start{-17.0f, 0.0f, -17.0f};

}  // namespace hg::content
