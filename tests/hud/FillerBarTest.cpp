/*
 * Checks FillerBar, which shows a value as the x scale of its object. updateBar(value) stores the
 * number and tweens to its share of the range, while updateBar() and updateBar(bool) read the
 * value text and set the scale at once. The tests give both ways values within and beyond the
 * range, and input that must leave the bar alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/FillerBar.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/Logged.h"

namespace hg {
namespace {

using hg::testing::logged;

// A bar from 0 to 20 that shows 0.2 when empty, with a value text beside it.
class FillerBarTest : public ::testing::Test {
protected:
    FillerBarTest() {
        engine::log::capture();
        engine::log::clear_recent();
        // No test expects 0.7 as a computed scale, so finding it later proves that the bar was not
        // touched.
        bar_object.transform().local_scale = {0.7f, 2.0f, 3.0f};
        bar.max = 20.0f;
        bar.defaultScale = 0.2f;
        bar.valueText = &text_object.add_component<engine::Text3D>();
    }

    float scale_x() const { return bar_object.transform().local_scale.x; }
    engine::Engine game;
    engine::SceneObject& bar_object = game.create_object("bar");
    engine::SceneObject& text_object = game.create_object("bar value");
    FillerBar& bar = bar_object.add_component<FillerBar>();
};

TEST_F(FillerBarTest, AValueTweensTheBarOverHalfASecondKeepingItsHeightAndDepth) {
    struct Case {
        float value, scale;
    };
    // The share is held between 0 and 1: 5 of 20 gives 0.25, 30 gives 1 and -4 gives 0. The
    // default scale plays no part in this form.
    for (auto [value, scale] :
         {Case{5.0f, 0.25f}, {20.0f, 1.0f}, {30.0f, 1.0f}, {0.0f, 0.0f}, {-4.0f, 0.0f}}) {
        bar.updateBar(value);
        EXPECT_EQ(bar.value, value);
        game.run_for(0.6);
        EXPECT_NEAR(scale_x(), scale, 1e-5) << value;
    }
    bar.updateBar(10.0f);
    game.run_for(0.25);
    EXPECT_GT(scale_x(), 0.0f);
    EXPECT_LT(scale_x(), 0.5f) << "still on its way";
    EXPECT_EQ(bar_object.transform().local_scale.y, 2.0f);
    EXPECT_EQ(bar_object.transform().local_scale.z, 3.0f);
}

TEST_F(FillerBarTest, TheValueTextSetsTheBarAtOnceUpToTheFirstPlus) {
    struct Case {
        const char* text;
        float scale;
    };
    // "12+3" is read as 12, and 12 / 20 = 0.6. Zero and below show the default scale of 0.2.
    for (auto [text, scale] :
         {Case{"12+3", 0.6f}, {"5", 0.25f}, {" 10 + bonus", 0.5f}, {"40", 1.0f}, {"0", 0.2f}, {"-5", 0.2f}}) {
        bar.valueText->text = text;
        bar.updateBar();
        EXPECT_FLOAT_EQ(scale_x(), scale) << text;
    }
}

TEST_F(FillerBarTest, TheInverseFormAddsTheMissingShareToTheDefaultScale) {
    struct Case {
        const char* text;
        float scale;
    };
    // For 12 the missing share is 8 / 20 = 0.4, and with the default 0.2 that makes 0.6. At 0 the
    // whole share is missing, so the scale goes past 1 to 1.2.
    for (auto [text, scale] : {Case{"12+3", 0.6f}, {"20", 0.2f}, {"30", 0.2f}, {"-5", 1.2f}, {"0", 1.2f}}) {
        bar.valueText->text = text;
        bar.updateBar(true);
        EXPECT_FLOAT_EQ(scale_x(), scale) << text;
        bar.updateBar(false);
        EXPECT_FLOAT_EQ(scale_x(), scale) << text << ", whatever the argument";
    }
}

TEST_F(FillerBarTest, AnUnreadableTextOrAnEmptyRangeLeavesTheBarAsItIs) {
    // "+3" has nothing before its plus, and "12abc" must not pass as 12.
    for (const char* text : {"", "+3", "twelve", "12abc"}) {
        bar.valueText->text = text;
        bar.updateBar();
        bar.updateBar(true);
        EXPECT_EQ(scale_x(), 0.7f) << text;
    }
    EXPECT_TRUE(logged("cannot read a number from \"twelve\""));

    // With min equal to max there is no range to divide by. The scale stays, yet updateBar(5)
    // still stores its value.
    bar.max = bar.min;
    bar.valueText->text = "5";
    bar.updateBar();
    bar.updateBar(true);
    bar.updateBar(5.0f);
    game.run_for(0.6);
    EXPECT_EQ(scale_x(), 0.7f);
    EXPECT_EQ(bar.value, 5.0f);

    bar.valueText.reset(nullptr);
    bar.updateBar();
    EXPECT_TRUE(logged("FillerBar on bar has no value text"));
}

}  // namespace
}  // namespace hg
