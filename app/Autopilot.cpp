#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "player/Bonus.h"
#include "player/Controller3DExample.h"
#include "player/HealthController.h"
#include "player/passwordpanel.h"
#include "tutorials/HandPointer.h"

namespace hg::app {

namespace {

// Frames between two taps, so each press and release reaches the game before the next.
constexpr int tap_gap_frames = 4;
constexpr std::int64_t look_every_frames = 3;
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
// Pushing this long without getting this far on is being caught; the step aside lasts this long.
constexpr int frames_to_feel_caught = 45;
constexpr float progress_step = 0.15f;
constexpr int side_step_length_frames = 15;
// A drop stood on this long without being picked up is one the inmate cannot take.
constexpr int frames_to_give_up_drop = 60;

// On an escape level the guards this close, with nothing between, are fought; the others keep
// to their posts while the inmate gets on.
constexpr float engage_distance = 3.5f;
// A walk no longer than this for a guard in reach, or it runs round a wall or bars.
constexpr float straight_enough = 1.4f;
// A drop is worth a detour of this much walking.
constexpr float drop_detour = 6.0f;
// The arrow's heading and a walk's first stretch agree within about 6 degrees.
constexpr float same_way = 0.995f;
// The goal walked to is kept while its walk sets off within about 25 degrees of the heading and
// no other agrees much better.
constexpr float roughly_agrees = 0.9f;
constexpr float sway = 0.08f;
// A corner this close turns the arrow at every step, so it tells nothing new.
constexpr float heading_unsure = 0.6f;
// A walk that passes this close to a door that stands shut goes through it.
constexpr float through_door = 0.9f;
// Where a door's volume tells the inmate about the door: its width, and this far before and behind.
constexpr float door_half_width = 1.0f;
constexpr float door_half_depth = 1.6f;
// Far enough from a planted bomb (its blast reaches 3 m), and the longest a blast may take.
constexpr float clear_of_blast = 4.0f;
constexpr double blast_wait = 7.0;
// The movement stick stops a while after the bomb is planted; running on is no use then.
constexpr double stick_stops_after = 2.4;
// A lit fence is waited for when the walk reaches it this soon.
constexpr float fence_look_ahead = 1.2f;
// How far from its beam a fence is reached: the inmate's body and a step.
constexpr float fence_committed = 0.6f;
// A dark fence is only trusted right after it went dark: its dark spell may be nearly over.
constexpr double dark_trusted = 0.3;
// Walks keep this clear of a camera's cone, and go round it by its corners this far out.
constexpr float cone_margin = 0.45f;
constexpr float cone_detour = 0.9f;
constexpr float reading_reach = 12.0f;
// A bribe refused for want of cash is tried again this much later; a paid guard is waited for
// this long at most.
constexpr double bribe_retry_seconds = 5.0;
constexpr double talk_wait_seconds = 45.0;
// A wall text is walked up to this far before it.
constexpr float reading_step = 1.5f;

glm::vec3 flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

float flat_distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(flat(b - a)); }

float path_length(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// On the floor: how close the walk from `a` to `b` comes to `point`.
float distance_to_walk(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 p = on_floor(point), from = on_floor(a), run = on_floor(b) - from;
    const float squared = glm::dot(run, run);
    const float along = squared > 0.0f ? glm::clamp(glm::dot(p - from, run) / squared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (from + along * run));
}

bool is_living_guard(const engine::SceneObject& object) {
    const auto* health = object.get_component<HealthController>();
    return health && health->health > 0.0f;
}

bool on_screen(glm::vec2 point) {
    const glm::vec2 half = engine::Canvas::reference_size * 0.5f;
    return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y;
}

// Whether `at` lies in the volume before and behind a door, where the inmate is told about it.
bool at_the_door(const engine::SceneObject& door, const glm::vec3& at) {
    const glm::vec3 local = glm::inverse(door.transform().rotation()) * (at - door.transform().position());
    return std::abs(local.x) <= door_half_width && std::abs(local.z) <= door_half_depth;
}

std::string shown_text(engine::SceneObject* holder) {
    auto* label = holder ? holder->get_component<engine::Text>() : nullptr;
    return label ? label->text : std::string{};
}

}  // namespace

Autopilot::Autopilot(engine::Engine& engine, AutopilotSettings settings)
    : engine_(engine), settings_(settings), view_(engine) {}

// The screen is looked over every few frames, as a person glances at it; while a panel or an
// offer holds the eye, the stick stays still in between.
void Autopilot::step() {
    if (frames_to_next_tap_ > 0) --frames_to_next_tap_;
    if (engine_.time().frame_count() % look_every_frames == 0) screen_holds_eye_ = answer_the_screen();
    if (screen_holds_eye_) {
        release_stick();
        return;
    }
    engine::SceneObject* player = inmate();
    if (player != playing_.get()) start_level(player);
    const auto* controller = player ? player->get_component<Controller3DExample>() : nullptr;
    if (!settings_.fight || !controller || controller->isDead) {
        release_stick();
        return;
    }
    play(*player, *controller);
}

// A person answers the consent panel, closes an advert once it can be closed, answers the revive
// offer, continues from the mission screen, presses what a lesson's hand points at, reads a
// message, the keypad and a paid guard's talk, and pays a bribe its hint asks for.
bool Autopilot::answer_the_screen() {
    if (tap("ConsentDeclineButton") || tap("AdvertCloseButton")) return true;
    if (answer_revive_offer() || continue_mission() || follow_a_lesson_hand()) return true;
    if (!settings_.fight) return false;
    return close_message() || use_keypad() || await_the_talk() || ask_for_bribe();
}

engine::SceneObject* Autopilot::inmate() const { return engine_.find_with_tag(Constants::BRASK_TAG_PLAYER); }

void Autopilot::start_level(engine::SceneObject* player) {
    playing_.reset(player);
    goal_.reset();
    unreachable_drops_.clear();
    blast_at_.reset();
    dark_since_.clear();
    was_lit_.clear();
    codes_.clear();
    refused_codes_.clear();
    code_confirmed_ = false;
    code_wanted_ = false;
    walls_read_.clear();
    talk_awaited_since_.reset();
    next_bribe_at_ = 0.0;
}

// A person's tap: press and release where the button is drawn, if it is on screen and on top.
bool Autopilot::tap(const char* button_name) { return tap(engine_.find(button_name)); }

bool Autopilot::tap(engine::SceneObject* holder) {
    if (frames_to_next_tap_ > 0 || !holder) return false;
    auto* button = holder->get_component<engine::Button>();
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
        if (tap(hand->points_at.get())) {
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

// A message panel stops the game until it is closed; it is read and closed.
bool Autopilot::close_message() {
    if (!engine_.find("EquipPanel")) return false;
    tap("EquipOkButton");
    return true;
}

// The keypad shows what has been typed: the code read on a wall goes in digit by digit and is
// confirmed; a code it refuses is not tried again, and without a code left the keypad is closed.
bool Autopilot::use_keypad() {
    engine::SceneObject* pad = engine_.find("PasswordPanel");
    if (!pad) {
        code_confirmed_ = false;
        return false;
    }
    if (frames_to_next_tap_ > 0) return true;
    const std::string typed = shown_text(pad->find_child("KeypadDisplay/PasswordText"));
    const auto untried = std::find_if(codes_.begin(), codes_.end(), [&](const std::string& code) {
        return std::find(refused_codes_.begin(), refused_codes_.end(), code) == refused_codes_.end();
    });
    if (typed == passwordpanel::wrong_code_text) {
        if (code_confirmed_ && untried != codes_.end()) refused_codes_.push_back(*untried);
        code_confirmed_ = false;
        return true;
    }
    if (untried == codes_.end()) {
        code_wanted_ = true;
        tap(pad->find_child("KeypadClose"));
        return true;
    }
    const std::string& code = *untried;
    if (typed == code) {
        code_confirmed_ = tap(pad->find_child("KeypadOk"));
    } else if (code.starts_with(typed)) {
        tap(pad->find_child(std::string(1, code[typed.size()])));
    } else {
        tap(pad->find_child("KeypadBack"));
    }
    return true;
}

// A hint that points at the bribe shows its button; a person pays, and tries again a while later
// when the cash was short.
bool Autopilot::ask_for_bribe() {
    if (engine_.time().real_time() < next_bribe_at_ || !tap("ShoutButton")) return false;
    talk_awaited_since_ = engine_.time().real_time();
    next_bribe_at_ = engine_.time().real_time() + bribe_retry_seconds;
    return true;
}

// A paid guard walks up to talk; the inmate waits for him where he stands and reads the talk to
// its end, which opens the doors close by.
bool Autopilot::await_the_talk() {
    if (tap("ConversationContinueButton")) {
        talk_awaited_since_.reset();
        return true;
    }
    if (!talk_awaited_since_) return false;
    const bool refused = engine_.find("ShoutButton") != nullptr;
    if (refused || engine_.time().real_time() - *talk_awaited_since_ > talk_wait_seconds) {
        talk_awaited_since_.reset();
        return false;
    }
    return true;
}

void Autopilot::play(engine::SceneObject& player, const Controller3DExample& controller) {
    if (controller.isAttacking) {
        release_stick();
        return;
    }
    const glm::vec3 at = player.transform().position();
    if (view_.has_escape_point())
        play_escape(at, view_.arrow_heading());
    else
        hunt(at);
}

// Riot and survival: the nearest guard or drop, whatever it takes to get there.
void Autopilot::hunt(const glm::vec3& at) {
    if (goal_is_stale() || --frames_to_replan_ <= 0) {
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
    if (goal_->aim == Aim::Guard && straight_walk && flat_distance(at, target) <= strike_reach) {
        engine::SceneObject* player = inmate();
        fight(at, player ? player->transform().forward() : glm::vec3{0.0f, 0.0f, 1.0f}, target);
        return;
    }
    if (goal_->aim != Aim::Guard && collected_or_given_up(at)) return;
    walk(at, flat_distance(at, target));
}

bool Autopilot::goal_is_stale() const {
    return !goal_ || !goal_->object || !goal_->object->active_in_hierarchy() ||
           (goal_->aim == Aim::Guard && !is_living_guard(*goal_->object));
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
        if (is_living_guard(*guard)) consider(path_to(*guard, Aim::Guard, from));
    for (Bonus* drop : engine_.find_objects_of_type<Bonus>())
        if (!given_up(drop->object())) consider(path_to(drop->object(), Aim::Drop, from));
    goal_ = std::move(best);
}

// The walk over the navigation mesh; a guard off the mesh is walked at straight on, anything else
// off it is left.
std::optional<Autopilot::Goal> Autopilot::path_to(engine::SceneObject& object, Aim aim,
                                                  const glm::vec3& from) const {
    const glm::vec3 to = object.transform().position();
    auto corners = engine_.navigation().mesh().calculate_path(from, to);
    if (!corners && aim != Aim::Guard) return std::nullopt;
    Goal goal{.object = &object, .aim = aim, .corners = corners ? *corners : std::vector{from, to}};
    if (goal.corners.size() < 2) goal.corners.push_back(to);
    return goal;
}

// Escape levels: what is at hand first, then the guard who comes close, what lies about, the
// drops close by, and the way the arrow points.
void Autopilot::play_escape(const glm::vec3& at, const std::optional<glm::vec3>& heading) {
    watch_fences();
    if (blast_at_) {
        stand_clear(at);
        return;
    }
    if (use_what_is_at_hand(at)) {
        release_stick();
        return;
    }
    if (goal_is_stale() || --frames_to_replan_ <= 0) {
        note_codes(at);
        choose_escape_goal(at, heading);
        frames_to_replan_ = replan_frames;
    }
    if (!goal_) {
        release_stick();
        return;
    }
    const glm::vec3 target = goal_->object->transform().position();
    if (goal_->aim == Aim::Guard && flat_distance(at, target) <= strike_reach) {
        engine::SceneObject* player = inmate();
        fight(at, player ? player->transform().forward() : glm::vec3{0.0f, 0.0f, 1.0f}, target);
        return;
    }
    if (fence_in_the_way(at)) {
        release_stick();
        return;
    }
    if ((goal_->aim == Aim::Drop || goal_->aim == Aim::Item) && collected_or_given_up(at)) return;
    walk(at, flat_distance(at, target));
}

// Standing in a fence's span the inmate fights no one: he gets across first.
void Autopilot::choose_escape_goal(const glm::vec3& from, const std::optional<glm::vec3>& heading) {
    if (!in_a_fence_span(from))
        goal_ = guard_close_by(from);
    else
        goal_.reset();
    if (!goal_) goal_ = item_to_take(from);
    if (!goal_) goal_ = drop_close_by(from);
    if (!goal_) goal_ = computer_room_to_reach(from);
    if (!goal_ && code_wanted_) goal_ = wall_to_read(from);
    if (!goal_) goal_ = heading ? goal_of_arrow(from, *heading) : goal_remembered(from);
    if (goal_ && goal_->aim != Aim::Guard) round_camera_cones(*goal_, from);
}

std::optional<Autopilot::Goal> Autopilot::guard_close_by(const glm::vec3& from) const {
    std::optional<Goal> best;
    for (engine::SceneObject* guard : engine_.find_all_with_tag(Constants::BRASK_TAG_ENEMY)) {
        const float straight = flat_distance(from, guard->transform().position());
        if (!is_living_guard(*guard) || straight > engage_distance) continue;
        auto goal = path_to(*guard, Aim::Guard, from);
        if (!goal || path_length(goal->corners) > straight * straight_enough + 0.5f ||
            behind_shut_door(goal->corners))
            continue;
        if (!best || path_length(goal->corners) < path_length(best->corners)) best = std::move(goal);
    }
    return best;
}

// The nearest thing lying about that no shut door keeps from the inmate.
std::optional<Autopilot::Goal> Autopilot::item_to_take(const glm::vec3& from) const {
    std::optional<Goal> best;
    for (engine::SceneObject* item : view_.items()) {
        if (given_up(*item)) continue;
        auto goal = path_to(*item, Aim::Item, from);
        if (!goal || behind_shut_door(goal->corners)) continue;
        if (!best || path_length(goal->corners) < path_length(best->corners)) best = std::move(goal);
    }
    return best;
}

std::optional<Autopilot::Goal> Autopilot::drop_close_by(const glm::vec3& from) const {
    std::optional<Goal> best;
    for (Bonus* drop : engine_.find_objects_of_type<Bonus>()) {
        if (given_up(drop->object())) continue;
        auto goal = path_to(drop->object(), Aim::Drop, from);
        if (!goal || path_length(goal->corners) > drop_detour || behind_shut_door(goal->corners)) continue;
        if (!best || path_length(goal->corners) < path_length(best->corners)) best = std::move(goal);
    }
    return best;
}

// The arrow looks at the second corner of the walk to its goal: of the objectives whose walk
// sets off that way, the nearest; failing any, the one closest to its heading. The objective
// already walked to is kept while its walk still roughly agrees, or while it turns a corner close
// by, since near corners make the heading sway.
std::optional<Autopilot::Goal> Autopilot::goal_of_arrow(const glm::vec3& from,
                                                        const glm::vec3& heading) const {
    const engine::SceneObject* walking_to =
        goal_ && goal_->aim == Aim::Objective ? goal_->object.get() : nullptr;
    std::optional<Goal> best, kept;
    float best_along = -2.0f, kept_along = -2.0f;
    for (engine::SceneObject* objective : view_.objectives()) {
        auto goal = path_to(*objective, Aim::Objective, from);
        if (!goal) continue;
        const float along = setting_off(goal->corners, from, heading);
        if (along < -1.5f) continue;
        if (objective == walking_to) {
            kept = goal;
            kept_along = along;
        }
        const bool nearer = best && path_length(goal->corners) < path_length(best->corners);
        if (!best || along > best_along || (along == best_along && nearer)) {
            best = std::move(goal);
            best_along = along;
        }
    }
    if (kept && ((kept_along >= roughly_agrees && kept_along >= best_along - sway) ||
                 flat_distance(from, kept->corners[1]) < heading_unsure))
        return kept;
    return best;
}

// With no arrow (it is gone after a revive) a person goes on from memory: a hint not yet read,
// the computer room not yet reached, a shut door to open, and last the escape point.
std::optional<Autopilot::Goal> Autopilot::goal_remembered(const glm::vec3& from) const {
    std::optional<Goal> best;
    int best_rank = 0;
    for (engine::SceneObject* objective : view_.objectives()) {
        auto goal = path_to(*objective, Aim::Objective, from);
        if (!goal) continue;
        const int rank = EscapeView::rank_without_arrow(*objective);
        const bool nearer = best && path_length(goal->corners) < path_length(best->corners);
        if (!best || rank < best_rank || (rank == best_rank && nearer)) {
            best = std::move(goal);
            best_rank = rank;
        }
    }
    return best;
}

bool Autopilot::in_a_fence_span(const glm::vec3& at) const {
    for (const engine::SceneObject* fence : view_.fences())
        if (const auto beam = EscapeView::fence_floor(*fence);
            beam && beam->contains(on_floor(at), fence_committed))
            return true;
    return false;
}

// How well the walk's first stretch agrees with the heading, capped where two count as the same;
// below -1.5 when the walk has nowhere to go.
float Autopilot::setting_off(const std::vector<glm::vec3>& corners, const glm::vec3& from,
                             const glm::vec3& heading) {
    float along = -2.0f;
    for (std::size_t i = 1; i < corners.size() && along < same_way; ++i) {
        const glm::vec3 stretch = flat(corners[i] - from);
        if (glm::length(stretch) < 0.05f) continue;
        along = std::max(along, std::min(glm::dot(glm::normalize(stretch), heading), same_way));
        if (glm::length(stretch) >= corner_reached) break;
    }
    return along;
}

// The computer room opens the way, so it is gone to before the doors it opens; while the keypad
// waits for a code not yet read, the walls come first.
std::optional<Autopilot::Goal> Autopilot::computer_room_to_reach(const glm::vec3& from) const {
    engine::SceneObject* room = view_.computer_room();
    if (!room || (code_wanted_ && !has_untried_code())) return std::nullopt;
    auto goal = path_to(*room, Aim::Objective, from);
    if (!goal || behind_shut_door(goal->corners)) return std::nullopt;
    return goal;
}

bool Autopilot::has_untried_code() const {
    return std::any_of(codes_.begin(), codes_.end(), [&](const std::string& code) {
        return std::find(refused_codes_.begin(), refused_codes_.end(), code) == refused_codes_.end();
    });
}

// The nearest wall text not yet read, walked up to where it is read from the floor before it.
std::optional<Autopilot::Goal> Autopilot::wall_to_read(const glm::vec3& from) const {
    std::optional<Goal> best;
    for (engine::SceneObject* wall : view_.wall_texts()) {
        if (was_read(*wall)) continue;
        const glm::vec3 before =
            flat(wall->transform().position() + wall->transform().forward() * reading_step);
        const auto spot = engine_.navigation().mesh().sample_position(before, reading_step);
        const auto corners = spot ? engine_.navigation().mesh().calculate_path(from, *spot) : std::nullopt;
        if (!corners || corners->size() < 2 || behind_shut_door(*corners)) continue;
        Goal goal{.object = wall, .aim = Aim::Objective, .corners = *corners};
        if (!best || path_length(goal.corners) < path_length(best->corners)) best = std::move(goal);
    }
    return best;
}

bool Autopilot::behind_shut_door(const std::vector<glm::vec3>& corners) const {
    std::vector<engine::SceneObject*> doors = view_.locked_doors();
    for (engine::SceneObject* blocked : view_.blocked_doors()) doors.push_back(blocked);
    for (const engine::SceneObject* door : doors)
        for (std::size_t i = 1; i < corners.size(); ++i)
            if (distance_to_walk(door->transform().position(), corners[i - 1], corners[i]) < through_door)
                return true;
    return false;
}

// The first stretch of the walk that runs over a camera's cone goes round it by one of the
// cone's corners instead: the one on the floor, outside every cone, that makes the walk shortest.
void Autopilot::round_camera_cones(Goal& goal, const glm::vec3& from) const {
    const std::vector<FloorPatch> cones = view_.camera_cones();
    const auto over_a_cone = [&](const glm::vec3& a, const glm::vec3& b) {
        return std::any_of(cones.begin(), cones.end(), [&](const FloorPatch& cone) {
            return !cone.contains(on_floor(a), 0.0f) &&
                   cone.crossed_by(on_floor(a), on_floor(b), cone_margin);
        });
    };
    const auto& corners = goal.corners;
    std::size_t crossing = 1;
    while (crossing < corners.size() && !over_a_cone(corners[crossing - 1], corners[crossing])) ++crossing;
    if (crossing == corners.size()) return;
    const auto& mesh = engine_.navigation().mesh();
    const glm::vec3 to = corners.back();
    const auto clear_walk = [&](const std::vector<glm::vec3>& walk) {
        for (std::size_t i = 1; i < walk.size(); ++i)
            if (over_a_cone(walk[i - 1], walk[i])) return false;
        return true;
    };
    // A way round that is clear to the end beats one that only gets past this cone; a corner
    // the inmate stands at is no way round.
    std::optional<std::vector<glm::vec3>> best;
    bool best_clear = false;
    for (const FloorPatch& cone : cones) {
        if (!cone.crossed_by(on_floor(corners[crossing - 1]), on_floor(corners[crossing]), cone_margin))
            continue;
        for (glm::vec2 corner : cone.corners(cone_detour)) {
            const auto beside = mesh.sample_position({corner.x, from.y, corner.y}, 0.3f);
            if (!beside || flat_distance(from, *beside) < corner_reached ||
                std::any_of(cones.begin(), cones.end(),
                            [&](const FloorPatch& other) { return other.contains(corner, cone_margin); }))
                continue;
            auto there = mesh.calculate_path(from, *beside);
            auto on = mesh.calculate_path(*beside, to);
            if (!there || !on || !clear_walk(*there)) continue;
            const bool clear = clear_walk(*on);
            there->insert(there->end(), on->begin() + 1, on->end());
            const bool better = !best || (clear && !best_clear) ||
                                (clear == best_clear && path_length(*there) < path_length(*best));
            if (!better) continue;
            best = std::move(there);
            best_clear = clear;
        }
    }
    if (best) {
        goal.corners = std::move(*best);
        goal.next = 1;
    }
}

bool Autopilot::use_what_is_at_hand(const glm::vec3& at) {
    for (const engine::SceneObject* door : view_.locked_doors())
        if (at_the_door(*door, at) && tap("KeyButton")) return true;
    for (const engine::SceneObject* door : view_.blocked_doors()) {
        if (!at_the_door(*door, at)) continue;
        if (tap("TimeBombButton") || tap("GasButton")) {
            blast_at_ = door->transform().position();
            planted_at_ = engine_.time().time();
            goal_.reset();
            return true;
        }
    }
    return false;
}

// Back from the blockage until the blast, which comes while the stick is still.
void Autopilot::stand_clear(const glm::vec3& at) {
    const double since = engine_.time().time() - planted_at_;
    const bool counting_down = engine_.find("BombTimePanel") != nullptr;
    if (since > blast_wait || (since > 1.0 && !counting_down)) {
        blast_at_.reset();
        return;
    }
    const glm::vec3 away = flat(at - *blast_at_);
    if (glm::length(away) >= clear_of_blast || since > stick_stops_after || glm::length(away) < 1e-3f) {
        release_stick();
        return;
    }
    push_stick(away, running_push);
}

void Autopilot::watch_fences() {
    const double now = engine_.time().time();
    for (const engine::SceneObject* fence : view_.fences()) {
        const bool lit = EscapeView::lit(*fence);
        if (const auto seen = was_lit_.find(fence); seen != was_lit_.end() && seen->second && !lit)
            dark_since_[fence] = now;
        was_lit_[fence] = lit;
    }
}

// A fence the walk reaches within a short look ahead is crossed only just after it went dark;
// once the inmate stands at its beam he goes on.
bool Autopilot::fence_in_the_way(const glm::vec3& at) const {
    const std::vector<glm::vec3> ahead = walk_ahead(at, fence_look_ahead);
    const double now = engine_.time().time();
    for (const engine::SceneObject* fence : view_.fences()) {
        const auto beam = EscapeView::fence_floor(*fence);
        if (!beam || beam->contains(on_floor(at), fence_committed)) continue;
        bool reached = false;
        for (std::size_t i = 1; i < ahead.size() && !reached; ++i)
            reached = beam->crossed_by(on_floor(ahead[i - 1]), on_floor(ahead[i]), fence_committed);
        if (!reached) continue;
        if (EscapeView::lit(*fence)) return true;
        const auto dark = dark_since_.find(fence);
        if (dark == dark_since_.end() || now - dark->second > dark_trusted) return true;
    }
    return false;
}

// The walk from `at` along the goal's corners, cut off after `length`.
std::vector<glm::vec3> Autopilot::walk_ahead(const glm::vec3& at, float length) const {
    std::vector<glm::vec3> ahead{at};
    for (std::size_t i = goal_->next; i < goal_->corners.size() && length > 0.0f; ++i) {
        const glm::vec3 from = ahead.back();
        const float stretch = flat_distance(from, goal_->corners[i]);
        if (stretch <= length) {
            ahead.push_back(goal_->corners[i]);
        } else {
            ahead.push_back(from + (goal_->corners[i] - from) * (length / stretch));
        }
        length -= stretch;
    }
    return ahead;
}

void Autopilot::note_codes(const glm::vec3& at) {
    for (const std::string& code : view_.codes_in_sight(at, reading_reach))
        if (std::find(codes_.begin(), codes_.end(), code) == codes_.end()) {
            codes_.push_back(code);
            code_wanted_ = false;
        }
    for (engine::SceneObject* wall : view_.wall_texts())
        if (flat_distance(wall->transform().position(), at) <= reading_reach && !was_read(*wall))
            walls_read_.emplace_back(wall);
}

bool Autopilot::was_read(const engine::SceneObject& wall) const {
    return std::any_of(walls_read_.begin(), walls_read_.end(),
                       [&](const auto& read) { return read.get() == &wall; });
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

// Things to pick up are walked onto gently, so as not to overshoot them.
void Autopilot::walk(const glm::vec3& from, float distance_left) {
    if (side_step_frames_ > 0) {
        --side_step_frames_;
        push_stick(side_step_, running_push);
        return;
    }
    std::vector<glm::vec3>& corners = goal_->corners;
    while (goal_->next + 1 < corners.size() && flat_distance(from, corners[goal_->next]) < corner_reached)
        ++goal_->next;
    const glm::vec3 toward = flat(corners[goal_->next] - from);
    if (glm::length(toward) < 1e-4f) {
        release_stick();
        return;
    }
    if (caught_on_a_corner(from, toward)) return;
    const bool careful = goal_->aim == Aim::Drop || goal_->aim == Aim::Item || goal_->aim == Aim::Guard;
    push_stick(toward, careful && distance_left <= slow_down_distance ? walking_push : running_push);
}

// A walk that hugs a door's jamb can catch the inmate's shoulder on it: once he has pushed a
// while without getting on, he steps aside, to the right of the way first, then to the left.
bool Autopilot::caught_on_a_corner(const glm::vec3& from, const glm::vec3& toward) {
    if (flat_distance(from, last_progress_at_) > progress_step) {
        last_progress_at_ = from;
        frames_without_progress_ = 0;
        return false;
    }
    if (++frames_without_progress_ < frames_to_feel_caught) return false;
    frames_without_progress_ = 0;
    const glm::vec3 way = glm::normalize(toward);
    const glm::vec3 right{way.z, 0.0f, -way.x};
    side_step_ = side_steps_++ % 2 == 0 ? right : -right;
    side_step_frames_ = side_step_length_frames;
    push_stick(side_step_, running_push);
    return true;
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
