/*
 * Answers questions about the loaded level by looking its objects up afresh on each call, by tag,
 * name or component, and keeps nothing between calls but the engine reference. Box volumes are
 * flattened by floor_under into FloorPatch rectangles, and the patch methods then work in the
 * rectangle's own axes, so a turned box costs no more than a straight one. The shared flag
 * Constants::ComputerRoomReached takes the computer room out of both objectives() and
 * computer_room() once it is set.
 */
#include "app/EscapeView.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text3D.h"
#include "player/DoneLaserBlinking.h"

namespace hg::app {

namespace {

// Digit runs longer than this are dropped whole by numbers_in, not cut down to size.
constexpr std::size_t longest_code = 4;

// The tags the level's objects carry, as the escape reactions know them.
constexpr const char* hint_tag = "Hint";
constexpr const char* initial_point_tag = "initialCheckPoint";
constexpr const char* computer_room_tag = "ComputerRoom";
constexpr const char* locked_door_tag = "LockedDoor";
constexpr const char* blocked_door_tag = "BlockedDoor";
constexpr const char* fence_tag = "LaserFence";
constexpr const char* cone_tag = "CCTVLight";
constexpr const char* item_tags[] = {"Key", "TimeBomb", "GasCylinder", "LaserCard"};

// The zero fourth component makes this a direction, so the object's position plays no part.
// Normalising takes the scale out again. An axis that stands upright has no length on the floor
// and gives zero, because normalising it would divide by almost nothing.
glm::vec2 turned(const glm::mat4& pose, const glm::vec3& axis) {
    const glm::vec2 flat = on_floor(glm::vec3{pose * glm::vec4{axis, 0.0f}});
    return glm::length(flat) > 1e-4f ? glm::normalize(flat) : glm::vec2{0.0f};
}

// Numbers stay text, so a code such as "0417" keeps its leading zero. "Room 12, code 4071" gives
// "12" and "4071", while "12345" gives nothing. The space added to the text ends a run that
// reaches its last character.
std::vector<std::string> numbers_in(const std::string& text) {
    std::vector<std::string> numbers;
    std::string run;
    for (char c : text + ' ') {
        // The cast matters: isdigit is undefined for the negative values a plain char may hold.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            run += c;
            continue;
        }
        if (!run.empty() && run.size() <= longest_code) numbers.push_back(run);
        run.clear();
    }
    return numbers;
}

// The floor under a box volume, as its object stands, scaled, turned and all.
FloorPatch floor_under(const engine::SceneObject& holder, const engine::BoxCollider& volume) {
    const glm::mat4 pose = holder.transform().world_matrix();
    // The length of each transformed unit axis is the object's scale along it. A box of size 2 on
    // an object scaled by 3 gets a half size of 2 * 3 * 0.5 = 3.
    const glm::vec3 x = pose * glm::vec4{1.0f, 0.0f, 0.0f, 0.0f};
    const glm::vec3 z = pose * glm::vec4{0.0f, 0.0f, 1.0f, 0.0f};
    return {.centre = on_floor(glm::vec3{pose * glm::vec4{volume.center, 1.0f}}),
            .across = turned(pose, {1.0f, 0.0f, 0.0f}),
            .along = turned(pose, {0.0f, 0.0f, 1.0f}),
            .half = glm::vec2{volume.size.x * glm::length(x), volume.size.z * glm::length(z)} * 0.5f};
}

}  // namespace

// Height is dropped and world z becomes the y of the result, which is why half.y elsewhere goes
// with the along axis.
glm::vec2 on_floor(const glm::vec3& point) { return {point.x, point.z}; }

// Projects the offset onto each axis and compares it with that half size. The edge counts as
// inside: with half.x 2 and margin 0.5, an offset of 2.5 along across still passes.
bool FloorPatch::contains(glm::vec2 point, float margin) const {
    const glm::vec2 offset = point - centre;
    return std::abs(glm::dot(offset, across)) <= half.x + margin &&
           std::abs(glm::dot(offset, along)) <= half.y + margin;
}

