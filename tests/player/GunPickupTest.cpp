/*
 * Plays riot levels to check that the gun pickup appears on level 7 but not on level 6, shows the
 * selected gun's model, and starts the firing lesson when the inmate reaches it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/PreferenceManager.h"
#include "hud/PlayedLevel.h"

namespace hg {
namespace {

using Mode = Constants::GAME_MODE;
using testing::PlayedLevel;

const glm::vec3 gun_pickup_at{3.0f, 0.0f, -13.0f};

TEST(GunPickup, OnlyTheFiringLevelHasItShowingTheSelectedGun) {
    for (const auto& [level, there] : {std::pair{7, true}, std::pair{6, false}}) {
        SCOPED_TRACE(level);
        PlayedLevel played{Mode::RIOT, level, PlayedLevel::Play::first,
                           [] { PreferenceManager::setSelectedGun(3); }};
        EXPECT_EQ(played.shown("GunPickup"), there);
        if (!there) continue;
        // Exactly one of the five models may show: gun 3, the stored selection.
        for (int gun = 1; gun <= 5; ++gun)
            EXPECT_EQ(played.shown(("Gun" + std::to_string(gun)).c_str()), gun == 3);
    }
}

TEST(GunPickup, TakingItOnTheFirstPlayStartsTheFiringLesson) {
    PlayedLevel played{Mode::RIOT, 7};
    EXPECT_FALSE(played.shown("FiringHand"));
    EXPECT_FALSE(played.shown("FiringMessage"));
    played.inmate().transform().set_position(gun_pickup_at);
    // The lesson must be up within three frames of the inmate reaching the pickup, while the
    // pickup itself is given another 0.2 s to disappear.
    played.engine.run_frames(3);
    EXPECT_TRUE(played.shown("FiringStick"));
    EXPECT_TRUE(played.shown("FiringHand"));
    EXPECT_TRUE(played.shown("FiringMessage"));
    EXPECT_FALSE(played.shown("PunchButton")) << "the fists wait while the gun is taught";
    played.engine.run_for(0.2);
    EXPECT_FALSE(played.shown("GunPickup"));
    // The hand is a passing hint: it has to be gone by the end of these seven seconds.
    played.engine.run_for(7.0);
    EXPECT_FALSE(played.shown("FiringHand"));
}

}  // namespace
}  // namespace hg
