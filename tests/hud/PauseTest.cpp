/*
 * Plays a real riot level and pauses it through the same input a player uses. One test pauses by
 * button and by back key, resumes, and proves recovery by firing the gun; the other opens the
 * purchase dialog and checks that the back key neither closes it nor restarts time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Input.h"
#include "engine/ui/Stick.h"
#include "player/FireController.h"
#include "tests/hud/PlayedLevel.h"

namespace hg {
namespace {

class PauseTest : public ::testing::Test, public testing::PlayedLevel {
protected:
    // Play::again stores progress one level further on, at 2, so level 1 starts without its
    // lessons.
    PauseTest() : PlayedLevel(Constants::GAME_MODE::RIOT, 1, Play::again) {}

    // A drag on the firing stick, held for half a second; the ammunition it cost.
    float fire() {
        // A stick that is not on screen costs no ammunition, so the caller's check fails with its
        // message instead of following a null pointer.
        engine::SceneObject* holder = engine.find("FiringStick");
        if (!holder) return 0.0f;
        auto* stick = holder->get_component<engine::Stick>();
        FireController& gun = *controller().fireControl;
        const float before = gun.ammoCount;
        // The press gets a frame of its own before the pointer moves, so the stick sees a touch at
        // its centre and then a drag to full reach.
        engine.input().press_pointer(stick->center());
        engine.run_frames(1);
        engine.input().move_pointer(stick->center() + glm::vec2{stick->reach(), 0.0f});
        engine.run_for(0.5);
        engine.input().release_pointer();
        engine.run_frames(2);
        return before - gun.ammoCount;
    }
};

TEST_F(PauseTest, AfterResumeEverythingThePauseHidShowsAgainAndTheGunFires) {
    struct Case {
        const char* name;
        std::function<void()> pause;
    };
    // A failed ASSERT inside a lambda leaves only that lambda; the isPaused check after the call
    // still reports the case. Both cases share one level, so the second pause starts from play
    // that was already resumed once.
    const Case cases[] = {
        {"pause button", [this] { ASSERT_TRUE(press("PauseButton")); }},
        {"back key",
         [this] {
             engine.input().press_back();
             engine.run_frames(2);
             engine.input().release(engine::Key::Escape);
             engine.run_frames(1);
         }},
    };
    for (const auto& [name, pause] : cases) {
        pause();
        EXPECT_TRUE(Methods::isPaused()) << name;
        EXPECT_FALSE(shown("HudItems")) << name;
        ASSERT_TRUE(press("ResumeButton")) << name;
        EXPECT_FALSE(Methods::isPaused()) << name;
        for (const char* control : {"HudItems", "FireButtons", "FiringStick", "MovementStick", "PunchButton"})
            EXPECT_TRUE(shown(control)) << name << ": " << control;
        EXPECT_GT(fire(), 0.0f) << name << ": the gun did not fire";
    }
}

TEST_F(PauseTest, TheBackKeyLeavesThePurchaseDialogAlone) {
    ASSERT_TRUE(press("StandButton"));
    // The wait outlasts click_cooldown by 0.05 seconds before the second button is tapped.
    engine.run_for(Controller3DExample::click_cooldown + 0.05);
    ASSERT_TRUE(press("SneakAttackButton"));
    engine.input().press_back();
    engine.run_frames(2);
    engine.input().release(engine::Key::Escape);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_TRUE(shown("purchaseSneak"));
    // Time must still be stopped: a back key that toggled the pause would have set it running
    // behind the dialog.
    EXPECT_EQ(engine.time().time_scale(), 0.0f);
}

}  // namespace
}  // namespace hg
