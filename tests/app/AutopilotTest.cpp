/*
 * Plays the autopilot in a staged riot prison and checks what comes of it: the buttons pressed,
 * the dummies knocked down, where the inmate ends. Each test builds a PracticeBlock, which owns
 * the engine and the pilot, may add dummies and buttons to it, and then advances both frame by
 * frame. The buttons are wired to the controller or to counters, so a test reads the pilot's
 * choices from their effects. Extra dummies and buttons go in after the block is built and before
 * the pilot's first step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/Autopilot.h"
#include "content/scenes/Prison.h"
#include "content/templates/Inmate.h"
#include "content/templates/TrainingDummy.h"
#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "player/CameraFollow.h"
#include "player/Controller3DExample.h"
#include "player/HealthController.h"

namespace hg::app {
namespace {

constexpr glm::vec2 continue_at{0.0f, -150.0f};
constexpr glm::vec2 off_screen{0.0f, 1000.0f};

// Distance on the ground only: height is dropped, so the points (0, 0, 0) and (3, 9, 4) are 5
// apart.
float flat_distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2{a.x - b.x, a.z - b.z});
}

// The riot cell block with the inmate in the yard under the gameplay camera, a mission screen
// whose continue button stays on screen (as it does while the screen slides away), and the punch
// and kick controls.
// Dummies stand where guards would; like guards they are not part of the navigation mesh.
struct PracticeBlock {
    // The order matters: the navigation mesh is rebuilt once the prison stands, the inmate exists
    // before the camera follows it, and the canvas before button() hangs anything on it. The two
    // frames at the end run without the pilot.
    explicit PracticeBlock(AutopilotSettings settings = {}) : pilot(engine, settings) {
        PreferenceManager::setItemEquipped(Constants::StoreItem::Item1);
        content::build_riot_prison(engine);
        engine.navigation().rebuild();
        inmate = &engine.instantiate(content::inmate_template(), content::riot_prison_start);
        controller = inmate->get_component<Controller3DExample>();
        auto& rig = engine.create_object("cameraholder");
        auto& view = engine.create_object("MainCamera", &rig);
        view.set_tag("MainCamera");
        auto& follow = view.add_component<CameraFollow>();
        follow.target.reset(inmate);
        // Looking west, so that up on the stick walks the inmate west, not north.
        follow.offset = {7.0f, 9.0f, 0.0f};
        canvas = &engine.create_object("Canvas");
        canvas->add_component<engine::Canvas>();
        button("PunchButton", {500.0f, -200.0f}, [this] { controller->OnAtackStart(); });
        button("KickButton", {620.0f, -200.0f}, [this] { controller->OnKickAtackStart(); });
        button("MissionContinueButton", continue_at, [this] { ++continued; });
        engine.run_frames(2);
    }
    ~PracticeBlock() {
        engine.input().set_axis("Horizontal", 0.0f);
        engine.input().set_axis("Vertical", 0.0f);
    }

    engine::Button& button(const char* name, glm::vec2 at, std::function<void()> press) {
        auto& object = engine.create_object(name, canvas);
        object.transform().set_position({at.x, at.y, 0.0f});
        auto& made = object.add_component<engine::Button>();
        made.on_click = std::move(press);
        return made;
    }

    HealthController& dummy(glm::vec3 at) {
        return *engine.instantiate(content::training_dummy_template(), at).get_component<HealthController>();
    }

    // Plays until every dummy is down or the time is up; the seconds it took.
    double play_until_down(const std::vector<HealthController*>& dummies, double limit) {
        // Time is counted in simulated frames of 1/60 s, not on a wall clock. The check comes
        // before each frame, so an empty list gives 0, and a run that hits the limit returns at
        // least the limit; a result below it therefore means every dummy fell.
        double played = 0.0;
        auto standing = [&] {
            for (const HealthController* one : dummies)
                if (one->health > 0.0f) return true;
            return false;
        };
        for (; standing() && played < limit; played += 1.0 / 60.0) play_frames(1);
        return played;
    }

    void play_frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The pilot goes first, so the frame that follows already runs with what it has just
            // decided.
            pilot.step();
            engine.run_frames(1);
        }
    }

    // Must stay above pilot: members are built in this order, and pilot is constructed from the
    // engine.
    engine::Engine engine{{.seed = 21}};
    Autopilot pilot;
    engine::SceneObject* inmate = nullptr;
    Controller3DExample* controller = nullptr;
    engine::SceneObject* canvas = nullptr;
    int continued = 0;
};

TEST(Autopilot, ContinuesFromTheMissionScreenThenWalksAroundTheWallsAndKnocksDownEveryDummy) {
    PracticeBlock block;
    // In a cell behind bars, in the mess hall past the tables, in the guard room behind its wall.
    std::vector<HealthController*> dummies{&block.dummy({-17.0f, 0.0f, -2.5f}),
                                           &block.dummy({-10.0f, 0.0f, 15.0f}),
                                           &block.dummy({12.0f, 0.0f, 15.0f})};
    const double took = block.play_until_down(dummies, 120.0);
    // The handler only counts and leaves the button up, so a pilot that pressed it again would
    // show here as 2.
    EXPECT_EQ(block.continued, 1) << "the mission screen is continued once";
    for (std::size_t i = 0; i < dummies.size(); ++i) EXPECT_LE(dummies[i]->health, 0.0f) << "dummy " << i;
    EXPECT_LT(took, 120.0);
    EXPECT_FALSE(block.controller->isDead);
}

TEST(Autopilot, WithoutFightingItOnlyContinuesAndTheInmateStandsStill) {
    PracticeBlock block{{.fight = false}};
    // A dummy 1.2 units from the inmate gives the pilot something to hit, so its untouched health
    // shows that fighting is really off.
    HealthController& near = block.dummy(content::riot_prison_start + glm::vec3{0.0f, 0.0f, 1.2f});
    int unseen_presses = 0;
    block.button("ReviveVideoButton", off_screen, [&] { ++unseen_presses; });
    block.play_frames(240);
    EXPECT_EQ(block.continued, 1);
    EXPECT_EQ(unseen_presses, 0) << "nobody taps a button off the screen";
    EXPECT_LT(flat_distance(block.inmate->transform().position(), content::riot_prison_start), 0.05f);
    EXPECT_EQ(near.health, content::training_dummy_health);
}

TEST(Autopilot, AnswersTheReviveOfferAsItIsTold) {
    struct Case {
        bool take_revive;
        int videos, declines;
    };
    for (auto [take_revive, videos, declines] : {Case{true, 1, 0}, {false, 0, 1}}) {
        PracticeBlock block{{.take_revive = take_revive}};
        int watched = 0, declined = 0;
        engine::Button* video = &block.button("ReviveVideoButton", {-100.0f, 0.0f}, [&] { ++watched; });
        engine::Button* no = &block.button("ReviveNoButton", {100.0f, 0.0f}, [&] { ++declined; });
        // Each answer closes the offer.
        for (engine::Button* offer : {video, no}) {
            // The old handler is copied before on_click is replaced; calling offer->on_click from
            // inside the new one would call itself without end.
            auto answer = offer->on_click;
            offer->on_click = [answer, video, no] {
                answer();
                video->object().set_active(false);
                no->object().set_active(false);
            };
        }
        block.play_frames(120);
        EXPECT_EQ(watched, videos) << take_revive;
        EXPECT_EQ(declined, declines) << take_revive;
    }
}

TEST(Autopilot, PlaysTheSameWayEveryTimeForASeed) {
    std::vector<glm::vec3> ends;
    for (int run = 0; run < 2; ++run) {
        // A new block for each run: both start from the same engine seed, 21, with an engine of
        // their own. The end positions are then compared exactly, with no tolerance.
        PracticeBlock block;
        block.dummy({-10.0f, 0.0f, 0.0f});
        block.play_frames(600);
        ends.push_back(block.inmate->transform().position());
    }
    EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace
}  // namespace hg::app
