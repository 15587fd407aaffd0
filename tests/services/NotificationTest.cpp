/*
 * Checks the notice about full energy from its scheduling in the game to its showing on the
 * desktop. When the application is paused, FuelPushServiceHandler works out the time left from the
 * meter in EnergyManagerNew and schedules a notice, and when the game comes back it cancels it.
 * DesktopNotifications is tested separately, with a function in place of the desktop, and holds
 * each notice until a frame finds it due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/DesktopNotifications.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "menus/EnergyManagerNew.h"
#include "menus/FuelPushServiceHandler.h"
#include "support/FakeNotificationService.h"
#include "support/Logged.h"

namespace hg {
namespace {

class EnergyNoticeTest : public ::testing::Test {
protected:
    EnergyNoticeTest() {
        engine::log::capture();
        auto fake = std::make_unique<testing::FakeNotificationService>();
        notices = fake.get();
        engine.set_notifications(std::move(fake));
        auto& holder = engine.create_object(FuelPushServiceHandler::object_tag);
        holder.set_tag(FuelPushServiceHandler::object_tag);
        holder.add_component<FuelPushServiceHandler>();
        // Lets the handler start before a test pauses the application.
        engine.run_frames(1);
    }

    engine::Engine engine;
    testing::FakeNotificationService* notices = nullptr;
};

// The notice comes when the meter is really full: the time left, in whole seconds.
TEST_F(EnergyNoticeTest, GoingToTheBackgroundSchedulesTheNoticeForWhenTheEnergyIsFull) {
    struct Case {
        float energy;
        std::int64_t delay_ms;
    };
    // The meter is full at 10 and gains one unit in 600 s. From 5 it needs 5 x 600 = 3000 s, from
    // 0 it needs 6000 s. The first case lacks 95.7 s, which is cut to 95 s and not rounded up.
    for (auto [energy, delay_ms] : {Case{10.0f - 95.7f / 600.0f, 95000}, {5.0f, 3000000}, {0.0f, 6000000}}) {
        notices->scheduled.clear();
        EnergyManagerNew::Instance().set_CurrentEnergy(energy);
        engine.pause_application(true);
        ASSERT_EQ(notices->scheduled.size(), 1u) << energy;
        EXPECT_EQ(notices->scheduled[0].delay_ms, delay_ms) << energy;
        engine.pause_application(false);
        // The list of cancelled notices is not cleared between cases, so its last entry is the one
        // that belongs to this case.
        EXPECT_EQ(notices->cancelled.back(), notices->scheduled[0].id) << "back in the game before it came";
    }
}

TEST_F(EnergyNoticeTest, NoNoticeWhenTheyAreSwitchedOffOrTheMeterIsFull) {
    struct Case {
        bool wanted;
        float energy;
    };
    // Each case has just one reason for silence: at 2 the meter is not full but notices are off,
    // at 10 notices are on but nothing is missing.
    for (auto [wanted, energy] : {Case{false, 2.0f}, {true, 10.0f}}) {
        PreferenceManager::setNotificationStatus(wanted);
        EnergyManagerNew::Instance().set_CurrentEnergy(energy);
        engine.pause_application(true);
        engine.pause_application(false);
        EXPECT_TRUE(notices->scheduled.empty()) << wanted << energy;
    }
}

TEST(EnergyNotice, WithoutANotificationServiceTheGameLogsItAndGoesOn) {
    engine::log::capture();
    engine::Engine engine;
    engine.create_object("Notices").add_component<FuelPushServiceHandler>();
    engine.run_frames(1);
    // From 4 the meter lacks 6 units, and 6 x 600 gives the 3600 s in the logged line.
    EnergyManagerNew::Instance().set_CurrentEnergy(4.0f);
    engine.pause_application(true);
    EXPECT_TRUE(testing::logged("no notification service here; the energy-full notice in 3600 s"));
    engine.pause_application(false);
}

// The desktop shows a notice at once, so the game holds it until its time.
TEST(DesktopNotices, ANoticeIsHandedOverOnTheFirstFrameAfterItsTimeUnlessCancelled) {
    engine::log::capture();
    engine::Engine engine;
    std::vector<std::string> shown;
    bool refuses = false;
    // Returning false means the desktop refused, with the reason written to failure. The function
    // reads refuses by reference, so the test can change the answer later.
    app::desktop::DesktopNotifications notices{
        engine, [&](const std::string& title, const std::string& body, std::string& failure) {
            if (refuses) failure = "the desktop said no";
            shown.push_back(title + ": " + body);
            return !refuses;
        }};
    notices.schedule("Full", "energy", 2000);
    const auto dropped = notices.schedule("Other", "cancelled", 1000);
    notices.cancel(*dropped);
    // At 1.95 s the cancelled notice, due at 1 s, would have been shown, and the other, due at 2
    // s, must still wait.
    engine.run_for(1.95);
    EXPECT_TRUE(shown.empty());
    // Game time now stands still, yet the next 0.1 s carries the notice past its 2 s, to 2.05 s.
    // The delay is therefore counted in unscaled time.
    engine.time().set_time_scale(0.0f);
    engine.run_for(0.1);
    EXPECT_EQ(shown, std::vector<std::string>{"Full: energy"}) << "the background's clock runs on";
    EXPECT_EQ(notices.pending(), 0u);
    refuses = true;
    // A delay of 0 makes the notice due on the next frame, where the refusal is logged with the
    // desktop's reason.
    notices.schedule("Again", "refused", 0);
    engine.run_frames(1);
    EXPECT_TRUE(testing::logged("notice \"Again\" could not be shown: the desktop said no"));
}

}  // namespace
}  // namespace hg
