/*
 * Pins down the static state and helpers of Constants by writing statics, calling a helper and
 * comparing the result. The statics belong to the process, not to a test object, so a value
 * written in one test stays visible to later ones unless something puts it back. Fixture tests run
 * with a live engine; the text wrapping and promo weapon tests call their functions without
 * creating one.
 */
#include "core/Constants.h"

#include <gtest/gtest.h>

#include "core/LMC.h"
#include "core/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"

namespace hg {
namespace {

class ConstantsTest : public ::testing::Test {
protected:
    engine::Engine engine;
};

// Holds only while no earlier write to these statics in the same process is still in effect.
TEST_F(ConstantsTest, AFreshProcessStartsAtTheClassDefaults) {
    EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::ESCAPE);
    EXPECT_EQ(Constants::Selected_Level, 1);
    EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::SPLASH);
    EXPECT_EQ(Constants::ENERGY_REFILL_COST, 10);
    EXPECT_EQ(Constants::Password, "7391");
    EXPECT_EQ(Constants::BRASK_TAG_PLAYER, "PlayerTank");
    EXPECT_TRUE(Constants::IsRevived);
    EXPECT_TRUE(Constants::isSupermoveEnabled);
    EXPECT_EQ(Constants::EnemiesCountFiringTutorial, 6);
    EXPECT_FALSE(Constants::discountedWeaponInfo.has_value());
}

// RIOT shares the name "Escape", so the returned text cannot tell those two modes apart.
TEST_F(ConstantsTest, ReturnGameModeNamesRiotAnEscapeMode) {
    struct Case {
        Constants::GAME_MODE mode;
        const char* name;
    };
    for (auto [mode, name] :
         {Case{Constants::GAME_MODE::ESCAPE, "Escape"}, Case{Constants::GAME_MODE::RIOT, "Escape"},
          Case{Constants::GAME_MODE::SURVIVAL, "Survival"}}) {
        Constants::SelectedGameMode = mode;
        EXPECT_EQ(Constants::Return_Game_Mode(), name) << static_cast<int>(mode);
    }
}

// The first line holds at most lineLength - 1 characters, later lines lineLength. At 5, "ab cd"
// has five characters and breaks, while "cd ef" then fits; at 6, "ab cd" stays whole. An overlong
// word is not split, and no break precedes the first word. Length counts characters, not bytes:
// the accented row is five characters in nine bytes and fits at 6.
TEST(ResolveTextSize, WrapsWithAFirstLineOneCharacterShorter) {
    struct Case {
        const char* input;
        int lineLength;
        const char* wrapped;
    };
    for (auto [input, lineLength, wrapped] : {
             Case{"ab cd ef", 5, "ab\ncd ef"},
             Case{"ab cd ef", 1, "ab\ncd\nef"},
             Case{"", 5, ""},
             Case{"", 0, ""},
             Case{"a", 1, "a"},
             Case{"abcdefgh cd", 5, "abcdefgh\ncd"},
             Case{"ab abcdefgh cd", 5, "ab\nabcdefgh\ncd"},
             Case{"ab cd", 6, "ab cd"},
             Case{"ab  cd", 10, "ab  cd"},
             Case{"ab  cd", 3, "ab\n cd"},
             Case{"\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9", 6, "\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9"},
         })
        EXPECT_EQ(Constants::ResolveTextSize(input, lineLength), wrapped)
            << '"' << input << "\" at " << lineLength;
}

TEST_F(ConstantsTest, ResetClearsTheVehicleRunStateButNotTheOtherTallies) {
    Constants::isGameOver = true;
    Constants::kill_count_soldier = Constants::kill_count_rocket = Constants::kill_count_copter = 3;
    Constants::kill_count_copCar = Constants::killBonus = Constants::currentCoin = 3;
    Constants::currentCash = Constants::stageBonus = 3;
    Constants::kill_count_tank = 7;
    Constants::kill_count_classic1 = 2;
    LMC::g_enemiesEscaped = LMC::totalEnemyUnitsInScene = 4;
    LMC::gameplayOver = true;

    Constants::reset();

    EXPECT_FALSE(Constants::isGameOver);
    // The list copies the values, so it has to be built after reset() has run.
    for (int cleared :
         {Constants::kill_count_soldier, Constants::kill_count_rocket, Constants::kill_count_copter,
          Constants::kill_count_copCar, Constants::killBonus, Constants::currentCoin, Constants::currentCash,
          Constants::stageBonus, LMC::g_enemiesEscaped, LMC::totalEnemyUnitsInScene})
        EXPECT_EQ(cleared, 0);
    EXPECT_FALSE(LMC::gameplayOver);
    EXPECT_EQ(Constants::kill_count_tank, 7);
    EXPECT_EQ(Constants::kill_count_classic1, 2);
}

// Setting true does not change the getter's answer, so callers cannot switch the promo on this
// way.
TEST(ShouldShowPromoWeapon, ReadsFalseEvenAfterBeingSet) {
    Constants::set_shouldShowPromoWeapon(true);
    EXPECT_FALSE(Constants::shouldShowPromoWeapon());
}

TEST_F(ConstantsTest, PlayerXpIsTheStoredExperience) {
    PreferenceManager::setXP(1234);
    EXPECT_EQ(Constants::getPlayerXp(), 1234);
}

// The lookup gives null in three cases: no container exists, the child has no AudioSource, or no
// child has that name.
TEST_F(ConstantsTest, AudioFromContainerIsTheNamedChildsSource) {
    EXPECT_EQ(Constants::getAudioFromContainer(Constants::Sound_Gun), nullptr);

    engine::SceneObject& container = engine.create_object("Sounds");
    container.set_tag("SoundContainer");
    auto& gun = engine.create_object(Constants::Sound_Gun, &container).add_component<engine::AudioSource>();
    engine.create_object(Constants::Sound_DragonIdle, &container);

    EXPECT_EQ(Constants::getAudioFromContainer(Constants::Sound_Gun), &gun);
    EXPECT_EQ(Constants::getAudioFromContainer(Constants::Sound_DragonIdle), nullptr);
    EXPECT_EQ(Constants::getAudioFromContainer(Constants::Sound_DragonDie), nullptr);
}

}  // namespace
}  // namespace hg
