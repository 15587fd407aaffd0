#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/EscapeView.h"
#include "core/Constants.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Button;
class Engine;
}  // namespace hg::engine

namespace hg {
class Controller3DExample;
}

namespace hg::app {

struct AutopilotSettings {
    // False: only continue from the mission screen, then leave the inmate standing.
    bool fight = true;
    // When the inmate dies: watch the revive video, or decline it.
    bool take_revive = true;

    // Levels are played to be won, so every death is bought back; a survival run is played
    // until the inmate first dies, or it would never end. An inmate left standing buys nothing.
    static AutopilotSettings for_mode(Constants::GAME_MODE mode, bool fight) {
        return {.fight = fight, .take_revive = fight && mode != Constants::GAME_MODE::SURVIVAL};
    }
};

// Plays a gameplay level with the input a person makes: taps on the on-screen buttons where
// they are drawn and pushes on the movement stick's axes. On a riot or survival level it walks
// the navigation mesh to the nearest living guard or lying drop, turns to a guard in reach and
// punches and kicks it. On an escape level it follows the guidance arrow, takes what lies about,
// unlocks doors with keys, blasts blockages and stands clear, crosses fences while they are dark,
// walks round camera cones, types the code it read on a wall into the keypad, pays the bribe a
// hint asks for, and fights the guards that come close. A lesson's hand on a control has it
// press that control.
// It has no randomness of its own, so a seeded game plays the same way every time.
class Autopilot {
public:
    Autopilot(engine::Engine& engine, AutopilotSettings settings = {});

    // Feeds the next frame's input; call once before every frame.
    void step();

private:
    enum class Aim { Guard, Drop, Item, Objective };

    struct Goal {
        engine::Ref<engine::SceneObject> object;
        Aim aim = Aim::Objective;
        std::vector<glm::vec3> corners;
        std::size_t next = 1;
    };

    bool answer_the_screen();
    bool tap(const char* button_name);
    bool tap(engine::SceneObject* holder);
    bool follow_a_lesson_hand();
    bool continue_mission();
    bool answer_revive_offer();
    bool close_message();
    bool use_keypad();
    bool ask_for_bribe();
    bool await_the_talk();
    void play(engine::SceneObject& inmate, const Controller3DExample& controller);
    void hunt(const glm::vec3& at);
    void play_escape(const glm::vec3& at, const std::optional<glm::vec3>& heading);
    void choose_goal(const glm::vec3& from);
    void choose_escape_goal(const glm::vec3& from, const std::optional<glm::vec3>& heading);
    std::optional<Goal> path_to(engine::SceneObject& object, Aim aim, const glm::vec3& from) const;
    std::optional<Goal> guard_close_by(const glm::vec3& from) const;
    std::optional<Goal> item_to_take(const glm::vec3& from) const;
    std::optional<Goal> drop_close_by(const glm::vec3& from) const;
    std::optional<Goal> goal_of_arrow(const glm::vec3& from, const glm::vec3& heading) const;
    static float setting_off(const std::vector<glm::vec3>& corners, const glm::vec3& from,
                             const glm::vec3& heading);
    std::optional<Goal> wall_to_read(const glm::vec3& from) const;
    std::optional<Goal> goal_remembered(const glm::vec3& from) const;
    std::optional<Goal> computer_room_to_reach(const glm::vec3& from) const;
    bool has_untried_code() const;
    bool in_a_fence_span(const glm::vec3& at) const;
    bool behind_shut_door(const std::vector<glm::vec3>& corners) const;
    void round_camera_cones(Goal& goal, const glm::vec3& from) const;
    bool goal_is_stale() const;
    bool use_what_is_at_hand(const glm::vec3& at);
    void stand_clear(const glm::vec3& at);
    void watch_fences();
    bool fence_in_the_way(const glm::vec3& at) const;
    std::vector<glm::vec3> walk_ahead(const glm::vec3& at, float length) const;
    void note_codes(const glm::vec3& at);
    bool was_read(const engine::SceneObject& wall) const;
    void fight(const glm::vec3& inmate_at, const glm::vec3& inmate_forward, const glm::vec3& guard_at);
    void walk(const glm::vec3& from, float distance_left);
    bool caught_on_a_corner(const glm::vec3& from, const glm::vec3& toward);
    bool collected_or_given_up(const glm::vec3& from);
    bool given_up(const engine::SceneObject& drop) const;
    void push_stick(const glm::vec3& world_direction, float length);
    void release_stick();
    engine::SceneObject* inmate() const;
    void start_level(engine::SceneObject* player);

    engine::Engine& engine_;
    AutopilotSettings settings_;
    EscapeView view_;
    std::optional<Goal> goal_;
    int frames_to_replan_ = 0;
    int frames_to_next_tap_ = 0;
    bool screen_holds_eye_ = false;
    int strikes_ = 0;
    int frames_on_drop_ = 0;
    glm::vec3 last_progress_at_{0.0f};
    int frames_without_progress_ = 0;
    glm::vec3 side_step_{0.0f};
    int side_step_frames_ = 0;
    int side_steps_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> unreachable_drops_;
    // The inmate being played; a new one is a new level, and what was learnt of the last goes.
    engine::Ref<engine::SceneObject> playing_;
    // A mission screen is continued once, though its button stays on screen while it slides away.
    engine::Ref<engine::SceneObject> continued_;
    // The blocked door a bomb was planted at, until the blast has cleared it.
    std::optional<glm::vec3> blast_at_;
    double planted_at_ = 0.0;
    // When each fence was last seen going dark; a fence seen dark from the first is not trusted.
    std::map<const engine::SceneObject*, double> dark_since_;
    std::map<const engine::SceneObject*, bool> was_lit_;
    // The codes read on walls, in the order seen, and those the keypad refused.
    std::vector<std::string> codes_;
    std::vector<std::string> refused_codes_;
    bool code_confirmed_ = false;
    // The keypad asked for a code none of those read opens: the walls not yet read are looked at.
    bool code_wanted_ = false;
    std::vector<engine::Ref<engine::SceneObject>> walls_read_;
    // Real time, so a game paused by a panel does not stretch the waits.
    std::optional<double> talk_awaited_since_;
    double next_bribe_at_ = 0.0;
};

}  // namespace hg::app
