/*
 * Checks the two resets of the game's static state. The full reset puts statics spread over
 * several classes back at their defaults, while the level reset touches just the per-level flags
 * and leaves what the level definition sets. Both tests first move values away from what they
 * expect and then call the reset, without needing an engine.
 */
#include "core/SharedState.h"

#include <gtest/gtest.h>

#include "core/BgMusic.h"
#include "core/Constants.h"
#include "core/LMC.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "core/SwitchScreenScript.h"
#include "engine/AudioSource.h"

namespace hg {
namespace {

TEST(SharedState, AResetPutsEveryClassBackAtItsDefaults) {
    // Each value differs from its default, since one already at its default would pass without
    // being reset. A static added to the reset needs a line here and one below.
    Constants::Selected_Level = 9;
    Constants::SelectedGameMode = Constants::GAME_MODE::SURVIVAL;
    Constants::Password = "0000";
    Constants::discountedWeaponInfo = WeaponInfo{.id = 3};
    Constants::DoorOpened = true;
    Methods::isPausedVar = true;
    Methods::GAME_TIMESCALE = 0.0f;
    // Any present value will do, because the check is that the reset leaves this empty.
    LMC::currentLevelData = LevelData{};
    LMC::gameplayOver = true;
    SwitchScreenScript::Target = "ServerLogin";
    PreferenceManager::playCount = 4;
    BgMusic::objectCounts = 2;
    engine::AudioListener::volume = 0.25f;

    reset_shared_state();

    EXPECT_EQ(Constants::Selected_Level, 1);
    EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::ESCAPE);
    EXPECT_EQ(Constants::Password, "7391");
    EXPECT_FALSE(Constants::discountedWeaponInfo);
    EXPECT_FALSE(Constants::DoorOpened);
    EXPECT_FALSE(Methods::isPausedVar);
    EXPECT_EQ(Methods::GAME_TIMESCALE, 1.0f);
    EXPECT_FALSE(LMC::currentLevelData);
    EXPECT_FALSE(LMC::gameplayOver);
    EXPECT_EQ(SwitchScreenScript::Target, "Menu");
    EXPECT_EQ(PreferenceManager::playCount, 0);
    EXPECT_EQ(BgMusic::objectCounts, 0);
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
}

TEST(SharedState, ALevelStartClearsItsFlagsWithTheDoorOpenAndTheComputerRoomReached) {
    Constants::ColorChangedVariable = false;
    Constants::InDoorCollider = Constants::CardEquiped = Constants::TimeBombUsed = true;
    Constants::WeaponEquippedLevel = Constants::CCTVFirstLevel = Constants::ComputerRoomLevel = true;
    Constants::isGernadeLevel = Constants::isGasCylinderLevel = Constants::FirstLaserLevel = true;
    // These two go the other way: they start false because the reset has to set them to true.
    Constants::DoorOpened = Constants::ComputerRoomReached = false;
    Constants::NoOfTimeBombs = Constants::NoOfGasCylinders = 2;
    // Neither this nor initalReached is at its cleared value, so a reset that touched them would
    // show.
    Constants::NoOfKeys = 3;
    Constants::initalReached = true;

    reset_level_flags();

    EXPECT_TRUE(Constants::ColorChangedVariable);
    // The combined condition is false only if each flag in it is false, so one line covers three.
    EXPECT_FALSE(Constants::InDoorCollider || Constants::CardEquiped || Constants::TimeBombUsed);
    EXPECT_FALSE(Constants::WeaponEquippedLevel || Constants::CCTVFirstLevel || Constants::ComputerRoomLevel);
    EXPECT_FALSE(Constants::isGernadeLevel || Constants::isGasCylinderLevel || Constants::FirstLaserLevel);
    // Both counters start at 2, so leaving either one uncleared keeps the sum above zero.
    EXPECT_EQ(Constants::NoOfTimeBombs + Constants::NoOfGasCylinders, 0);
    EXPECT_TRUE(Constants::DoorOpened) << "a level without a third checkpoint has no locked door";
    EXPECT_TRUE(Constants::ComputerRoomReached) << "a level without a computer room has it behind it";
    EXPECT_EQ(Constants::NoOfKeys, 3) << "keys are the level definition's to set";
    EXPECT_TRUE(Constants::initalReached) << "the objective chain is the level definition's to set";
}

}  // namespace
}  // namespace hg
