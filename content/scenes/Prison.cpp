/*
 * Describes the two prisons as data and turns either description into scene objects. A Layout
 * lists floors, walls, rows of bars and furniture in world coordinates; build_layout walks it and
 * makes the colliders and meshes under one "Prison" object. Walls and bars share solid_spans,
 * which cuts a line at its openings, so a doorway is simply a range left out. The room lists come
 * from the same layouts, so names and centres follow the floors that are drawn. Rooms and walls
 * are separate entries, and moving one does not move the other.
 */
#include "content/scenes/Prison.h"

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace hg::content {

namespace {

constexpr float wall_height = 3.0f;
constexpr float wall_thickness = 0.3f;
constexpr float door_height = 2.4f;
constexpr float bar_spacing = 0.25f;
constexpr float bar_width = 0.06f;
// Twice a bar's width and wider than the 0.08 rails, so the collider encloses everything drawn on
// it.
constexpr float bar_collider_thickness = 0.12f;
// The floor slab reaches a little past the outer walls so their bases stand on it.
constexpr float slab_margin = 1.0f;
// The slab is centred half its thickness below zero, which puts its top at y = 0, the height
// furniture and walls stand on.
constexpr float slab_thickness = 0.5f;
// Bullets stop at walls of this tag.
const std::string wall_tag = "EnvWalls";

const glm::vec4 wall_color{0.78f, 0.74f, 0.66f, 1.0f};
const glm::vec4 lintel_color{0.62f, 0.58f, 0.52f, 1.0f};
const glm::vec4 steel_color{0.25f, 0.27f, 0.30f, 1.0f};
const glm::vec4 concrete{0.52f, 0.53f, 0.55f, 1.0f};
const glm::vec4 cell_floor{0.45f, 0.47f, 0.50f, 1.0f};
const glm::vec4 corridor_floor{0.66f, 0.64f, 0.60f, 1.0f};
const glm::vec4 hall_floor{0.60f, 0.52f, 0.42f, 1.0f};
const glm::vec4 office_floor{0.42f, 0.48f, 0.56f, 1.0f};
const glm::vec4 bed_color{0.35f, 0.40f, 0.32f, 1.0f};
const glm::vec4 porcelain{0.90f, 0.90f, 0.88f, 1.0f};
const glm::vec4 wood{0.55f, 0.38f, 0.22f, 1.0f};
const glm::vec4 locker_color{0.30f, 0.42f, 0.55f, 1.0f};
const glm::vec4 console_color{0.18f, 0.20f, 0.24f, 1.0f};
const glm::vec4 crate_color{0.62f, 0.50f, 0.30f, 1.0f};

// A range on one axis in world coordinates, with `from` not above `to`; lengths are taken as `to -
// from` without a check.
struct Span {
    float from;
    float to;
};

// A straight wall or row of bars along x (at z = `at`) or along z (at x = `at`), with openings
// given on the same axis as its extent.
struct Line {
    bool along_x;
    float at;
    Span extent;
    // They may come in any order, but have to lie within `extent`: one that starts beyond the end
    // would make solid_spans return a stretch past the line's own end.
    std::vector<Span> openings;
};

// Gives a floor its colour and a place its name and centre. It raises no walls: those are listed
// as Lines, so a changed room edge needs the matching wall, bars and doors changed too.
struct Room {
    const char* name;
    Span x;
    Span z;
    glm::vec4 floor;
};

// A solid piece standing on the floor at (x, z).
struct Piece {
    const char* name;
    float x;
    float z;
    // The height also places the piece: its centre goes to half of `size.y`, so it rests on the
    // floor whatever its size.
    glm::vec3 size;
    glm::vec4 color;
};

struct Layout {
    // The ground the rooms stand on, inside the outer walls.
    Span x;
    Span z;
    std::vector<Room> rooms;
    std::vector<Line> walls;
    std::vector<Line> bars;
    std::vector<Piece> furniture;
};

// `run` is a world coordinate on the line's axis, not a distance from its beginning. For bars
// along z at x = -14, a run of 2 gives (-14, height, 2); for a line along x at z = 27, a run of -8
// gives (-8, height, 27).
glm::vec3 along(const Line& line, float run, float height) {
    return line.along_x ? glm::vec3{run, height, line.at} : glm::vec3{line.at, height, run};
}

// The counterpart of along(): length goes on the line's axis and thickness across it. Both must
// agree on the axis, or boxes would stand crosswise to their line.
glm::vec3 box_size(const Line& line, float length, float height, float thickness) {
    return line.along_x ? glm::vec3{length, height, thickness} : glm::vec3{thickness, height, length};
}

// The solid stretches of a line between its openings.
std::vector<Span> solid_spans(const Line& line) {
    // Sorts a copy, so the line keeps its own order. `start` is the end of what has been handled
    // so far. The block wall from -20 to 20 with doors at -11 to -9, -2 to 2 and 9 to 11 gives -20
    // to -11, -9 to -2, 2 to 9 and 11 to 20.
    std::vector<Span> openings = line.openings;
    std::sort(openings.begin(), openings.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    std::vector<Span> spans;
    float start = line.extent.from;
    for (const Span& opening : openings) {
        if (opening.from > start) spans.push_back({start, opening.from});
        // Taking the larger value keeps a short opening inside a longer one from moving `start`
        // back and walling up part of the doorway. An opening that touches an end of the line
        // leaves no empty stretch there.
        start = std::max(start, opening.to);
    }
    if (line.extent.to > start) spans.push_back({start, line.extent.to});
    return spans;
}

engine::MeshRenderer& look(engine::SceneObject& object, const glm::vec3& size, const glm::vec4& color) {
    auto& renderer = object.add_component<engine::MeshRenderer>();
    renderer.size = size;
    renderer.color = color;
    return renderer;
}

// Whatever stands up from the floor and could hide the inmate from the camera fades then.
engine::MeshRenderer& standing_look(engine::SceneObject& object, const glm::vec3& size,
                                    const glm::vec4& color) {
    auto& renderer = look(object, size, color);
    renderer.fades_in_the_way = true;
    return renderer;
}

engine::SceneObject& solid(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                           const glm::vec3& center, const glm::vec3& size, const glm::vec4& color) {
    auto& object = engine.create_object(name, &parent);
    object.transform().set_position(center);
    object.add_component<engine::BoxCollider>().size = size;
    standing_look(object, size, color);
    return object;
}

void add_floor(engine::Engine& engine, engine::SceneObject& prison, const Layout& layout) {
    auto& slab = engine.create_object("FloorSlab", &prison);
    // One collider carries the whole prison. The office ground runs from z = -32 to 40, so its
    // slab is centred at z = 4 and measures 74 m with a margin at each end.
    slab.transform().set_position(
        {(layout.x.from + layout.x.to) / 2.0f, -slab_thickness / 2.0f, (layout.z.from + layout.z.to) / 2.0f});
    slab.add_component<engine::BoxCollider>().size = {layout.x.to - layout.x.from + 2.0f * slab_margin,
                                                      slab_thickness,
                                                      layout.z.to - layout.z.from + 2.0f * slab_margin};
    for (const Room& room : layout.rooms) {
        // Floors only draw and the slab only collides. Ground that no room covers, such as the
        // strips beside the gatehouse, can therefore be stood on but shows no floor.
        auto& tiles = engine.create_object(std::string{room.name} + " floor", &prison);
        tiles.transform().set_position(
            {(room.x.from + room.x.to) / 2.0f, 0.0f, (room.z.from + room.z.to) / 2.0f});
        auto& plane = look(tiles, {room.x.to - room.x.from, 1.0f, room.z.to - room.z.from}, room.floor);
        plane.shape = engine::MeshRenderer::Shape::Plane;
        plane.tiles = 1.0f;
        plane.casts_shadow = false;
    }
}

void add_wall(engine::Engine& engine, engine::SceneObject& prison, const Line& line) {
    // Each stretch becomes its own object, so one wall can fade while the next stays solid to the
    // eye.
    for (const Span& span : solid_spans(line)) {
        const float length = span.to - span.from;
        auto& wall =
            solid(engine, prison, "Wall", along(line, (span.from + span.to) / 2.0f, wall_height / 2.0f),
                  box_size(line, length, wall_height, wall_thickness), wall_color);
        // Furniture comes from the same solid() but does not get this tag; neither do the lintels.
        wall.set_tag(wall_tag);
    }
    // Lintels only draw: nobody walks that high.
    const float lintel_height = wall_height - door_height;
    // A lintel fills the 0.6 m between the door height of 2.4 and the wall top of 3, centred at
    // 2.7. It has no collider, so it stops nothing that passes above the doorway.
    for (const Span& opening : line.openings) {
        auto& lintel = engine.create_object("Lintel", &prison);
        lintel.transform().set_position(
            along(line, (opening.from + opening.to) / 2.0f, door_height + lintel_height / 2.0f));
        standing_look(lintel, box_size(line, opening.to - opening.from, lintel_height, wall_thickness),
                      lintel_color);
    }
}

// One thin collider per stretch, with the bars drawn on it one by one.
void add_bars(engine::Engine& engine, engine::SceneObject& prison, const Line& line) {
    for (const Span& span : solid_spans(line)) {
        auto& row = engine.create_object("CellBars", &prison);
        row.set_tag(wall_tag);
        row.transform().set_position(along(line, (span.from + span.to) / 2.0f, wall_height / 2.0f));
        row.add_component<engine::BoxCollider>().size =
            box_size(line, span.to - span.from, wall_height, bar_collider_thickness);
        // The count is rounded down and the loop includes it, so both ends of an even stretch get
        // a bar: 1.5 m gives 6 steps and 7 bars. A stretch that is no multiple of the spacing ends
        // with a gap narrower than one step.
        const auto count = static_cast<int>((span.to - span.from) / bar_spacing);
        for (int i = 0; i <= count; ++i) {
            auto& bar = engine.create_object("Bar", &prison);
            bar.transform().set_position(
                along(line, span.from + static_cast<float>(i) * bar_spacing, wall_height / 2.0f));
            // Bars and rails use the plain look, so they are not marked to fade before the camera.
            look(bar, {bar_width, wall_height, bar_width}, steel_color);
        }
        // A rail near the floor and one near the top, each as long as its stretch, so doorways in
        // the bars stay open; rows of bars get no lintels.
        for (float height : {0.1f, wall_height - 0.1f}) {
            auto& rail = engine.create_object("BarRail", &prison);
            rail.transform().set_position(along(line, (span.from + span.to) / 2.0f, height));
            look(rail, box_size(line, span.to - span.from, 0.08f, 0.08f), steel_color);
        }
    }
}

void build_layout(engine::Engine& engine, const Layout& layout, const char* name) {
    // The parent stays at the origin, so the layout's coordinates are the scene's coordinates, on
    // which the lessons' fixed spots also rely.
    auto& prison = engine.create_object(name);
    add_floor(engine, prison, layout);
    for (const Line& wall : layout.walls) add_wall(engine, prison, wall);
    for (const Line& bars : layout.bars) add_bars(engine, prison, bars);
    for (const Piece& piece : layout.furniture)
        solid(engine, prison, piece.name, {piece.x, piece.size.y / 2.0f, piece.z}, piece.size, piece.color);
}

// Reads the layout's x and z, so these have to be set before the call. The four walls have no
// openings, which suits a plain rectangle; the office layout lists its own because its northern
// end narrows to the gatehouse.
std::vector<Line> outer_walls(const Layout& layout) {
    return {{true, layout.z.from, layout.x, {}},
            {true, layout.z.to, layout.x, {}},
            {false, layout.x.from, layout.z, {}},
            {false, layout.x.to, layout.z, {}}};
}

// A cell of the riot block: a bunk against the outer wall and a toilet in the far corner.
void add_cell_furniture(std::vector<Piece>& furniture, float wall_x, float middle_z) {
    // Points from the outer wall into the cell, so one function serves both sides: at x = -20 the
    // bunk is centred at -19.25, at x = 20 at 19.25.
    const float inward = wall_x < 0.0f ? 1.0f : -1.0f;
    furniture.push_back({"Bunk", wall_x + inward * 0.75f, middle_z - 1.2f, {0.9f, 0.6f, 2.0f}, bed_color});
    furniture.push_back({"Toilet", wall_x + inward * 0.5f, middle_z + 1.8f, {0.5f, 0.45f, 0.5f}, porcelain});
}

// Each cell reaches 2.5 m either way, so the four fill z from -10 to 10 without gaps: -10 to -5,
// -5 to 0, and so on.
constexpr float riot_cell_middles[] = {-7.5f, -2.5f, 2.5f, 7.5f};

Layout riot_layout() {
    Layout layout{.x = {-20.0f, 20.0f}, .z = {-20.0f, 20.0f}};
    layout.rooms = {{"yard", {-20.0f, 20.0f}, {-20.0f, -10.0f}, concrete},
                    {"corridor", {-6.0f, 6.0f}, {-10.0f, 10.0f}, corridor_floor},
                    {"west block", {-14.0f, -6.0f}, {-10.0f, 10.0f}, corridor_floor},
                    {"east block", {6.0f, 14.0f}, {-10.0f, 10.0f}, corridor_floor},
                    {"mess hall", {-20.0f, 0.0f}, {10.0f, 20.0f}, hall_floor},
                    {"guard room", {0.0f, 20.0f}, {10.0f, 20.0f}, office_floor}};
    const char* west_cells[] = {"cell W1", "cell W2", "cell W3", "cell W4"};
    const char* east_cells[] = {"cell E1", "cell E2", "cell E3", "cell E4"};
    std::vector<Span> cell_doors;
    // The index ties together the names and the middles, and each step adds a west and an east
    // cell with one shared door range. A further cell needs an entry in all three arrays, a new
    // loop bound and another divider.
    for (int i = 0; i < 4; ++i) {
        const float middle = riot_cell_middles[i];
        layout.rooms.push_back({west_cells[i], {-20.0f, -14.0f}, {middle - 2.5f, middle + 2.5f}, cell_floor});
        layout.rooms.push_back({east_cells[i], {14.0f, 20.0f}, {middle - 2.5f, middle + 2.5f}, cell_floor});
        cell_doors.push_back({middle - 1.0f, middle + 1.0f});
        add_cell_furniture(layout.furniture, -20.0f, middle);
        add_cell_furniture(layout.furniture, 20.0f, middle);
    }
    // Used for both the front and the back wall of the block, so the doors face each other. Their
    // middles at x = -10, 0 and 10 are the middles of the west block, the corridor and the east
    // block.
    const std::vector<Span> block_doors{{-11.0f, -9.0f}, {-2.0f, 2.0f}, {9.0f, 11.0f}};
    layout.walls = outer_walls(layout);
    layout.walls.insert(layout.walls.end(), {{true, -10.0f, {-20.0f, 20.0f}, block_doors},
                                             {true, 10.0f, {-20.0f, 20.0f}, block_doors},
                                             {false, -6.0f, {-10.0f, 10.0f}, {{-1.5f, 1.5f}}},
                                             {false, 6.0f, {-10.0f, 10.0f}, {{-1.5f, 1.5f}}},
                                             {false, 0.0f, {10.0f, 20.0f}, {{14.0f, 16.0f}}}});
    // These are the edges where neighbouring cells meet, so they have to follow the cell middles
    // if those change.
    for (float divider : {-5.0f, 0.0f, 5.0f}) {
        layout.walls.push_back({true, divider, {-20.0f, -14.0f}, {}});
        layout.walls.push_back({true, divider, {14.0f, 20.0f}, {}});
    }
    // The bars are the cells' fronts. Both rows take the same doors, 2 m wide around each cell's
    // middle, for example -8.5 to -6.5 for the first.
    layout.bars = {{false, -14.0f, {-10.0f, 10.0f}, cell_doors}, {false, 14.0f, {-10.0f, 10.0f}, cell_doors}};
    const glm::vec3 table{3.0f, 0.75f, 1.2f};
    const glm::vec3 bench{3.0f, 0.45f, 0.5f};
    layout.furniture.insert(layout.furniture.end(),
                            {{"YardBench", -14.0f, -18.5f, bench, wood},
                             {"YardBench", 14.0f, -18.5f, bench, wood},
                             {"Crate", -18.0f, -12.0f, {1.2f, 1.2f, 1.2f}, crate_color},
                             {"Crate", 18.0f, -12.0f, {1.2f, 1.2f, 1.2f}, crate_color},
                             {"MessTable", -15.0f, 12.5f, table, wood},
                             {"MessTable", -15.0f, 17.5f, table, wood},
                             {"MessTable", -5.0f, 12.5f, table, wood},
                             {"MessTable", -5.0f, 17.5f, table, wood},
                             {"GuardDesk", 5.0f, 12.5f, {2.0f, 0.8f, 1.0f}, wood},
                             {"Lockers", 15.0f, 19.4f, {6.0f, 2.0f, 0.6f}, locker_color},
                             {"Monitors", 19.4f, 13.0f, {0.6f, 1.2f, 3.0f}, console_color}});
    return layout;
}

// A cell of the office cell block: a bunk along the back wall and a toilet in the corner.
void add_block_cell_furniture(std::vector<Piece>& furniture, float middle_x) {
    // The bunk is 0.9 deep, so it covers z from -31.7 to -30.8 and just clears the back wall's
    // face at -31.85. For the first cell, with its middle at -17, the bunk is centred at x = -18.2
    // and the toilet at -14.8.
    furniture.push_back({"Bunk", middle_x - 1.2f, -31.25f, {2.0f, 0.6f, 0.9f}, bed_color});
    furniture.push_back({"Toilet", middle_x + 2.2f, -31.5f, {0.5f, 0.45f, 0.5f}, porcelain});
}

// Cells here are 6 m wide, 3 m to each side, and together fill the aisle's length from x = -20 to
// 10; the control room begins where they end.
constexpr float block_cell_middles[] = {-17.0f, -11.0f, -5.0f, 1.0f, 7.0f};

// The offices in the middle, the cell block south of them, the yard north of them and the
// gatehouse beyond the yard. Every door a level closes is 2 m wide, so one level door fills it.
Layout office_layout() {
    Layout layout{.x = {-20.0f, 20.0f}, .z = {-32.0f, 40.0f}};
    layout.rooms = {{"cell 1", {-20.0f, -14.0f}, {-20.0f, -14.0f}, cell_floor},
                    {"cell 2", {-14.0f, -8.0f}, {-20.0f, -14.0f}, cell_floor},
                    {"cell corridor", {-20.0f, -8.0f}, {-14.0f, -10.0f}, corridor_floor},
                    {"office A", {-20.0f, -8.0f}, {-10.0f, -2.0f}, office_floor},
                    {"office B", {-20.0f, -8.0f}, {-2.0f, 6.0f}, office_floor},
                    {"records", {-20.0f, -8.0f}, {6.0f, 20.0f}, hall_floor},
                    {"west hall", {-8.0f, 0.0f}, {-20.0f, 20.0f}, corridor_floor},
                    {"east hall", {0.0f, 8.0f}, {-20.0f, 20.0f}, corridor_floor},
                    {"computer room", {8.0f, 20.0f}, {-20.0f, -8.0f}, office_floor},
                    {"break room", {8.0f, 20.0f}, {-8.0f, 6.0f}, hall_floor},
                    {"lobby", {8.0f, 20.0f}, {6.0f, 20.0f}, concrete},
                    {"cell aisle", {-20.0f, 10.0f}, {-26.0f, -20.0f}, corridor_floor},
                    {"control room", {10.0f, 20.0f}, {-32.0f, -20.0f}, office_floor},
                    {"south yard", {-20.0f, 20.0f}, {20.0f, 27.0f}, concrete},
                    {"north yard", {-20.0f, 20.0f}, {27.0f, 34.0f}, concrete},
                    {"gatehouse", {-4.0f, 4.0f}, {34.0f, 40.0f}, corridor_floor}};
    const char* block_cells[] = {"cell A1", "cell A2", "cell A3", "cell A4", "cell A5"};
    std::vector<Span> block_cell_doors;
    // The names and middles run in step, five of each. The door ranges gathered here become the
    // openings in the bars along z = -26, so each door sits in the middle of its cell.
    for (int i = 0; i < 5; ++i) {
        const float middle = block_cell_middles[i];
        layout.rooms.push_back(
            {block_cells[i], {middle - 3.0f, middle + 3.0f}, {-32.0f, -26.0f}, cell_floor});
        block_cell_doors.push_back({middle - 1.0f, middle + 1.0f});
        add_block_cell_furniture(layout.furniture, middle);
    }
    // An opening has to fall within the rooms on both sides. In the wall at x = -8 the four doors
    // lead to the cell corridor, office A, office B and the records in turn: the one at z = 1 to 3
    // lies inside office B, which runs from -2 to 6.
    layout.walls = {
        {true, -32.0f, {-20.0f, 20.0f}, {}},
        {false, -20.0f, {-32.0f, 34.0f}, {}},
        {false, 20.0f, {-32.0f, 34.0f}, {}},
        {true, 34.0f, {-20.0f, 20.0f}, {{-1.0f, 1.0f}}},
        {false, -4.0f, {34.0f, 40.0f}, {}},
        {false, 4.0f, {34.0f, 40.0f}, {}},
        {true, 40.0f, {-4.0f, 4.0f}, {{-1.5f, 1.5f}}},
        {true, -20.0f, {-20.0f, 20.0f}, {{-5.0f, -3.0f}}},
        {true, 20.0f, {-20.0f, 20.0f}, {{15.0f, 17.0f}}},
        {false, -8.0f, {-20.0f, 20.0f}, {{-13.0f, -11.0f}, {-7.0f, -5.0f}, {1.0f, 3.0f}, {12.0f, 14.0f}}},
        {false, -14.0f, {-20.0f, -14.0f}, {}},
        {true, -10.0f, {-20.0f, -8.0f}, {}},
        {true, -2.0f, {-20.0f, -8.0f}, {}},
        {true, 6.0f, {-20.0f, -8.0f}, {}},
        {false, 0.0f, {-20.0f, 20.0f}, {{-1.0f, 1.0f}}},
        {false, 8.0f, {-20.0f, 20.0f}, {{-12.0f, -10.0f}, {-1.0f, 1.0f}, {8.0f, 10.0f}}},
        {true, -8.0f, {8.0f, 20.0f}, {}},
        {true, 6.0f, {8.0f, 20.0f}, {}},
        {false, 10.0f, {-32.0f, -20.0f}, {{-24.0f, -22.0f}}}};
    // The four inner edges of the five cells; the outer two are the prison's west wall and the
    // control room's wall.
    for (float divider : {-14.0f, -8.0f, -2.0f, 4.0f})
        layout.walls.push_back({false, divider, {-32.0f, -26.0f}, {}});
    // Three rows: the fronts of cells 1 and 2, the fronts of the cell block, and the fence that
    // parts the south yard from the north, with a 2 m gate at x = -9 to -7.
    layout.bars = {{true, -14.0f, {-20.0f, -8.0f}, {{-18.0f, -16.0f}, {-12.0f, -10.0f}}},
                   {true, -26.0f, {-20.0f, 10.0f}, block_cell_doors},
                   {true, 27.0f, {-20.0f, 20.0f}, {{-9.0f, -7.0f}}}};
    const glm::vec3 desk{1.6f, 0.8f, 0.8f};
    const glm::vec3 shelf{4.0f, 2.2f, 0.6f};
    const glm::vec3 table{1.4f, 0.75f, 1.4f};
    const glm::vec3 bench{3.0f, 0.45f, 0.5f};
    const glm::vec3 crate{1.2f, 1.2f, 1.2f};
    // The last piece, the exit gate, is 3 m wide and as tall as the walls, so it fills the opening
    // at z = 40. Pieces against a wall are placed to clear its 0.15 m half thickness.
    layout.furniture.insert(layout.furniture.end(),
                            {{"Bunk", -19.25f, -18.5f, {0.9f, 0.6f, 2.0f}, bed_color},
                             {"Bunk", -8.75f, -18.5f, {0.9f, 0.6f, 2.0f}, bed_color},
                             {"Desk", -17.5f, -8.5f, desk, wood},
                             {"Desk", -17.5f, -3.5f, desk, wood},
                             {"FilingCabinet", -19.5f, -6.0f, {0.6f, 1.3f, 0.8f}, locker_color},
                             {"Desk", -17.5f, 4.5f, desk, wood},
                             {"Desk", -10.5f, -0.5f, desk, wood},
                             {"Shelf", -17.0f, 9.0f, shelf, wood},
                             {"Shelf", -17.0f, 17.0f, shelf, wood},
                             {"Shelf", -11.0f, 19.4f, shelf, wood},
                             {"Console", 19.4f, -14.0f, {0.6f, 1.1f, 6.0f}, console_color},
                             {"Console", 14.0f, -19.4f, {6.0f, 1.1f, 0.6f}, console_color},
                             {"ServerRack", 9.0f, -19.0f, {0.8f, 2.2f, 1.0f}, console_color},
                             {"BreakTable", 11.5f, -5.0f, table, wood},
                             {"BreakTable", 17.0f, 3.0f, table, wood},
                             {"VendingMachine", 19.4f, -4.0f, {0.6f, 2.0f, 1.0f}, locker_color},
                             {"Reception", 12.0f, 17.5f, {4.0f, 1.1f, 0.8f}, wood},
                             {"LobbyBench", 19.2f, 9.0f, {0.6f, 0.45f, 3.0f}, wood},
                             {"Monitors", 19.4f, -26.0f, {0.6f, 1.2f, 5.0f}, console_color},
                             {"Console", 15.0f, -28.0f, {3.0f, 1.1f, 0.8f}, console_color},
                             {"Lockers", 15.0f, -31.4f, {5.0f, 2.0f, 0.6f}, locker_color},
                             {"YardBench", -14.0f, 20.8f, bench, wood},
                             {"YardBench", 6.0f, 20.8f, bench, wood},
                             {"Crate", -18.5f, 25.5f, crate, crate_color},
                             {"Crate", 18.5f, 25.5f, crate, crate_color},
                             {"Crate", 18.5f, 24.2f, crate, crate_color},
                             {"WatchTower", 15.0f, 31.0f, {2.5f, 4.0f, 2.5f}, steel_color},
                             {"YardBench", -14.0f, 33.2f, bench, wood},
                             {"GuardBooth", 2.9f, 38.0f, {1.2f, 1.1f, 2.0f}, wood},
                             {"ExitGate", 0.0f, 40.0f, {3.0f, wall_height, 0.4f}, steel_color}});
    return layout;
}

// Keeps the order of `layout.rooms` and gives each centre at floor height. The names are string
// literals, so they remain valid after the temporary layout is gone.
std::vector<PrisonRoom> rooms_of(const Layout& layout) {
    std::vector<PrisonRoom> rooms;
    for (const Room& room : layout.rooms)
        rooms.push_back(
            {room.name, {(room.x.from + room.x.to) / 2.0f, 0.0f, (room.z.from + room.z.to) / 2.0f}});
    return rooms;
}

}  // namespace

void build_riot_prison(engine::Engine& engine) { build_layout(engine, riot_layout(), "Prison"); }

void build_office_prison(engine::Engine& engine) { build_layout(engine, office_layout(), "Prison"); }

const std::vector<PrisonRoom>& riot_prison_rooms() {
    // Worked out on the first call and kept, so callers may hold the reference. It needs no engine
    // and can be asked for before the prison is built.
    static const std::vector<PrisonRoom> rooms = rooms_of(riot_layout());
    return rooms;
}

const std::vector<PrisonRoom>& office_prison_rooms() {
    static const std::vector<PrisonRoom> rooms = rooms_of(office_layout());
    return rooms;
}

}  // namespace hg::content
