#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Stick.h"
#include "hud/HudScript.h"
#include "tests/hud/PlayedLevel.h"

namespace hg::testing {

// A shipped level played with a person's hands: a finger on the movement stick steers the
// inmate along the navigation mesh, taps press the HUD's buttons.
class LessonPlay : public PlayedLevel {
public:
    using PlayedLevel::PlayedLevel;

    engine::Stick& stick() const { return *hud().joystick; }
    glm::vec3 at() const { return inmate().transform().position(); }
    glm::vec3 spot(const char* object) const { return engine.find(object)->transform().position(); }

    // Walks over the navigation mesh toward `to` for at most `seconds`, or until `done`; true once
    // within reach or done.
    bool walk_to(glm::vec3 to, double seconds, float reach = 0.5f, const std::function<bool()>& done = {}) {
        const auto path = engine.navigation().mesh().calculate_path(at(), to);
        std::vector<glm::vec3> corners = path ? *path : std::vector<glm::vec3>{at(), to};
        std::size_t next = corners.size() > 1 ? 1 : 0;
        const double until = engine.time().real_time() + seconds;
        while (engine.time().real_time() < until) {
            if (flat_distance(at(), to) < reach || (done && done())) break;
            while (next + 1 < corners.size() && flat_distance(at(), corners[next]) < 0.35f) ++next;
            push(corners[next] - at());
            engine.run_frames(1);
        }
        let_go();
        return flat_distance(at(), to) < reach || (done && done());
    }

    // Holds the stick toward a world direction for `seconds`.
    void push_for(glm::vec3 world_direction, double seconds) {
        const double until = engine.time().real_time() + seconds;
        while (engine.time().real_time() < until) {
            push(world_direction);
            engine.run_frames(1);
        }
        let_go();
    }

    void let_go() {
        if (finger_down_) engine.input().release_pointer();
        finger_down_ = false;
        engine.run_frames(3);
    }

    static float flat_distance(glm::vec3 a, glm::vec3 b) {
        return glm::length(glm::vec2{b.x - a.x, b.z - a.z});
    }

private:
    // One touch a frame, as a finger makes them: down on the stick, then drags toward the push;
    // a stick that took no press (a lesson stopped it) has the finger lift and come down again.
    void push(glm::vec3 world_direction) {
        engine::Stick& held = stick();
        if (!finger_down_) {
            engine.input().press_pointer(held.center());
            finger_down_ = true;
            frames_down_ = 0;
            return;
        }
        if (!held.held() && ++frames_down_ > retouch_frames) {
            engine.input().release_pointer();
            finger_down_ = false;
            return;
        }
        engine.input().move_pointer(held.center() + stick_direction(world_direction) * held.reach() * 0.9f);
    }

    // The controller turns the stick through the camera, flattened onto the floor.
    glm::vec2 stick_direction(glm::vec3 world) const {
        const auto& turn = engine.find_with_tag("MainCamera")->transform().rotation();
        const glm::vec3 right = turn * glm::vec3{1.0f, 0.0f, 0.0f};
        const glm::vec3 forward = turn * glm::vec3{0.0f, 0.0f, 1.0f};
        const glm::vec2 r{right.x, right.z};
        const glm::vec2 f{forward.x, forward.z};
        const float det = r.x * f.y - f.x * r.y;
        glm::vec2 stick_push{world.x, world.z};
        if (std::abs(det) > 1e-4f)
            stick_push = {(world.x * f.y - f.x * world.z) / det, (r.x * world.z - world.x * r.y) / det};
        return glm::length(stick_push) > 1e-6f ? glm::normalize(stick_push) : glm::vec2{0.0f};
    }

    static constexpr int retouch_frames = 3;
    bool finger_down_ = false;
    int frames_down_ = 0;
};

}  // namespace hg::testing
