/*
 * Checks the objective text at two levels. ObjectiveLine::words is called directly with plain
 * values to pin down its wording, then the built HUD is run frame by frame to see that the text
 * and the key and bomb counters follow LevelObjective and the Constants counts. HUD changes are
 * read after a frame has run, since the frame carries them to the screen.
 */
#include <gtest/gtest.h>

#include "core/LevelObjective.h"
#include "engine/ui/Text.h"
#include "hud/ObjectiveLine.h"
#include "tests/hud/HudTestSupport.h"

namespace hg {
namespace {

using Mode = Constants::GAME_MODE;

TEST(ObjectiveLine, SaysTheGoalElseWhatItCounts) {
    struct Case {
        const char* goal;
        Mode mode;
        bool escape_level;
        int guards_left, kills;
        const char* words;
    };
    // A set goal wins in either mode. Without one, RIOT counts the guards left, with the singular
    // at 1 and an empty line at 0, while SURVIVAL ignores its 10000 guards left and reports the 7
    // kills.
    for (auto [goal, mode, escape, left, kills, words] :
         {Case{"Find the key", Mode::ESCAPE, true, 3, 0, "Find the key"},
          {"Find the key", Mode::RIOT, false, 3, 0, "Find the key"},
          {"", Mode::RIOT, false, 5, 0, "5 guards left"},
          {"", Mode::RIOT, false, 1, 4, "1 guard left"},
          {"", Mode::RIOT, false, 0, 5, ""},
          {"", Mode::ESCAPE, true, 2, 0, "Find the way out"},
          {"", Mode::SURVIVAL, false, 10000, 7, "Guards down: 7"}}) {
        EXPECT_EQ(ObjectiveLine::words(goal, mode, escape, left, kills), words) << goal << " " << left;
    }
}

class ObjectiveOnTheHud : public ::testing::Test, public testing::HudFixture {};

// The fixture's spawner holds the first escape level.
TEST_F(ObjectiveOnTheHud, AGoalTheLevelSetsShowsUntilItIsCleared) {
    auto* objective = engine.find_object_of_type<LevelObjective>();
    ASSERT_NE(objective, nullptr) << "the HUD carries the seam";
    // The text is looked up again on each call, so every check reads what the HUD holds at that
    // moment.
    const auto line = [this] { return named("ObjectiveText").get_component<engine::Text>()->text; };
    engine.run_frames(1);
    EXPECT_EQ(line(), "Find the way out");
    objective->set_goal("Open the cell door");
    engine.run_frames(1);
    EXPECT_EQ(line(), "Open the cell door");
    objective->clear_goal();
    engine.run_frames(1);
    EXPECT_EQ(line(), "Find the way out");
}

TEST_F(ObjectiveOnTheHud, HeldKeysAndBombsShowWithTheirCounts) {
    struct Case {
        int keys, bombs;
        bool keys_shown, bombs_shown;
    };
    // The rows cover neither, one or both held. A counter at zero must not be found at all, so its
    // text is read only in rows that expect it.
    for (auto [keys, bombs, keys_shown, bombs_shown] :
         {Case{0, 0, false, false}, {2, 0, true, false}, {0, 3, false, true}, {1, 1, true, true}}) {
        Constants::NoOfKeys = keys;
        Constants::NoOfTimeBombs = bombs;
        engine.run_frames(1);
        EXPECT_EQ(engine.find("Keys") != nullptr, keys_shown) << keys;
        EXPECT_EQ(engine.find("TimeBombs") != nullptr, bombs_shown) << bombs;
        if (keys_shown) {
            EXPECT_EQ(named("KeysCount").get_component<engine::Text>()->text, std::to_string(keys));
        }
        if (bombs_shown) {
            EXPECT_EQ(named("TimeBombsCount").get_component<engine::Text>()->text, std::to_string(bombs));
        }
    }
    // The count is a static that outlives this test's engine, so the last row's bomb would
    // otherwise carry over into whatever runs next.
    Constants::NoOfTimeBombs = 0;
}

}  // namespace
}  // namespace hg
