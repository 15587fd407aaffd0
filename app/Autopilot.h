#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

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
    // until the inmate first dies, or it would never end.
    static AutopilotSettings for_mode(Constants::GAME_MODE mode, bool fight) {
        return {.fight = fight, .take_revive = mode != Constants::GAME_MODE::SURVIVAL};
    }
};

// Plays a gameplay level with the input a person makes: taps on the on-screen buttons where
// they are drawn and pushes on the movement stick's axes. It walks the navigation mesh to the
// nearest living guard or lying drop, turns to a guard in reach and punches and kicks it; a
// lesson's hand on a control has it press that control.
// It has no randomness of its own, so a seeded game plays the same way every time.
class Autopilot {
public:
    Autopilot(engine::Engine& engine, AutopilotSettings settings = {});

    // Feeds the next frame's input; call once before every frame.
    void step();

private:
    struct Goal {
        engine::Ref<engine::SceneObject> object;
        bool is_guard = false;
        std::vector<glm::vec3> corners;
        std::size_t next = 1;
    };

    bool tap(const char* button_name);
    bool tap(engine::SceneObject& holder);
    bool follow_a_lesson_hand();
    bool continue_mission();
    bool answer_revive_offer();
    void play(engine::SceneObject& inmate, const Controller3DExample& controller);
    void choose_goal(const glm::vec3& from);
    std::optional<Goal> path_to(engine::SceneObject& object, bool is_guard, const glm::vec3& from) const;
    void fight(const glm::vec3& inmate_at, const glm::vec3& inmate_forward, const glm::vec3& guard_at);
    void walk(const glm::vec3& from, float distance_left);
    bool collected_or_given_up(const glm::vec3& from);
    bool given_up(const engine::SceneObject& drop) const;
    void push_stick(const glm::vec3& world_direction, float length);
    void release_stick();

    engine::Engine& engine_;
    AutopilotSettings settings_;
    std::optional<Goal> goal_;
    int frames_to_replan_ = 0;
    int frames_to_next_tap_ = 0;
    int strikes_ = 0;
    int frames_on_drop_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> unreachable_drops_;
    // A mission screen is continued once, though its button stays on screen while it slides away.
    engine::Ref<engine::SceneObject> continued_;
};

}  // namespace hg::app