// The walk in the patch's own frame, clipped against each pair of its sides in turn.
bool FloorPatch::crossed_by(glm::vec2 a, glm::vec2 b, float margin) const {
    // Points on the walk are from + t * run, with t 0 at a and 1 at b. For a patch at the origin
    // with half sizes 1 and no margin, a walk from (-3, 0) to (3, 0) is inside in x for t from 1/3
    // to 2/3. It does not move in z and lies within those sides, so it crosses.
    const glm::vec2 from{glm::dot(a - centre, across), glm::dot(a - centre, along)};
    const glm::vec2 run = glm::vec2{glm::dot(b - centre, across), glm::dot(b - centre, along)} - from;
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        const float limit = half[axis] + margin;
        // A walk parallel to this pair of sides has no crossing times and would divide by zero. It
        // is either between them all the way or never.
        if (std::abs(run[axis]) < 1e-6f) {
            if (std::abs(from[axis]) > limit) return false;
            continue;
        }
        float t0 = (-limit - from[axis]) / run[axis];
        float t1 = (limit - from[axis]) / run[axis];
        // A walk in the negative direction meets the far side first, so the times are put in
        // order.
        if (t0 > t1) std::swap(t0, t1);
        // From enter to leave is the part of the walk inside the sides tried so far. Starting from
        // 0 and 1 keeps out a patch that lies beyond either end, and touching a corner still
        // counts.
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// The corners are not in order round the edge: the second and third lie diagonally opposite each
// other.
std::array<glm::vec2, 4> FloorPatch::corners(float margin) const {
    const glm::vec2 x = across * (half.x + margin);
    const glm::vec2 z = along * (half.y + margin);
    return {centre + x + z, centre + x - z, centre - x + z, centre - x - z};
}

bool EscapeView::has_escape_point() const {
    return engine_.find_with_tag(Constants::BRASK_TAG_ESCAPE_CHECKPOINT) != nullptr;
}

// The result is a unit vector with y 0. An arrow that is missing, inactive through itself or a
// parent, or pointing straight up or down gives none.
std::optional<glm::vec3> EscapeView::arrow_heading() const {
    engine::SceneObject* arrow = engine_.find("GuidingArrow");
    if (!arrow || !arrow->active_in_hierarchy()) return std::nullopt;
    const glm::vec3 forward = arrow->transform().forward();
    const glm::vec3 flat{forward.x, 0.0f, forward.z};
    if (glm::length(flat) < 1e-4f) return std::nullopt;
    return glm::normalize(flat);
}

std::vector<engine::SceneObject*> EscapeView::tagged(const char* tag) const {
    return engine_.find_all_with_tag(tag);
}

// The computer room is done with once its message has said the way is open.
std::vector<engine::SceneObject*> EscapeView::objectives() const {
    std::vector<engine::SceneObject*> found;
    for (const char* tag : {hint_tag, initial_point_tag, computer_room_tag, locked_door_tag, blocked_door_tag,
                            Constants::BRASK_TAG_ESCAPE_CHECKPOINT.c_str()}) {
        // This compares addresses, not text, which works because the list above holds this very
        // constant.
        if (tag == computer_room_tag && Constants::ComputerRoomReached) continue;
        for (engine::SceneObject* object : tagged(tag)) found.push_back(object);
    }
    return found;
}

// Locked and blocked doors share rank 3 as the remaining case, so any objective with another tag
// would land there too.
int EscapeView::rank_without_arrow(const engine::SceneObject& objective) {
    if (objective.compare_tag(hint_tag)) return 0;
    if (objective.compare_tag(initial_point_tag)) return 1;
    if (objective.compare_tag(computer_room_tag)) return 2;
    if (objective.compare_tag(Constants::BRASK_TAG_ESCAPE_CHECKPOINT)) return 4;
    return 3;
}

// The initial point is also among objectives(), so a caller that joins both lists meets it twice.
std::vector<engine::SceneObject*> EscapeView::items() const {
    std::vector<engine::SceneObject*> found = tagged(initial_point_tag);
    for (const char* tag : item_tags)
        for (engine::SceneObject* object : tagged(tag)) found.push_back(object);
    return found;
}

engine::SceneObject* EscapeView::computer_room() const {
    if (Constants::ComputerRoomReached) return nullptr;
    const auto rooms = tagged(computer_room_tag);
    return rooms.empty() ? nullptr : rooms.front();
}

std::vector<engine::SceneObject*> EscapeView::locked_doors() const { return tagged(locked_door_tag); }

std::vector<engine::SceneObject*> EscapeView::blocked_doors() const { return tagged(blocked_door_tag); }

std::vector<engine::SceneObject*> EscapeView::fences() const { return tagged(fence_tag); }

// A fence without the blinking component, or with it switched off, counts as dark.
bool EscapeView::lit(const engine::SceneObject& fence) {
    const auto* beam = fence.get_component<DoneLaserBlinking>();
    return beam && beam->is_active_and_enabled() && beam->lit();
}

// A cone is where its camera notices the inmate: the floor under its volume.
std::vector<FloorPatch> EscapeView::camera_cones() const {
    std::vector<FloorPatch> cones;
    for (engine::SceneObject* cone : tagged(cone_tag)) {
        const auto* volume = cone->get_component<engine::BoxCollider>();
        // Cones without an enabled box are skipped, so the patches need not match the tagged
        // objects one for one.
        if (volume && volume->is_active_and_enabled()) cones.push_back(floor_under(*cone, *volume));
    }
    return cones;
}

// Lit or dark, the floor a fence's beam spans.
std::optional<FloorPatch> EscapeView::fence_floor(const engine::SceneObject& fence) {
    const auto* volume = fence.get_component<engine::BoxCollider>();
    // Unlike for the cones, a disabled volume still gives its floor.
    if (!volume) return std::nullopt;
    return floor_under(fence, *volume);
}

// Texts on the walls, not the amounts that float over the inmate's head.
std::vector<engine::SceneObject*> EscapeView::wall_texts() const {
    std::vector<engine::SceneObject*> texts;
    // Texts are told apart by their root object, so this leaves out the inmate's own only while
    // the tagged object is itself a root. With no inmate in the level every enabled text is
    // returned.
    const engine::SceneObject* inmate = engine_.find_with_tag(Constants::BRASK_TAG_PLAYER);
    for (engine::Text3D* text : engine_.find_objects_of_type<engine::Text3D>())
        if (text->is_active_and_enabled() && (!inmate || &text->object().root() != inmate))
            texts.push_back(&text->object());
    return texts;
}

std::vector<std::string> EscapeView::codes_in_sight(const glm::vec3& from, float reach) const {
    std::vector<std::string> codes;
    for (const engine::SceneObject* wall : wall_texts()) {
        // Only the distance on the floor decides, with height left out. A number painted on two
        // walls within reach is returned twice.
        if (glm::distance(on_floor(wall->transform().position()), on_floor(from)) > reach) continue;
        for (const std::string& number : numbers_in(wall->get_component<engine::Text3D>()->text))
            codes.push_back(number);
    }
    return codes;
}

}  // namespace hg::app
