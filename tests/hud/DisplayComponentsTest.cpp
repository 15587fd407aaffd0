/*
 * Checks three small display components in a bare engine: a spinner that steps an image's fill, a
 * marker that blinks its renderer, and a mirror that copies one text to another. The tests build
 * their objects in code, let time pass with run_frames() or run_for(), and read the changed field.
 * Where timing matters they also give the frame length, so that changes fall on known frames. The
 * log is captured and emptied before each test, so logged() finds only that test's messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text3D.h"
#include "hud/BlinkScript.h"
#include "hud/CopyTextOnEnable.h"
#include "hud/FillAmount.h"
#include "support/Logged.h"

namespace hg {
namespace {

using hg::testing::logged;

class DisplayComponentsTest : public ::testing::Test {
protected:
    DisplayComponentsTest() {
        engine::log::capture();
        engine::log::clear_recent();
    }

    engine::Text3D& text(const std::string& name, const std::string& shown) {
        auto& made = game.create_object(name).add_component<engine::Text3D>();
        made.text = shown;
        return made;
    }

    // A mirror whose object is switched off until the test shows it.
    CopyTextOnEnable& mirror(engine::Text3D& source, engine::Text3D& destination, bool continous) {
        auto& holder = game.create_object("mirror");
        // Switched off before the component is added, so that it cannot be enabled, and try to
        // copy, while its texts are still unset.
        holder.set_active(false);
        auto& made = holder.add_component<CopyTextOnEnable>();
        made.source = &source;
        made.destination = &destination;
        made.continous = continous;
        return made;
    }

    engine::Engine game;
};

TEST_F(DisplayComponentsTest, TheSpinnerFillsInTenStepsAndStartsOver) {
    auto& spinner = game.create_object("spinner");
    auto& image = spinner.add_component<engine::Image>();
    spinner.add_component<FillAmount>();
    game.run_frames(1, 0.03);
    // Twelve steps run past the wrap: step 9 expects 0.9 and step 10 is back at 0. Three frames of
    // 0.03 make up the 0.09 s between steps.
    for (int step = 0; step < 12; ++step) {
        EXPECT_NEAR(image.fill_amount, static_cast<float>(step % 10) * 0.1f, 1e-5) << step;
        game.run_for(0.09, 0.03);
    }
}

TEST_F(DisplayComponentsTest, TheBlinkingMarkerLiesOnTheFloorAndBlinksOnlyWhileShown) {
    auto& marker = game.create_object("warning disc");
    marker.transform().local_position = {2.0f, 3.0f, 4.0f};
    auto& renderer = marker.add_component<engine::MeshRenderer>();
    marker.add_component<BlinkScript>().BlinkTime = 0.5f;
    game.run_for(0.25, 0.25);
    EXPECT_EQ(marker.transform().position(), glm::vec3(2.0f, -0.1f, 4.0f));
    // With flips half a second apart, looking at 0.25, 0.75 and 1.25 s finds the renderer on, off
    // and on, well away from the moment of a flip.
    EXPECT_TRUE(renderer.enabled());
    game.run_for(0.5, 0.25);
    EXPECT_FALSE(renderer.enabled());
    game.run_for(0.5, 0.25);
    EXPECT_TRUE(renderer.enabled());

    marker.set_active(false);
    // Two seconds are four blink times; the renderer was on when the marker was hidden and must
    // still be on when it is shown.
    game.run_for(2.0, 0.25);
    marker.set_active(true);
    EXPECT_TRUE(renderer.enabled());
    game.run_for(0.5, 0.25);
    EXPECT_FALSE(renderer.enabled()) << "blinking again once shown again";
}

TEST_F(DisplayComponentsTest, AMirrorCopiesWhenShownAndOnlyThenUnlessContinuous) {
    auto& source = text("kills", "3");
    auto& destination = text("kills shown", "");
    auto& once = mirror(source, destination, false);
    once.object().set_active(true);
    EXPECT_EQ(destination.text, "3");
    source.text = "4";
    game.run_for(1);
    EXPECT_EQ(destination.text, "3");
    once.object().set_active(false);
    once.object().set_active(true);
    EXPECT_EQ(destination.text, "4");
}

TEST_F(DisplayComponentsTest, AContinuousMirrorCopiesEveryThreeTenthsWhileShown) {
    auto& source = text("cash", "10");
    auto& destination = text("cash shown", "");
    auto& repeating = mirror(source, destination, true);
    // Showing the mirror copies "10" at once, before the source changes, and the next copy is due
    // 0.3 s later.
    repeating.object().set_active(true);
    source.text = "20";
    game.run_for(0.2, 0.1);
    EXPECT_EQ(destination.text, "10");
    game.run_for(0.1, 0.1);
    EXPECT_EQ(destination.text, "20");

    repeating.object().set_active(false);
    source.text = "30";
    game.run_for(1);
    EXPECT_EQ(destination.text, "20") << "an inactive mirror stops copying";
}

TEST_F(DisplayComponentsTest, ForceUpdateAllCopiesEveryShownMirrorOnce) {
    auto& first_source = text("a", "1");
    auto& first_destination = text("a shown", "");
    auto& second_source = text("b", "2");
    auto& second_destination = text("b shown", "");
    // Neither mirror is continuous, so after the sources change only ForceUpdateAll can bring the
    // new text across.
    mirror(first_source, first_destination, false).object().set_active(true);
    mirror(second_source, second_destination, false);
    first_source.text = "11";
    second_source.text = "22";
    CopyTextOnEnable::ForceUpdateAll();
    EXPECT_EQ(first_destination.text, "11");
    EXPECT_EQ(second_destination.text, "") << "the hidden mirror is left alone";
}

TEST_F(DisplayComponentsTest, AMirrorWithoutItsTextsSaysSo) {
    auto& destination = text("shown", "kept");
    // The helper needs two texts, so the destination serves as both until the source is cleared.
    // The object is still switched off then, so the first copy it tries is the broken one.
    auto& broken = mirror(destination, destination, false);
    broken.source.reset(nullptr);
    broken.object().set_active(true);
    EXPECT_EQ(destination.text, "kept");
    EXPECT_TRUE(logged("CopyTextOnEnable on mirror lacks its source or destination text"));
}

}  // namespace
}  // namespace hg
