#include "app/Autopilot.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "player/Bonus.h"
#include "player/Controller3DExample.h"
#include "player/HealthController.h"
#include "tutorials/HandPointer.h"

namespace hg::app {

namespace {

// Frames between two taps, so each press and release reaches the game before the next.
constexpr int tap_gap_frames = 4;
// A revive video takes a while to answer; pressing again before then would ask for a second one.
constexpr int revive_gap_frames = 120;
constexpr int replan_frames = 10;
// Centre to centre: a fist or a kick reaches a body this far ahead.
constexpr float strike_reach = 1.2f;
// Facing closer than this (the cosine of about 20 degrees) lands a swing.
constexpr float facing_enough = 0.94f;
// A push this short turns the inmate without walking him.
constexpr float turning_push = 0.3f;
constexpr float running_push = 1.0f;
constexpr float walking_push = 0.7f;
constexpr float slow_down_distance = 2.5f;
constexpr float corner_reached = 0.35f;
constexpr float on_drop_distance = 0.6f;
// A drop stood on this long without being picked up is one the inmate cannot take.
constexpr int frames_to_give_up_drop = 60;

glm::vec3 flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

float flat_distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(flat(b - a)); }

float path_length(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

bool is_living_guard(const engine::SceneObject& object) {
    const auto* health = object.get_component<HealthController>();
    return health && health->health > 0.0f;
}

bool on_screen(glm::vec2 point) {
    const glm::vec2 half = engine::Canvas::reference_size * 0.5f;
    return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y;
}

}  // namespace

Autopilot::Autopilot(engine::Engine& engine, AutopilotSettings settings)
    : engine_(engine), settings_(settings) {}

void Autopilot::step() {
    if (frames_to_next_tap_ > 0) --frames_to_next_tap_;
    // A person answers the consent panel and closes an advert once it can be closed.
    if (tap("ConsentDeclineButton") || tap("AdvertCloseButton")) return;
    if (answer_revive_offer()) return;
    if (continue_mission()) return;
    if (follow_a_lesson_hand()) return;
    engine::SceneObject* inmate = engine_.find_with_tag(Constants::BRASK_TAG_PLAYER);
    const auto* controller = inmate ? inmate->get_component<Controller3DExample>() : nullptr;
    if (!settings_.fight || !controller || controller->isDead) {
        release_stick();
        return;
    }
    play(*inmate, *controller);
}

bool Autopilot::tap(const char* button_name) {
    engine::SceneObject* holder = engine_.find(button_name);
    return holder && tap(*holder);
}

// A person's tap: press and release where the button is drawn, if it is on screen and on top.
bool Autopilot::tap(engine::SceneObject& holder) {
    if (frames_to_next_tap_ > 0) return false;
    auto* button = holder.get_component<engine::Button>();
    if (!button || !button->interactable || !button->is_active_and_enabled()) return false;
    const glm::vec2 at = button->center();
    if (!on_screen(at) || engine_.ui().press_target(at) != button) return false;
    engine_.input().press_pointer(at);
    engine_.input().release_pointer();
    frames_to_next_tap_ = tap_gap_frames;
    return true;
}

bool Autopilot::continue_mission() {
    engine::SceneObject* button = engine_.find("MissionContinueButton");
    if (!button || button == continued_.get() || !tap("MissionContinueButton")) return false;
    continued_.reset(button);
    release_stick();
    return true;
}

// A lesson's hand on a control asks for that control, and its lesson may hold the stick until
// it is pressed.
bool Autopilot::follow_a_lesson_hand() {
    for (const HandPointer* hand : engine_.find_objects_of_type<HandPointer>())
        if (engine::SceneObject* control = hand->points_at.get(); control && tap(*control)) {
            release_stick();
            return true;
        }
    return false;
}

bool Autopilot::answer_revive_offer() {
    if (!tap(settings_.take_revive ? "ReviveVideoButton" : "ReviveNoButton")) return false;
    frames_to_next_tap_ = revive_gap_frames;
    release_stick();
    return true;
}

void Autopilot::play(engine::SceneObject& inmate, const Controller3DExample& controller) {
    if (controller.isAttacking) {
        release_stick();
        return;
    }
    const glm::vec3 at = inmate.transform().position();
    const bool goal_gone = !goal_ || !goal_->object || !goal_->object->active_in_hierarchy() ||
                           (goal_->is_guard && !is_living_guard(*goal_->object));
    if (goal_gone || --frames_to_replan_ <= 0) {
        choose_goal(at);
        frames_to_replan_ = replan_frames;
    }
    if (!goal_) {
        release_stick();
        return;
    }
    const glm::vec3 target = goal_->object->transform().position();
    // A guard just across bars or a wall is near but not in reach: the walk to him still turns.
    const bool straight_walk = goal_->corners.size() <= 2;
    if (goal_->is_guard && straight_walk && flat_distance(at, target) <= strike_reach) {
        fight(at, inmate.transform().forward(), target);
        return;
    }
    if (!goal_->is_guard && collected_or_given_up(at)) return;
    walk(at, flat_distance(at, target));
}

void Autopilot::choose_goal(const glm::vec3& from) {
    std::optional<Goal> best;
    float best_length = 0.0f;
    auto consider = [&](std::optional<Goal> candidate) {
        if (!candidate) return;
        const float length = path_length(candidate->corners);
        if (!best || length < best_length) {
            best = std::move(candidate);
            best_length = length;
        }
    };
    for (engine::SceneObject* guard : engine_.find_all_with_tag(Constants::BRASK_TAG_ENEMY))
        if (is_living_guard(*guard)) consider(path_to(*guard, true, from));
    for (Bonus* drop : engine_.find_objects_of_type<Bonus>())
        if (!given_up(drop->object())) consider(path_to(drop->object(), false, from));
    goal_ = std::move(best);
}

// The walk over the navigation mesh; a guard off the mesh is walked at straight on, a drop off it
// is left lying.
std::optional<Autopilot::Goal> Autopilot::path_to(engine::SceneObject& object, bool is_guard,
                                                  const glm::vec3& from) const {
    const glm::vec3 to = object.transform().position();
    auto corners = engine_.navigation().mesh().calculate_path(from, to);
    if (!corners && !is_guard) return std::nullopt;
    Goal goal{.object = &object, .is_guard = is_guard, .corners = corners ? *corners : std::vector{from, to}};
    if (goal.corners.size() < 2) goal.corners.push_back(to);
    return goal;
}

bool Autopilot::given_up(const engine::SceneObject& drop) const {
    for (const auto& left : unreachable_drops_)
        if (left.get() == &drop) return true;
    return false;
}

void Autopilot::fight(const glm::vec3& inmate_at, const glm::vec3& inmate_forward,
                      const glm::vec3& guard_at) {
    const glm::vec3 toward = flat(guard_at - inmate_at);
    if (glm::length(toward) > 1e-4f &&
        glm::dot(glm::normalize(flat(inmate_forward)), glm::normalize(toward)) < facing_enough) {
        push_stick(toward, turning_push);
        return;
    }
    release_stick();
    const bool kick = strikes_ % 2 == 1;
    if (tap(kick ? "KickButton" : "PunchButton") || (kick && tap("PunchButton"))) ++strikes_;
}

void Autopilot::walk(const glm::vec3& from, float distance_left) {
    std::vector<glm::vec3>& corners = goal_->corners;
    while (goal_->next + 1 < corners.size() && flat_distance(from, corners[goal_->next]) < corner_reached)
        ++goal_->next;
    const glm::vec3 toward = flat(corners[goal_->next] - from);
    if (glm::length(toward) < 1e-4f) {
        release_stick();
        return;
    }
    push_stick(toward, distance_left > slow_down_distance ? running_push : walking_push);
}

bool Autopilot::collected_or_given_up(const glm::vec3& from) {
    if (flat_distance(from, goal_->object->transform().position()) > on_drop_distance) {
        frames_on_drop_ = 0;
        return false;
    }
    if (++frames_on_drop_ < frames_to_give_up_drop) return false;
    unreachable_drops_.emplace_back(goal_->object.get());
    goal_.reset();
    frames_on_drop_ = 0;
    release_stick();
    return true;
}

// The controller turns the stick through the camera's orientation, flattened onto the floor;
// this solves for the stick that gives the wanted world direction.
void Autopilot::push_stick(const glm::vec3& world_direction, float length) {
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    if (engine::SceneObject* camera = engine_.find_with_tag("MainCamera")) {
        right = flat(camera->transform().rotation() * right);
        forward = flat(camera->transform().rotation() * forward);
    }
    const float determinant = right.x * forward.z - forward.x * right.z;
    glm::vec2 stick{world_direction.x, world_direction.z};
    if (std::abs(determinant) > 1e-4f)
        stick = {(world_direction.x * forward.z - forward.x * world_direction.z) / determinant,
                 (right.x * world_direction.z - world_direction.x * right.z) / determinant};
    if (glm::length(stick) < 1e-6f) return release_stick();
    stick = glm::normalize(stick) * length;
    engine_.input().set_axis("Horizontal", stick.x);
    engine_.input().set_axis("Vertical", stick.y);
}

void Autopilot::release_stick() {
    engine_.input().set_axis("Horizontal", 0.0f);
    engine_.input().set_axis("Vertical", 0.0f);
}

}  // namespace hg::app
