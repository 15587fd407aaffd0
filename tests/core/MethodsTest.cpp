/*
 * Exercises the static Methods helpers against a live engine: pausing, the wait that holds loops,
 * random numbers, shuffling, sums, label updates and the player lookup. The helpers receive no
 * engine argument, yet act on the one the fixture builds, as the time scale and seeding checks
 * show. Pausing is seen from two sides, through the flags and scale it sets and through a ticking
 * routine that must stand still. The random tests judge many draws together, so they depend on the
 * fixture's fixed seed for repeatable results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/Methods.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"

namespace hg {
namespace {

// A timed loop that yields to the pause wait, the way the game's loops do.
class Ticker : public engine::Component {
public:
    int ticks = 0;

    // Each pass counts before it yields, and asks for the pause wait after the next frame has
    // come. While the game runs, sync returns an empty optional and the loop goes straight on to
    // its next tick.
    engine::Routine tick_each_frame() {
        for (;;) {
            ++ticks;
            co_await engine::next_frame();
            if (auto wait = Methods::sync(*this)) co_await *wait;
        }
    }
};

class MethodsTest : public ::testing::Test {
protected:
    // A fixed seed makes the statistical checks below give the same result on every run.
    engine::Engine engine{{.seed = 7}};
};

TEST_F(MethodsTest, PauseAndResumeAreIdempotent) {
    struct Case {
        bool pause;
        bool paused;
        float scale;
    };
    // State carries over from row to row, so the order matters: resume while running, pause, pause
    // again, resume, resume again.
    for (auto [pause, paused, scale] : {Case{false, false, 1.0f},
                                        {true, true, 0.0f},
                                        {true, true, 0.0f},
                                        {false, false, 1.0f},
                                        {false, false, 1.0f}}) {
        // Both calls return the resulting pause state, not whether anything changed, so a repeated
        // pause still gives true.
        EXPECT_EQ(pause ? Methods::pauseGame() : Methods::resumeGame(), paused);
        EXPECT_EQ(Methods::isPaused(), paused);
        EXPECT_EQ(Methods::GAME_TIMESCALE, scale);
        EXPECT_EQ(engine.time().time_scale(), scale);
    }
}

TEST_F(MethodsTest, SyncHoldsALoopWhilePausedAndReleasesItAfterResume) {
    auto& ticker = engine.create_object("ticker").add_component<Ticker>();
    ticker.start_routine(ticker.tick_each_frame());
    engine.run_frames(3);
    int running = ticker.ticks;
    EXPECT_GE(running, 3);

    Methods::pauseGame();
    // These frames let the loop reach its wait before the count is taken as the reference.
    engine.run_frames(2);
    int held = ticker.ticks;
    engine.run_frames(30);
    EXPECT_EQ(ticker.ticks, held) << "no tick while paused";
    // Changes the engine's scale behind the back of Methods, so a wait that watched the engine's
    // time would end here.
    engine.time().set_time_scale(0.5f);
    engine.run_frames(30);
    EXPECT_EQ(ticker.ticks, held) << "the pause flag holds it, whatever runs the physics steps";

    Methods::resumeGame();
    engine.run_frames(5);
    // Five frames run but three ticks are enough, which leaves room for the frames spent on
    // leaving the wait.
    EXPECT_GE(ticker.ticks, held + 3) << "ticks again once resumed";
}

TEST_F(MethodsTest, SyncGivesAWaitOnlyWhilePausedOnAnActiveObject) {
    auto& ticker = engine.create_object("ticker").add_component<Ticker>();
    struct Case {
        bool paused;
        bool active;
        bool waits;
    };
    for (auto [paused, active, waits] :
         {Case{false, true, false}, {true, true, true}, {true, false, false}, {false, false, false}}) {
        // Writes the static scale without calling pauseGame, so this value alone has to make sync
        // hand out a wait.
        Methods::GAME_TIMESCALE = paused ? 0.0f : 1.0f;
        ticker.object().set_active(active);
        auto wait = Methods::sync(ticker);
        EXPECT_EQ(wait.has_value(), waits) << "paused " << paused << ", active " << active;
        if (wait) {
            EXPECT_TRUE(wait->running());
        }
    }
}

TEST_F(MethodsTest, RandomNumbersCoverTheirRangeWithoutTheUpperBound) {
    struct Case {
        int min, max;
    };
    // The upper bound is exclusive: 500 to 700 gives 500 to 699, which is 200 values. For the
    // empty range 4 to 4 the result is min itself, hence max(4, 3) = 4 and one distinct value.
    for (auto [min, max] : {Case{500, 700}, {0, 1}, {-3, 2}, {4, 4}}) {
        std::set<int> seen;
        // With 200 possible values, 5000 draws leave a given one out with a chance of about e to
        // the power of -25, so a gap points to the range and not to luck.
        for (int i = 0; i < 5000; ++i) seen.insert(Methods::getRandomNumber(min, max));
        EXPECT_EQ(*seen.begin(), min) << min << ".." << max;
        EXPECT_EQ(*seen.rbegin(), std::max(min, max - 1)) << min << ".." << max;
        EXPECT_EQ(static_cast<int>(seen.size()), std::max(1, max - min)) << min << ".." << max;
    }
    // The form with one argument starts at zero, so 10 must give exactly 0 to 9.
    for (int n : {1, 2, 10}) {
        std::set<int> seen, all;
        for (int i = 0; i < 1000; ++i) seen.insert(Methods::getRandomNumber(n));
        for (int v = 0; v < n; ++v) all.insert(v);
        EXPECT_EQ(seen, all) << n;
    }
}

TEST_F(MethodsTest, ShuffleIsAUniformPermutationInEveryForm) {
    std::map<std::vector<int>, int> orders;
    // Three entries have six orders, so 12000 shuffles should give each about 2000. The standard
    // deviation is about 41, which makes the tolerance of 120 roughly three deviations.
    for (int i = 0; i < 12000; ++i) {
        std::vector<int> list{0, 1, 2};
        Methods::Shuffle(list);
        ++orders[list];
    }
    // The map holds just the orders that occurred, so the loop below could not notice a missing
    // one.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 2000, 120) << order[0] << order[1] << order[2];

    // A built-in array, a vector and a span each have to keep their entries, with none lost or
    // doubled.
    int ints[] = {1, 2, 3, 4, 5, 6, 7, 8};
    Methods::Shuffle(ints);
    std::vector<std::string> names{"a", "b", "c", "d", "e"};
    Methods::Shuffle(names);
    std::array<std::string, 4> objects{"w", "x", "y", "z"};
    Methods::Shuffle(std::span<std::string>(objects));

    EXPECT_TRUE(
        std::is_permutation(std::begin(ints), std::end(ints), std::array{1, 2, 3, 4, 5, 6, 7, 8}.begin()));
    EXPECT_TRUE(std::is_permutation(names.begin(), names.end(),
                                    std::array<std::string, 5>{"a", "b", "c", "d", "e"}.begin()));
    EXPECT_TRUE(std::is_permutation(objects.begin(), objects.end(),
                                    std::array<std::string, 4>{"w", "x", "y", "z"}.begin()));
}

TEST_F(MethodsTest, ASeededRunShufflesTheSameWay) {
    // Reseeding the engine's generator before each shuffle makes the result depend on the seed
    // alone.
    auto shuffled = [this](std::uint64_t seed) {
        engine.random().seed(seed);
        std::vector<int> list(20);
        std::iota(list.begin(), list.end(), 0);
        Methods::Shuffle(list);
        return list;
    };
    EXPECT_EQ(shuffled(11), shuffled(11));
    EXPECT_NE(shuffled(11), shuffled(12));
}

TEST(CalculateSum, AddsEveryEntry) {
    struct Case {
        std::vector<int> values;
        int sum;
    };
    for (const auto& [values, sum] : {Case{{}, 0}, {{5}, 5}, {{1, 2, 3}, 6}, {{-4, 4, 10}, 10}})
        EXPECT_EQ(Methods::calculateSum(values), sum) << values.size();
}

TEST_F(MethodsTest, UpdateTextSetsLabelsAndSkipsMissingOnes) {
    auto& label = engine.create_object("label").add_component<engine::Text>();
    auto& sign = engine.create_object("sign").add_component<engine::Text3D>();
    Methods::UpdateText(&label, "$ 120");
    Methods::UpdateText(&sign, "EXIT");
    // The cast names the label type, which a bare null does not carry.
    Methods::UpdateText(static_cast<engine::Text*>(nullptr), "lost");
    EXPECT_EQ(label.text, "$ 120");
    EXPECT_EQ(sign.text, "EXIT");
}

TEST_F(MethodsTest, ThePlayerIsFoundOnceAndForgottenWhenDestroyed) {
    EXPECT_EQ(Methods::getPlayer(), nullptr);
    auto& inmate = engine.create_object("inmate");
    inmate.set_tag("Player");
    // The earlier lookup found nobody, and that miss must not be remembered.
    EXPECT_EQ(Methods::getPlayer(), &inmate);

    auto& other = engine.create_object("other inmate");
    other.set_tag("Player");
    // A fresh search by tag would now give the other object, so getting the first one back proves
    // the cache.
    inmate.set_tag("Untagged");
    EXPECT_EQ(Methods::getPlayer(), &inmate) << "cached";

    engine.destroy(inmate);
    // After the destroyed player is gone, the lookup has to search by tag again.
    engine.run_frames(1);
    EXPECT_EQ(Methods::getPlayer(), &other);
}

}  // namespace
}  // namespace hg
