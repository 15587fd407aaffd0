/*
 * Pins down what PreferenceManager reads from and writes to the settings store: keys, defaults,
 * limits and the handling of unreadable values. Tests call its static functions and then look into
 * the raw store, or plant a raw value and read it back through a getter. Many getters answer with
 * a default and leave the store alone, while the energy, consent and close time readers write
 * theirs on the first read. Since the keys and stored forms are what saved progress depends on, an
 * expected value here is also a promise to existing saves.
 */
#include "core/PreferenceManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace hg {
namespace {

using PM = PreferenceManager;

// A fresh installation: every test gets an empty in-memory store and a manual clock.
class PreferenceManagerTest : public ::testing::Test {
protected:
    // Raw access, so a test can check the exact key and value and not just that a setter and
    // getter agree.
    engine::SettingsStore& store() { return engine.settings(); }
    // Rounds the clock down to the tick, the precision in which times are stored. Comparing with
    // the unrounded time could fail on the lost fraction.
    engine::DateTime now_to_the_tick() { return std::chrono::floor<engine::Ticks>(engine.time().now()); }

    engine::Engine engine;
};

TEST_F(PreferenceManagerTest, AFreshInstallationReadsTheStartingProgress) {
    EXPECT_EQ(PM::getPlayerCash(), 200);
    EXPECT_EQ(PM::getPlayerCoins(), 5);
    EXPECT_EQ(PM::getXP(), 0);
    // Starting at -1 shows that the call fills in both output parameters.
    int xp = -1, next = -1;
    EXPECT_EQ(PM::getXP_LEVEL_2(xp, next), 1);
    EXPECT_EQ(xp, 0);
    EXPECT_EQ(next, 20);
    EXPECT_EQ(PM::getEscapeLevel(), 1);
    EXPECT_EQ(PM::getRiotLevel(), 1);
    EXPECT_EQ(PM::episode2_level(), 11);
    EXPECT_EQ(PM::getSurvivalMax(), 0);
    EXPECT_TRUE(PM::getSoundStatus());
    EXPECT_TRUE(PM::getMusicStatus());
    EXPECT_TRUE(PM::getNotificationStatus());
    EXPECT_EQ(PM::getXP_Prev(), -1);
    EXPECT_EQ(PM::getSelectedGun(), 1);
    EXPECT_EQ(PM::NumberOfTimesTillSuggestion(), 3);
    EXPECT_TRUE(PM::getFirstResultStatus());
    EXPECT_FLOAT_EQ(PM::getEnergyValue(), 1.0f);
    // Stands last so that it covers all the reads above.
    EXPECT_TRUE(store().entries().empty()) << "reading a default must not write it";
}

TEST_F(PreferenceManagerTest, LevelProgressNeverExceedsTheLevelsInBuild) {
    struct Case {
        std::function<void(int)> set;
        const char* key;
        int level, stored;
    };
    // Level 24 is the highest that can be stored: 30 and 25 are cut to it, 24 itself is kept and 7
    // passes unchanged.
    for (const auto& [set, key, level, stored] :
         {Case{PM::setEscapeLevel, "EscapeLevel", 30, 24}, Case{PM::setRiotLevel, "RiotLevel", 25, 24},
          Case{PM::setEscapeLevel, "EscapeLevel", 24, 24}, Case{PM::setRiotLevel, "RiotLevel", 7, 7}}) {
        set(level);
        EXPECT_EQ(store().get_int(key), stored) << key << " " << level;
    }
}

TEST_F(PreferenceManagerTest, ExperienceLevelThresholdsAndLimits) {
    struct Case {
        int xp, level, limit;
    };
    // The limits behave differently in the two ranges. At the low end reaching the limit raises
    // the level: 19 is level 1 and 20 is level 2. Beyond 2127234 the limit still belongs to its
    // level: 2193258 is 101 and 2193259 is 102. At 2127234 itself the level jumps from 91 to 100
    // while the reported limit stays the same.
    for (auto [xp, level, limit] : {Case{0, 1, 20},
                                    {19, 1, 20},
                                    {20, 2, 600},
                                    {599, 2, 600},
                                    {2062362, 91, 2127234},
                                    {2127233, 91, 2127234},
                                    {2127234, 100, 2127234},
                                    {2127235, 101, 2193258},
                                    {2193258, 101, 2193258},
                                    {2193259, 102, 2260434},
                                    {2260434, 102, 2260434},
                                    {2328762, 103, 2328762}}) {
        PM::setXP(xp);
        int stored = 0, next = 0;
        EXPECT_EQ(PM::getXP_LEVEL_2(stored, next), level) << xp;
        EXPECT_EQ(stored, xp);
        // Above 2127234 the distance between limits grows by 1152 each time in these rows: 66024,
        // then 67176, then 68328.
        EXPECT_EQ(next, limit) << xp;
        // The form without output parameters must give the same level.
        EXPECT_EQ(PM::getXP_LEVEL(), level) << xp;
    }
}

TEST_F(PreferenceManagerTest, ExperienceNearTheIntLimitReportsTheLimitUnwrapped) {
    // The next limit would lie beyond what an int can hold, so it has to be reported as the
    // largest int instead of wrapping to a negative number.
    PM::setXP(std::numeric_limits<int>::max());
    int stored = 0, next = 0;
    EXPECT_GT(PM::getXP_LEVEL_2(stored, next), 103);
    EXPECT_EQ(next, std::numeric_limits<int>::max());
}

TEST_F(PreferenceManagerTest, OneWayPropertiesStoreOneWhateverIsSet) {
    struct Case {
        const char* key;
        std::function<void(bool)> set;
        std::function<bool()> get;
    };
    // Each setter is called with false, the argument that would show if it were stored. It still
    // stores 1, so these flags cannot be cleared through their setters.
    for (const auto& [key, set, get] : {Case{"Has_Rated_Us", PM::set_HasRatedUs, PM::HasRatedUs},
                                        Case{"Has_LogIn", PM::set_HasLogIn, PM::HasLogIn},
                                        Case{"Ads_Removed", PM::set_AdsRemoved, PM::AdsRemoved}}) {
        EXPECT_FALSE(get()) << key;
        set(false);
        EXPECT_EQ(store().get_int(key), 1) << key;
        EXPECT_TRUE(get()) << key;
    }
}

TEST_F(PreferenceManagerTest, WeaponsClothesAndCharactersShareOneOwnershipFlag) {
    // One key made of the prefix and the number serves all three kinds. Buying cloth 3 therefore
    // also marks item 3 and character 3 as owned, and the kinds need separate numbers to be owned
    // separately.
    PM::setClothBought(3);
    EXPECT_EQ(store().get_int("ITEM_BOUGHT3"), 1);
    EXPECT_TRUE(PM::getitemBought(3));
    EXPECT_TRUE(PM::getCharBought(3));
    EXPECT_FALSE(PM::getitemBought(4));
    PM::setCharBought(12);
    EXPECT_TRUE(PM::getClothBought(12));
}

TEST_F(PreferenceManagerTest, LeaderboardPromptAnswersTrueFiveTimesThenFalse) {
    // Asking is itself what counts, so each call changes the store. The counter runs on after the
    // fifth answer and ends at 8, not at 5.
    for (int call = 1; call <= 5; ++call) EXPECT_TRUE(PM::ShouldShowLeaderboard()) << call;
    for (int call = 6; call <= 8; ++call) EXPECT_FALSE(PM::ShouldShowLeaderboard()) << call;
    EXPECT_EQ(store().get_int("LEADERBOARDCOUNT"), 8);
}

TEST_F(PreferenceManagerTest, VehicleStatsStartAtTheTableDefaults) {
    struct Case {
        int i;
        float armour, interval, damage, engine;
    };
    // Stability holds the armour, Zoom the firing interval and Capacity the engine power. Index 24
    // is the last one in the tables.
    for (auto [i, armour, interval, damage, engine_power] :
         {Case{0, 65, 3.5f, 45, 6}, Case{3, 286, 1.575f, 442, 28}, Case{24, 1, 4.5f, 60, 30}}) {
        EXPECT_FLOAT_EQ(PM::getAirGunStability(i), armour) << i;
        EXPECT_FLOAT_EQ(PM::getAirGunZoom(i), interval) << i;
        EXPECT_FLOAT_EQ(PM::getAirGunDamage(i), damage) << i;
        EXPECT_FLOAT_EQ(PM::getAirGunCapacity(i), engine_power) << i;
        // Upgrade levels are counted from 1 and not from 0.
        EXPECT_EQ(PM::getAirGunDamageLevel(i), 1) << i;
    }
}

TEST_F(PreferenceManagerTest, VehicleStatUpgradesStopAtTheirLimits) {
    struct Case {
        const char* key;
        std::function<void(int, float)> upgrade;
        float step, stored;
    };
    // Starting from the defaults of vehicle 0, damage 45 + 200 stops at 161 while 45 + 10 gives
    // 55. Zoom is an interval, so upgrading lowers it: 3.5 - 2 stops at 2.45 and 3.5 - 0.5 gives
    // 3.0. Stability 65 + 100 lands exactly on its limit of 165, and capacity 6 + 100 stops at 15.
    for (const auto& [key, upgrade, step, stored] :
         {Case{"AirGunDamage0", PM::upgradeAirGunDamage, 200, 161},
          Case{"AirGunDamage0", PM::upgradeAirGunDamage, 10, 55},
          Case{"AirGunZoom0", PM::upgradeAirGunZoom, 2, 2.45f},
          Case{"AirGunZoom0", PM::upgradeAirGunZoom, 0.5f, 3.0f},
          Case{"AirGunStability0", PM::upgradeAirGunStability, 1000, 165},
          Case{"AirGunStability0", PM::upgradeAirGunStability, 100, 165},
          Case{"AirGunCapacity0", PM::upgradeAirGunCapacity, 100, 15},
          Case{"AirGunCapacity0", PM::upgradeAirGunCapacity, 1, 7}}) {
        // Puts the stat back at its table default. Otherwise the second damage row would start
        // from the 161 left by the first.
        store().delete_all();
        upgrade(0, step);
        EXPECT_FLOAT_EQ(store().get_float(key), stored) << key << " by " << step;
    }
}

TEST_F(PreferenceManagerTest, StatLevelsRiseOnlyFromNineOrBelow) {
    struct Case {
        int level, step, stored;
    };
    // The level before the step decides, and the sum is not cut: 9 + 3 is stored as 12, while 10 +
    // 1 leaves 10 as it was.
    for (auto [level, step, stored] :
         {Case{1, 1, 2}, Case{9, 1, 10}, Case{9, 3, 12}, Case{10, 1, 10}, Case{12, 1, 12}}) {
        PM::setAirGunDamageLevel(0, level);
        PM::upgradeAirGunDamageLevel(0, step);
        EXPECT_EQ(store().get_int("AirGunDamageLevel0"), stored) << level << " + " << step;
    }
    // Nothing is stored for vehicle 2, so each level rises from its default of 1 to 2.
    PM::upgradeAirGunZoomLevel(2, 1);
    PM::upgradeAirGunStabilityLevel(2, 1);
    PM::upgradeAirGunCapacityLevel(2, 1);
    for (const char* key : {"AirGunZoomLevel2", "AirGunStabilityLevel2", "AirGunCapacityLevel2"})
        EXPECT_EQ(store().get_int(key), 2) << key;
}

TEST_F(PreferenceManagerTest, AVehicleIndexOutsideTheTablesChangesNothing) {
    // The nearest indices on either side of the valid range, 0 to 24.
    for (int i : {-1, 25}) {
        EXPECT_FLOAT_EQ(PM::getAirGunDamage(i), 0.0f) << i;
        PM::upgradeAirGunDamage(i, 5);
        PM::upgradeAirGunZoom(i, 5);
        PM::upgradeAirGunStability(i, 5);
        PM::upgradeAirGunCapacity(i, 5);
    }
    // Neither the reads nor the upgrades may leave a key behind, such as one ending in -1 or 25.
    EXPECT_TRUE(store().entries().empty());
}

TEST_F(PreferenceManagerTest, CoinsNeverStoredAreTheStartingCoinsButTheRiotLockSeesZero) {
    EXPECT_EQ(PM::getPlayerCoins(), 5);
    // The sum has to start from the default of 5 and not from the zero of a missing key, so 5 + 2
    // gives 7.
    PM::incrementPlayerCoins(2);
    EXPECT_EQ(PM::getPlayerCoins(), 7) << "a first coin reward adds to the coins the menu showed";
    // With no riot level stored, the direct reader gives 0 where getRiotLevel gives its default of
    // 1, so the two are not interchangeable.
    EXPECT_EQ(PM::riot_level_direct(), 0);
    EXPECT_EQ(PM::getRiotLevel(), 1);
}

TEST_F(PreferenceManagerTest, CurrencyCountersReadTheDefaultAndStoreTheResult) {
    // A missing key counts as its default before the change is applied, and the result is stored:
    // cash goes from 200 to 250.
    PM::incrementPlayerCash(50);
    EXPECT_EQ(store().get_int("PlayerCash"), 250);
    PM::decrementPlayerCoins(2);
    EXPECT_EQ(store().get_int("PlayerCoins"), 3);
    // The amount is a signed change, so -30 takes health from its default of 100 down to 70.
    PM::UpdatePlayerHealth(-30);
    EXPECT_EQ(store().get_int("PlayerHealth"), 70);
    PM::upgradeAirGunRate3(5);
    EXPECT_EQ(store().get_int("AirGunRate3"), 205);
    // The caller passes the whole key here, and the default behind it is 5.
    PM::upgradeAirGunAttack("AirGunAttack1", 2);
    EXPECT_EQ(store().get_int("AirGunAttack1"), 7);
    PM::upgradeMinesLevel(2);
    EXPECT_EQ(store().get_int("MinesLevel"), 3);
    // Takes no amount: each call adds one, starting from zero.
    PM::SetRewardedVideoCount();
    PM::SetRewardedVideoCount();
    EXPECT_EQ(store().get_int("RewardedVideoCount"), 2);
}

TEST_F(PreferenceManagerTest, SumsStopAtTheEndsOfAnIntInsteadOfWrapping) {
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    struct Case {
        const char* key;
        int stored;
        std::function<void()> add;
        int expected;
    };
    // Covers both ends of the range, with 10 + 4 = 14 as the ordinary case. Subtracting the
    // smallest int from 100 is the tricky row: its negation does not fit in an int, so the
    // decrement must not be done by negating first. The true result is above the largest int and
    // is held there.
    const std::vector<Case> cases{
        {"PlayerCash", top, [] { PM::incrementPlayerCash(40); }, top},
        {"PlayerCash", bottom + 5, [] { PM::decrementPlayerCash(10); }, bottom},
        {"PlayerCash", 100, [] { PM::decrementPlayerCash(bottom); }, top},
        {"PlayerCoins", top - 2, [] { PM::incrementPlayerCoins(5); }, top},
        {"experience", top - 1, [] { PM::add_xp(4); }, top},
        {"experience", 10, [] { PM::add_xp(4); }, 14},
        {"Hunts", top, [] { PM::add_hunt(); }, top},
        {"LEADERBOARDCOUNT", top, [] { PM::ShouldShowLeaderboard(); }, top},
    };
    for (const auto& [key, stored, add, expected] : cases) {
        // Plants the start value directly, without going through a setter.
        store().set_int(key, stored);
        add();
        EXPECT_EQ(store().get_int(key), expected) << key << " from " << stored;
    }
}

TEST_F(PreferenceManagerTest, ReadersTakeTheirKeysLetterForLetter) {
    struct Case {
        const char* key;
        std::function<int()> get;
    };
    // The spelling of a key is part of the saved data, odd ones such as FirirngTutorial and
    // InvisiabilityLevel included. Correcting one would make values saved under it unreadable.
    for (const auto& [key, get] : {
             Case{"experience", PM::getXP},
             Case{"PlayerPower", PM::getPlayePower},
             Case{"experiencePrevAfter99", PM::getXP_Prev},
             Case{"UnlockMode2", PM::unlock_mode2},
             Case{"SurvLast", PM::getSurvLast},
             Case{"Level", PM::getLevelNumber},
             Case{"Hunts", PM::getHuntsNumber},
             Case{"RandomLevel", PM::getRandomLevelNumber},
             Case{"SpecialLevel", PM::getSpecialLevelNumber},
             Case{"ITEM_EQUIPPED", PM::getItemEquipped},
             Case{"CLOTH_EQUIPPED", PM::getClothEquipped},
             Case{"CHAR_EQUIPPED", PM::getCharEquipped},
             Case{"AirGunRate5", PM::getAirGunRate5},
             Case{"GrenadeGunRate", PM::getGrenadeGunRate},
             Case{"InvisiabilityLevel", PM::getInvisiabilityLevel},
             Case{"AtillaryLevel", PM::getAtillaryLevel},
             Case{"KillShots", PM::getKillShots},
             Case{"FirsTimeBomb", PM::getFirsTimeBomb},
             Case{"FirirngTutorial", PM::getFiringTutorial},
             Case{"firsttimeriotunlocked", PM::getfirsttimeriotunlocked},
             Case{"ForceFail", PM::force_fail},
             Case{"Transition", PM::transition},
             Case{"K_Num_Played", PM::NumberOfTimesGameIsPlayed},
             Case{"NoOfTimesGamePlayed", PM::times_game_played},
             Case{"RemoveAdsSuccessCount", PM::getRemoveAdsSuccessCount},
             Case{"FirstTimeEnergySet", PM::first_time_energy_set},
         }) {
        // A reader that used another key would miss this value and answer with its default.
        store().set_int(key, 77);
        EXPECT_EQ(get(), 77) << key;
    }
}

TEST_F(PreferenceManagerTest, ComposedKeysAppendTheNumberWithoutSeparator) {
    // The number follows the prefix directly, so level 5 is kept under LVL5.
    PM::setLevelUnlocked(5);
    PM::HasPlayedLevel(12);
    PM::setGunUpgrading(3, true);
    PM::setAirGunDamage(0, 99);
    // A timer's name is appended in the same way as a number.
    PM::setGenericTimerValue("energy", 0.25f);
    EXPECT_EQ(store().get_int("LVL5"), 1);
    EXPECT_EQ(store().get_int("Tag_HasPlayedBossLevelCheck12"), 1);
    EXPECT_EQ(store().get_int("GunUpgrading3"), 1);
    EXPECT_FLOAT_EQ(store().get_float("AirGunDamage0"), 99);
    EXPECT_FLOAT_EQ(store().get_float("adrenalineValueGenericenergy"), 0.25f);
    EXPECT_TRUE(PM::getLevelUnlocked(5));
    // LVL5 is set, but LVL50 is a different key, so the shared beginning must not count as a
    // match.
    EXPECT_FALSE(PM::getLevelUnlocked(50));
    EXPECT_TRUE(PM::HasPlayedLevelAlready(12));
    EXPECT_TRUE(PM::getGunUpgrading(3));
}

TEST_F(PreferenceManagerTest, FlagSettersStoreOneAndGettersReturnTheRawValue) {
    struct Case {
        const char* key;
        std::function<void()> set;
        std::function<int()> get;
    };
    for (const auto& [key, set, get] :
         {Case{"FirstTimeKey", PM::SetFirstTimeKey, PM::getFirstTimeKey},
          Case{"WeaponEquipped", PM::SetWeaponEquipped, PM::getWeaponEquipped},
          Case{"CineMaticHasPlayed", PM::SetCineMaticHasPlayed, PM::getCineMaticHasPlayed},
          Case{"RiotUnlocked", PM::SetriotUnlocked, PM::getriotUnlocked}}) {
        EXPECT_EQ(get(), 0) << key;
        set();
        EXPECT_EQ(store().get_int(key), 1) << key;
        // No setter here stores a 2. Planting one shows that the getter passes the integer on and
        // does not reduce it to 0 or 1.
        store().set_int(key, 2);
        EXPECT_EQ(get(), 2) << key;
    }
    PM::setGameTutorialShown();
    EXPECT_EQ(store().get_int("GameTutorial"), 1);
}

TEST_F(PreferenceManagerTest, ReadersThatIgnoreTheStore) {
    // Both values are planted to contradict the answers below, which therefore cannot have come
    // from these keys.
    store().set_int("GameTutorial", 0);
    store().set_int("FirstLaunch", 1);
    EXPECT_EQ(PM::getGameTutorialShowin(), 1);
    EXPECT_EQ(PM::getStoreTutorialShown(), 1);
    EXPECT_FALSE(PM::isFirstLaunch());
    // Unlike the readers above, this one does follow its setter.
    EXPECT_TRUE(PM::isFirstGameLaunch());
    PM::setFirstGameLaunch();
    EXPECT_FALSE(PM::isFirstGameLaunch());
}

TEST_F(PreferenceManagerTest, EnergyAndConsentReadersStoreTheirDefaultOnFirstRead) {
    EXPECT_FLOAT_EQ(PM::current_energy(), 10.0f);
    // The fallback of -1 would come back if the read had not stored its default.
    EXPECT_FLOAT_EQ(store().get_float("current_energy", -1), 10.0f);
    EXPECT_EQ(PM::privacy_policy_accepted(), 0);
    EXPECT_EQ(PM::privacy_policy_shown(), 0);
    // A stored zero and a missing key read alike, so only has_key can show that the default was
    // written.
    EXPECT_TRUE(store().has_key("is_privacy_policy_accepted"));
    EXPECT_TRUE(store().has_key("is_privacy_policy_shown"));

    // Once a value has been stored, reading must return it and not put the default back.
    PM::set_current_energy(3.5f);
    PM::set_privacy_policy_accepted(1);
    EXPECT_FLOAT_EQ(PM::current_energy(), 3.5f);
    EXPECT_EQ(PM::privacy_policy_accepted(), 1);
}

TEST_F(PreferenceManagerTest, CloseTimeIsStoredAsNowOnFirstReadInBinaryForm) {
    // With nothing stored, the reader takes the present time, stores it and returns it. The
    // engine's clock is moved by hand, so the time is still the same on the next line.
    const engine::DateTime first = PM::time_app_close();
    EXPECT_EQ(first, now_to_the_tick());
    EXPECT_EQ(store().get_string("time_app_close"), std::to_string(engine::to_binary(first)));

    // Moves the clock on, so that a stored time can be told from a freshly taken one.
    engine.manual_clock()->advance(90.0);
    EXPECT_EQ(PM::time_app_close(), first) << "a stored close time stays";

    const engine::DateTime later = now_to_the_tick();
    PM::set_time_app_close(later);
    EXPECT_EQ(store().get_string("time_app_close"), std::to_string(engine::to_binary(later)));
    // With that bit set the number is negative, so the stored text starts with a minus sign that
    // the reader has to accept.
    EXPECT_LT(engine::to_binary(later), 0) << "a local time has bit 63 set";
    EXPECT_EQ(PM::time_app_close(), later);
}

TEST_F(PreferenceManagerTest, AnUnreadableCloseTimeIsReplacedByNow) {
    // Covers empty text, plain words, a number followed by letters and a number too large for 64
    // bits. Reading just the leading 12 of the third would be wrong: the whole text has to be a
    // number.
    for (const char* stored : {"", "yesterday", "12ab", "99999999999999999999"}) {
        store().set_string("time_app_close", stored);
        EXPECT_EQ(PM::time_app_close(), now_to_the_tick()) << stored;
        // The replacement is also written back, so the unreadable text is gone after one read.
        EXPECT_EQ(store().get_string("time_app_close"), std::to_string(engine::to_binary(now_to_the_tick())));
    }
}

TEST_F(PreferenceManagerTest, DateTextsReadBackAndMissingOrUnreadableMeansTheMinimumDate) {
    // A missing date gives the minimum date here, whereas a missing time_app_close gives the
    // present time.
    EXPECT_EQ(PM::getPromoTimer(), engine::min_date());
    EXPECT_EQ(PM::getGameCloseTime(), engine::min_date());

    const engine::DateTime offer = now_to_the_tick() - std::chrono::hours(30);
    PM::setPromoTimer(offer);
    EXPECT_EQ(store().get_string("promotimertag"), engine::to_text(offer));
    EXPECT_EQ(PM::getPromoTimer(), offer);
    // Another setter for the same date: the extra second shows that its value replaces the first
    // one.
    PM::setPromoTimer1(offer + std::chrono::seconds(1));
    EXPECT_EQ(PM::getPromoTimer(), offer + std::chrono::seconds(1));

    PM::setGameCloseTime();
    EXPECT_EQ(PM::getGameCloseTime(), now_to_the_tick());

    // The last text has the right form but names 30 February, so the reader must check the
    // calendar as well as the layout.
    for (const char* stored : {"", "not a date", "2026-02-30 10:00:00.0000000 +00:00"}) {
        store().set_string("promotimertag", stored);
        EXPECT_EQ(PM::getPromoTimer(), engine::min_date()) << stored;
    }
}

TEST_F(PreferenceManagerTest, PlayCountIsKeptInTheProcessOnly) {
    // The count lives in a static and not in the engine's store, so this test needs it to be zero
    // when it starts.
    EXPECT_EQ(PM::getSessionPlayCount(), 0);
    PM::incrementSessionPlayCount();
    PM::incrementSessionPlayCount();
    EXPECT_EQ(PM::getSessionPlayCount(), 2);
    EXPECT_TRUE(store().entries().empty());
}

}  // namespace
}  // namespace hg
