/*
 * Gives typed access to persistent game state, with one string key per value or per numbered
 * family of values. A getter passes its key and default to a private read helper, and a setter
 * passes its key and value to a write helper; both end in the engine's settings store. Changes by
 * an amount read the old value, add through sum, which stops at the int limits, and write the
 * result back. The constant tables supply vehicle defaults, upgrade limits and experience
 * thresholds. The session play count is the exception: it lives in shared process state and never
 * reaches the store.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/SharedState.h"
#include "engine/DateTime.h"
#include "engine/SettingsStore.h"

namespace hg {

// Everything the game keeps across restarts, as keys of the engine's settings store. Each
// accessor below names its key and the value a missing key reads as; flags are ints 0 and 1.
class PreferenceManager {
public:
    // Currencies and experience
    static constexpr std::string_view K_PlayerCash = "PlayerCash";
    // The quoted text is what the store knows. Changing it makes a saved balance read as missing,
    // so the player would be back at BASE_COINS; the constant's own name can change freely.
    static constexpr std::string_view K_PlayerCoins = "PlayerCoins";
    // The running total from which getXP_LEVEL_2 computes the level. Storing a new total therefore
    // moves the level without a second write.
    static constexpr std::string_view K_experience = "experience";
    static constexpr std::string_view K_PlayerHealth = "PlayerHealth";
    static constexpr std::string_view K_PlayerPower = "PlayerPower";
    // Written by setXP_LEVEL. getXP_LEVEL does not consult it but works from the total under
    // K_experience.
    static constexpr std::string_view K_experienceLEVEL = "experienceLEVEL";
    // Reads as -1 when missing, which keeps "nothing stored" apart from a stored 0.
    static constexpr std::string_view K_experiencePrevAfter99 = "experiencePrevAfter99";

    // Level progress; "LVL" is a prefix of the level number
    static constexpr std::string_view K_EscapeLevel = "EscapeLevel";
    // Read with two defaults: getRiotLevel takes a missing key as 1, riot_level_direct as 0.
    // Storing 1 at startup would erase that difference.
    static constexpr std::string_view K_RiotLevel = "RiotLevel";
    // A missing key reads as 11, not 1 as for the escape and riot levels.
    static constexpr std::string_view K_Episode2Level = "Episode2Level";
    static constexpr std::string_view K_UnlockMode2 = "UnlockMode2";
    static constexpr std::string_view K_SurvMax = "SurvMax";
    static constexpr std::string_view K_SurvLast = "SurvLast";
    // Level 7 is kept under "LVL7". This family is separate from the single key "Level" below,
    // which holds one level number.
    static constexpr std::string_view K_LVL = "LVL";
    static constexpr std::string_view K_Level = "Level";
    static constexpr std::string_view K_Hunts = "Hunts";
    static constexpr std::string_view K_RandomLevel = "RandomLevel";
    static constexpr std::string_view K_SpecialLevel = "SpecialLevel";

    // Store items: weapons, clothes and characters share one key family, so item 3 and cloth 3
    // are the same flag.
    static constexpr std::string_view ITEM_BOUGHT = "ITEM_BOUGHT";
    // The same text as ITEM_BOUGHT, so id 3 gives "ITEM_BOUGHT3" in all three families. Giving one
    // family its own text would make purchases already stored for it read as not bought.
    static constexpr std::string_view CLOTH_BOUGHT = "ITEM_BOUGHT";
    static constexpr std::string_view CHARACTER_BOUGHT = "ITEM_BOUGHT";
    // Unlike the bought flags, the equipped keys differ for weapons, clothes and characters. Each
    // holds an id, with 0 for nothing equipped.
    static constexpr std::string_view K_ITEM_EQUIPPED = "ITEM_EQUIPPED";
    static constexpr std::string_view K_CLOTH_EQUIPPED = "CLOTH_EQUIPPED";
    static constexpr std::string_view K_CHAR_EQUIPPED = "CHAR_EQUIPPED";
    static constexpr std::string_view K_SelectedGun = "SelectedGun";

    // Vehicle stats: prefixes of the 0-based vehicle index
    static constexpr std::string_view K_AirGunStability = "AirGunStability";
    // Starts high and goes down with upgrades, the reverse of the other three stats, so its
    // default comes from GunMaxBarrel and its limit from GunMinBarrel.
    static constexpr std::string_view K_AirGunZoom = "AirGunZoom";
    static constexpr std::string_view K_AirGunDamage = "AirGunDamage";
    static constexpr std::string_view K_AirGunCapacity = "AirGunCapacity";
    // The level families are stored apart from the stat values: "AirGunStability2" holds the value
    // and "AirGunStabilityLevel2" the level. Upgrading one leaves the other as it was, so a caller
    // wanting both must make both calls.
    static constexpr std::string_view K_AirGunStabilityLevel = "AirGunStabilityLevel";
    static constexpr std::string_view K_AirGunZoomLevel = "AirGunZoomLevel";
    static constexpr std::string_view K_AirGunDamageLevel = "AirGunDamageLevel";
    static constexpr std::string_view K_AirGunCapacityLevel = "AirGunCapacityLevel";
    static constexpr std::string_view K_GunUpgrading = "GunUpgrading";
    // The digit in these five names is part of a complete key. It is not a vehicle index added by
    // numbered.
    static constexpr std::string_view K_AirGunRate1 = "AirGunRate1";
    static constexpr std::string_view K_AirGunRate2 = "AirGunRate2";
    static constexpr std::string_view K_AirGunRate3 = "AirGunRate3";
    static constexpr std::string_view K_AirGunRate4 = "AirGunRate4";
    static constexpr std::string_view K_AirGunRate5 = "AirGunRate5";
    static constexpr std::string_view K_GrenadeGunRate = "GrenadeGunRate";

    // Special powers and shots
    static constexpr std::string_view K_MinesLevel = "MinesLevel";
    static constexpr std::string_view K_AirStrikeLevel = "AirStrikeLevel";
    static constexpr std::string_view K_InvisiabilityLevel = "InvisiabilityLevel";
    static constexpr std::string_view K_AtillaryLevel = "AtillaryLevel";
    static constexpr std::string_view K_KillShots = "KillShots";

    // First-time and tutorial flags
    static constexpr std::string_view K_FirstTimeKey = "FirstTimeKey";
    // The spelling is part of the saved data. Correcting the quoted text would make a flag that is
    // already set read as 0 again.
    static constexpr std::string_view K_FirsTimeBomb = "FirsTimeBomb";
    static constexpr std::string_view K_FirstTimeGas = "FirstTimeGas";
    static constexpr std::string_view K_FirstTimeComputer = "FirstTimeComputer";
    static constexpr std::string_view K_WeaponEquipped = "WeaponEquipped";
    static constexpr std::string_view K_CCTVFirstLevel = "CCTVFirstLevel";
    static constexpr std::string_view K_FirstLaserLevel = "FirstLaserLevel";
    static constexpr std::string_view K_FirstTimeBat = "FirstTimeBat";
    static constexpr std::string_view K_TutorialKey = "TutorialKey";
    static constexpr std::string_view K_Tutorial2Key = "Tutorial2Key";
    static constexpr std::string_view K_SuperMoveTutorial = "SuperMoveTutorial";
    // Spelled this way in the store too, while the accessors are named getFiringTutorial and
    // SetFiringTutorial; the quoted text has to stay as it is to find saved flags.
    static constexpr std::string_view K_FirirngTutorial = "FirirngTutorial";
    static constexpr std::string_view K_WalkMovementTutorial = "WalkMovementTutorial";
    static constexpr std::string_view K_CameraTutorial = "CameraTutorial";
    static constexpr std::string_view K_HitPunchTutorial = "HitPunchTutorial";
    static constexpr std::string_view K_CineMaticHasPlayed = "CineMaticHasPlayed";
    static constexpr std::string_view K_SurvUnlocked = "SurvUnlocked";
    static constexpr std::string_view K_RiotUnlocked = "RiotUnlocked";
    static constexpr std::string_view K_firsttimesurvunlocked = "firsttimesurvunlocked";
    static constexpr std::string_view K_firsttimeriotunlocked = "firsttimeriotunlocked";
    // This key and the next three are written by their setters, but the matching getters return a
    // constant 1 without reading them.
    static constexpr std::string_view K_GameTutorial = "GameTutorial";
    static constexpr std::string_view K_Level3Tutorial = "Level3Tutorial";
    static constexpr std::string_view K_Level5Tutorial = "Level5Tutorial";
    static constexpr std::string_view K_StoreTutorial = "StoreTutorial";
    static constexpr std::string_view K_ForceFail = "ForceFail";
    static constexpr std::string_view K_Transition = "Transition";
    // setFirstLaunch writes this key, yet isFirstLaunch does not read it. The launch check that
    // depends on stored data uses K_FirstGameLaunch.
    static constexpr std::string_view K_FirstLaunch = "FirstLaunch";
    static constexpr std::string_view K_FirstGameLaunch = "FirstGameLaunch";

    // Settings
    static constexpr std::string_view K_sound = "sound";
    static constexpr std::string_view K_music = "music";
    static constexpr std::string_view K_NOTIFICATION = "NOTIFICATION";
    static constexpr std::string_view K_MusicVolume = "MusicVolume";
    static constexpr std::string_view K_SoundVolume = "SoundVolume";

    // Prompts, advertising and bookkeeping
    static constexpr std::string_view HOLLOWGATE_GAMEPLAY = "HOLLOWGATE_GAMEPLAY";
    static constexpr std::string_view Has_Rated_Us = "Has_Rated_Us";
    static constexpr std::string_view K_Has_LogIn = "Has_LogIn";
    static constexpr std::string_view K_Ads_Removed = "Ads_Removed";
    // For this key and the next one the K_ belongs to the stored text as well, so it must not be
    // dropped to match the other keys.
    static constexpr std::string_view K_Num_Played = "K_Num_Played";
    static constexpr std::string_view K_Num_Till_Suggestion = "K_Num_Till_Suggestion";
    static constexpr std::string_view K_NoOfTimesGamePlayed = "NoOfTimesGamePlayed";
    static constexpr std::string_view K_PromoWeapon = "PromoWeapon";
    static constexpr std::string_view K_PromoWeaponTwice = "PromoWeaponTwice";
    static constexpr std::string_view K_promotimertag = "promotimertag";
    // Holds a date in the text form of engine::to_text. K_time_app_close holds another closing
    // time in another format, and writing one does not update the other.
    static constexpr std::string_view K_gameclosetime = "gameclosetime";
    static constexpr std::string_view K_LEADERBOARDCOUNT = "LEADERBOARDCOUNT";
    // A prefix of the level number: level 4 is kept under "Tag_HasPlayedBossLevelCheck4".
    static constexpr std::string_view K_Tag_HasPlayedBossLevelCheck = "Tag_HasPlayedBossLevelCheck";
    // One whole key with a default of 1, unlike "FirstTimeKey" and the other first-time flags,
    // which default to 0.
    static constexpr std::string_view K_FirstTime = "FirstTime";
    static constexpr std::string_view K_RewardedVideoCount = "RewardedVideoCount";
    static constexpr std::string_view K_RemoveAdsBuyCount = "RemoveAdsBuyCount";
    static constexpr std::string_view K_RemoveAdsSuccessCount = "RemoveAdsSuccessCount";
    static constexpr std::string_view K_is_privacy_policy_accepted = "is_privacy_policy_accepted";
    static constexpr std::string_view K_is_privacy_policy_shown = "is_privacy_policy_shown";

    // Energy and timers; "adrenalineValueGeneric" is a prefix of the timer's name
    static constexpr std::string_view K_current_energy = "current_energy";
    // Holds the 64-bit integer from engine::to_binary, written out as decimal text. A date in the
    // text form used for K_gameclosetime would not parse here.
    static constexpr std::string_view K_time_app_close = "time_app_close";
    static constexpr std::string_view K_FirstTimeEnergySet = "FirstTimeEnergySet";
    // Backs getEnergyValue and setEnergyValue. The value under K_current_energy is a different
    // one, with its own default of 10.
    static constexpr std::string_view K_adrenalineValue = "adrenalineValue";
    // The timer's name follows directly, with no separator: the name "Boost" gives
    // "adrenalineValueGenericBoost".
    static constexpr std::string_view K_adrenalineValueGeneric = "adrenalineValueGeneric";

    static constexpr int RATE_US_COINS = 30;
    // ShouldShowLeaderboard answers true while the stored count is below this, that is for counts
    // 0 to 4.
    static constexpr int leaderboardShowCount = 5;
    // The BASE values serve as read defaults and are not stored by the getters. Changing this one
    // alters the balance of a player whose cash was never written, but not one already saved.
    static constexpr int BASE_CASH = 200;
    static constexpr int BASE_COINS = 5;
    static constexpr int BASE_HEALTH = 100;
    static constexpr int BASE_POWER = 100;
    // getAirGunAttack falls back to this value whichever key it is given.
    static constexpr int BASE_AIR_GUN_ATTACK_1 = 5;
    static constexpr int BASE_AIR_GUN_ATTACK_2 = 7;
    static constexpr int BASE_AIR_GUN_ATTACK_3 = 10;
    static constexpr int BASE_AIR_GUN_ATTACK_4 = 14;
    // Serves twice as a default: for K_AirGunRate1, and for whatever key getAirGunRate is given.
    static constexpr int BASE_AIR_GUN_RATE_1 = 70;
    static constexpr int BASE_AIR_GUN_RATE_2 = 120;
    static constexpr int BASE_AIR_GUN_RATE_3 = 200;
    static constexpr int BASE_AIR_GUN_RATE_4 = 300;
    static constexpr int BASE_AIR_GUN_RATE_5 = 450;
    static constexpr int BASE_AIR_GUN_CAPACITY_1 = 40;
    static constexpr int BASE_AIR_GUN_CAPACITY_2 = 55;
    static constexpr int BASE_AIR_GUN_CAPACITY_3 = 75;
    static constexpr int BASE_AIR_GUN_CAPACITY_4 = 100;
    static constexpr int BASE_AIR_GUN_CAPACITY_5 = 130;
    static constexpr float BASE_AIR_GUN_RELOAD_TIME_1 = 5.0f;
    static constexpr float BASE_AIR_GUN_RELOAD_TIME_2 = 4.5f;
    static constexpr float BASE_AIR_GUN_RELOAD_TIME_3 = 4.0f;
    static constexpr float BASE_AIR_GUN_RELOAD_TIME_4 = 3.5f;
    static constexpr float BASE_AIR_GUN_RELOAD_TIME_5 = 3.0f;
    static constexpr float STEP_RELOAD_UPDATE = 0.1f;
    static constexpr int BASE_GRENADE_GUN_ATTACK = 40;
    static constexpr int BASE_GRENADE_GUN_RATE = 10;
    static constexpr int BASE_InvisiabilityLevel = 1;
    static constexpr int BASE_AirStrikeLevel = 1;
    static constexpr int BASE_AtillaryLevel = 1;
    static constexpr int BASE_MinesLevel = 1;
    static constexpr int BASE_HeadShot = 0;
    static constexpr int BASE_KillShot = 0;
    static constexpr int BASE_DistanceShot = 0;
    static constexpr int BASE_Untouchable = 0;

    // Experience at which each level ends; past the last one the levels are computed.
    static constexpr std::array<int, 92> MAX_XP_VALS{
        -1,      20,      600,     1162,    2472,    4040,    5000,    6000,    7200,    9100,    10300,
        11680,   13900,   16320,   19420,   21620,   22314,   25266,   28506,   32034,   35850,   39954,
        44346,   49026,   53994,   59250,   65082,   71490,   78474,   86034,   94170,   102882,  112170,
        122034,  132474,  143490,  155082,  167250,  179994,  193314,  207210,  221682,  236730,  252354,
        268842,  286194,  304410,  323490,  343434,  364242,  385914,  408450,  431850,  456114,  481242,
        507234,  534090,  561810,  590394,  619842,  650154,  681330,  713370,  746274,  780042,  814962,
        851034,  888258,  926634,  966162,  1006842, 1048674, 1091658, 1135794, 1181082, 1227522, 1275114,
        1323858, 1373754, 1424802, 1477002, 1530354, 1584858, 1640514, 1697322, 1755282, 1814394, 1874658,
        1936074, 1998642, 2062362, 2127234};

    // Vehicle stat defaults and upgrade limits by 0-based vehicle index; 0 to 3 are the player's.
    static constexpr std::array<int, 25> GunMinArmor{65, 143, 208, 286, 3, 3,  15, 22, 3, 3, 5, 1, 10,
                                                     20, 70,  75,  3,   3, 15, 22, 3,  3, 5, 1, 1};
    // upgradeAirGunStability applies these caps; setAirGunStability stores its value as given.
    // Vehicle 0 can be upgraded from 65 to 165.
    static constexpr std::array<int, 25> GunMaxArmor{165, 234, 442, 533, 12, 18, 30, 50, 17, 19, 25, 18, 87,
                                                     90,  90,  92,  12,  18, 30, 50, 17, 19, 25, 18, 18};
    // The starting values of the zoom, despite being the larger ones: upgrades lead down from here
    // to GunMinBarrel. For vehicle 0 that is from 3.5 to 2.45.
    static constexpr std::array<float, 25> GunMaxBarrel{
        3.5f,  2.8f,  2.1f,  1.575f, 1.8f, 2.0f, 2.8f, 3.5f, 4.0f, 4.2f, 4.2f, 4.5f, 24.0f,
        26.0f, 30.0f, 32.0f, 1.8f,   2.0f, 2.8f, 3.5f, 4.0f, 4.2f, 4.2f, 4.5f, 4.5f};
    // Used by upgradeAirGunZoom as a floor. Swapping this table with GunMaxBarrel would make
    // vehicle 0 start at its limit and its first upgrade jump up to 3.5.
    static constexpr std::array<float, 25> GunMinBarrel{
        2.45f, 1.75f, 1.225f, 0.56f, 1.1f, 1.1f, 1.5f, 1.4f, 1.2f, 1.2f, 1.5f, 1.2f, 4.0f,
        6.0f,  14.0f, 14.0f,  1.1f,  1.1f, 1.5f, 1.4f, 1.2f, 1.2f, 1.5f, 1.2f, 1.2f};
    // What getAirGunDamage returns for a vehicle with nothing stored. The entry is not written on
    // reading, so a changed table value reaches vehicles that were never upgraded or set.
    static constexpr std::array<int, 25> GunMinDamage{45, 117, 195, 442, 5,   7,   10,  14, 15,
                                                      22, 35,  51,  150, 150, 275, 300, 20, 30,
                                                      30, 56,  76,  110, 161, 242, 60};
    // Caps upgrades, not direct writes. Vehicle 1 starts at 117; two steps of 100 give 217 and
    // then 248, because 317 is over its cap.
    static constexpr std::array<int, 25> GunMaxDamage{161, 248, 622, 1288, 37,  62,  74,  105, 360,
                                                      570, 38,  620, 124,  151, 399, 711, 37,  62,
                                                      74,  105, 360, 570,  38,  620, 620};
    // Default capacities, indexed like the other stat tables. The tables share one length and one
    // vehicle order, so a new vehicle needs an entry at the same position in all eight.
    static constexpr std::array<float, 25> GunMinEngine{
        6.0f, 13.0f, 20.0f, 28.0f, 15.0f, 15.0f, 30.0f, 15.0f, 50.0f, 50.0f, 50.0f, 50.0f, 5.0f,
        8.0f, 5.0f,  8.0f,  30.0f, 15.0f, 30.0f, 15.0f, 50.0f, 50.0f, 50.0f, 50.0f, 30.0f};
    // The ceiling for upgradeAirGunCapacity. Vehicle 1 goes from 13 to at most 20 by upgrades.
    static constexpr std::array<float, 25> GunMaxEngine{
        15.0f, 20.0f, 33.0f, 45.0f, 18.0f, 20.0f, 22.0f, 40.0f, 6.0f,  16.0f,  120.0f, 14.0f, 12.0f,
        14.0f, 16.0f, 26.0f, 18.0f, 20.0f, 22.0f, 40.0f, 6.0f,  16.0f, 120.0f, 14.0f,  14.0f};

    // Plays within this process; not stored.
    static inline int& playCount = shared_state.PreferenceManager_playCount;

    // No instances are needed, as the members are static and the data lives in the settings store
    // or in shared_state.
    PreferenceManager() = delete;

    // Writes made while the batch lives are stored together or not at all: a reward and the
    // unlock it pays for, a purchase and its price.
    [[nodiscard]] static engine::SettingsStore::Batch batch();

    // Currencies and experience
    static int getPlayerCash() { return read_int(K_PlayerCash, BASE_CASH); }
    static void setPlayerCash(int cash) { write_int(K_PlayerCash, cash); }
    // A missing balance counts as BASE_CASH, so the first increment of 50 stores 250 and not 50.
    static void incrementPlayerCash(int n) { setPlayerCash(sum(getPlayerCash(), n)); }
    // Widened before the sign is turned, since negating the smallest int would overflow an int.
    // There is no floor at zero: 200 less 250 stores -50, so whether the player can pay has to be
    // checked beforehand.
    static void decrementPlayerCash(int n) { setPlayerCash(sum(getPlayerCash(), -std::int64_t{n})); }
    static int getPlayerCoins() { return read_int(K_PlayerCoins, BASE_COINS); }
    static void setPlayerCoins(int coins) { write_int(K_PlayerCoins, coins); }
    static void incrementPlayerCoins(int n) { setPlayerCoins(sum(getPlayerCoins(), n)); }
    // The same rule as for cash: the default of 5 counts as owned, and the result may be negative.
    static void decrementPlayerCoins(int n) { setPlayerCoins(sum(getPlayerCoins(), -std::int64_t{n})); }
    static int getXP() { return read_int(K_experience, 0); }
    static void setXP(int xp) { write_int(K_experience, xp); }
    // Can change the level by itself: 590 is level 2, and adding 20 gives 610, which is past the
    // limit of 600 and so level 3.
    static void add_xp(int xp) { setXP(sum(getXP(), xp)); }
    static int getPlayeHealth() { return read_int(K_PlayerHealth, BASE_HEALTH); }
    static void setPlayerHealth(int health) { write_int(K_PlayerHealth, health); }
    // Takes a change, not a new value: -30 on an unwritten key stores 70. BASE_HEALTH is the
    // default and not a ceiling, so 100 plus 20 stores 120.
    static void UpdatePlayerHealth(int n) { setPlayerHealth(sum(getPlayeHealth(), n)); }
    static int getPlayePower() { return read_int(K_PlayerPower, BASE_POWER); }
    static void setPlayerPower(int power) { write_int(K_PlayerPower, power); }
    // Also a change, added to a default of 100 and bounded just by the int range.
    static void UpdatePlayerPower(int n) { setPlayerPower(sum(getPlayePower(), n)); }
    // Does not alter what getXP_LEVEL returns; to move that level, change the experience with
    // setXP or add_xp.
    static void setXP_LEVEL(int level) { write_int(K_experienceLEVEL, level); }
    // -1 means that no earlier experience was stored; check for it before calculating with the
    // result.
    static int getXP_Prev() { return read_int(K_experiencePrevAfter99, -1); }
    static void setXP_Prev(int xp) { write_int(K_experiencePrevAfter99, xp); }
    static int getXP_LEVEL();
    // xp gets the stored experience, xpLim the experience at which the next level begins.
    static int getXP_LEVEL_2(int& xp, int& xpLim);

    // Level progress
    static int getEscapeLevel() { return read_int(K_EscapeLevel, 1); }
    // Cuts level to Constants::LEVELS_IN_BUILD when it is higher. It has no lower bound, and it
    // replaces a higher stored level with a lower one if asked to.
    static void setEscapeLevel(int level);
    // Returns 1 for a key never written, so it cannot show whether riot progress was ever stored;
    // riot_level_direct can.
    static int getRiotLevel() { return read_int(K_RiotLevel, 1); }
    // Capped at the same build limit as the escape level.
    static void setRiotLevel(int level);
    // The riot level as the survival lock reads it: 0 when never written.
    static int riot_level_direct() { return read_int(K_RiotLevel, 0); }
    static int episode2_level() { return read_int(K_Episode2Level, 11); }
    static void set_episode2_level(int level) { write_int(K_Episode2Level, level); }
    static int unlock_mode2() { return read_int(K_UnlockMode2, 0); }
    static void set_unlock_mode2(int flag) { write_int(K_UnlockMode2, flag); }
    static int getSurvivalMax() { return read_int(K_SurvMax, 0); }
    // Stores kills without comparing it to the old maximum, so a caller keeping a record must
    // compare with getSurvivalMax first.
    static void setSurvivalMax(int kills) { write_int(K_SurvMax, kills); }
    static int getSurvLast() { return read_int(K_SurvLast, 0); }
    static void setSurvLast(int kills) { write_int(K_SurvLast, kills); }
    // Just a stored 1 means unlocked. The levels are independent flags: unlocking level 5 says
    // nothing about level 4, and level 1 is not unlocked by default.
    static bool getLevelUnlocked(int level) { return read_int(numbered(K_LVL, level), 0) == 1; }
    static void setLevelUnlocked(int level) { write_int(numbered(K_LVL, level), 1); }
    static int getLevelNumber() { return read_int(K_Level, 1); }
    static void setLevelNumber(int level) { write_int(K_Level, level); }
    static int getHuntsNumber() { return read_int(K_Hunts, 1); }
    static void setHuntsNumber(int hunts) { write_int(K_Hunts, hunts); }
    // The number starts at 1 rather than 0, so the first call stores 2.
    static void add_hunt() { setHuntsNumber(sum(getHuntsNumber(), 1)); }
    static int getRandomLevelNumber() { return read_int(K_RandomLevel, 1); }
    static void setRandomLevelNumber(int level) { write_int(K_RandomLevel, level); }
    static int getSpecialLevelNumber() { return read_int(K_SpecialLevel, 1); }
    static void setSpecialLevelNumber(int level) { write_int(K_SpecialLevel, level); }

    // Store items
    static bool getitemBought(int id) { return read_int(numbered(ITEM_BOUGHT, id), 0) == 1; }
    // Because of the shared key family this also marks the cloth and the character with the same
    // id as bought.
    static void setitemBought(int id) { write_int(numbered(ITEM_BOUGHT, id), 1); }
    static bool getClothBought(int id) { return read_int(numbered(CLOTH_BOUGHT, id), 0) == 1; }
    static void setClothBought(int id) { write_int(numbered(CLOTH_BOUGHT, id), 1); }
    static bool getCharBought(int id) { return read_int(numbered(CHARACTER_BOUGHT, id), 0) == 1; }
    static void setCharBought(int id) { write_int(numbered(CHARACTER_BOUGHT, id), 1); }
    // 0 means nothing equipped. own_first_items relies on this to decide whether to equip the
    // first item, so 0 must not become the id of a real item.
    static int getItemEquipped() { return read_int(K_ITEM_EQUIPPED, 0); }
    // Does not check that the item is bought; the bought and equipped values are kept
    // independently.
    static void setItemEquipped(int id) { write_int(K_ITEM_EQUIPPED, id); }
    static int getClothEquipped() { return read_int(K_CLOTH_EQUIPPED, 0); }
    static void setClothEquipped(int id) { write_int(K_CLOTH_EQUIPPED, id); }
    static int getCharEquipped() { return read_int(K_CHAR_EQUIPPED, 0); }
    static void setCharEquipped(int id) { write_int(K_CHAR_EQUIPPED, id); }
    // Item 1 of the weapons, characters and clothes owned, and equipped where nothing is: what
    // the store equipped lasts across restarts.
    static void own_first_items();
    // The default of 1 is also what ResetGunSelection stores, so a gun never chosen and a reset
    // one look the same.
    static int getSelectedGun() { return read_int(K_SelectedGun, 1); }
    static void setSelectedGun(int gun) { write_int(K_SelectedGun, gun); }
    static void ResetGunSelection() { setSelectedGun(1); }

    // Vehicle stats by 0-based vehicle index; an index outside the tables is logged and reads 0.
    static float getAirGunStability(int i);
    // Stores value without the GunMaxArmor cap and without checking the index. The limit and the
    // index check belong to upgradeAirGunStability.
    static void setAirGunStability(int i, float value) { write_float(numbered(K_AirGunStability, i), value); }
    static void upgradeAirGunStability(int i, float step);
    static float getAirGunZoom(int i);
    // Written as given, in the direction where smaller is better; the floor from GunMinBarrel
    // applies in upgradeAirGunZoom.
    static void setAirGunZoom(int i, float value) { write_float(numbered(K_AirGunZoom, i), value); }
    // The zoom is a fire interval: upgrading shrinks it.
    static void upgradeAirGunZoom(int i, float step);
    static float getAirGunDamage(int i);
    static void setAirGunDamage(int i, float value) { write_float(numbered(K_AirGunDamage, i), value); }
    static void upgradeAirGunDamage(int i, float step);
    static float getAirGunCapacity(int i);
    static void setAirGunCapacity(int i, float value) { write_float(numbered(K_AirGunCapacity, i), value); }
    static void upgradeAirGunCapacity(int i, float step);
    // Levels count from 1. The index is not checked against the stat tables, so a wrong one reads
    // 1 without a log entry.
    static int getAirGunStabilityLevel(int i) { return read_int(numbered(K_AirGunStabilityLevel, i), 1); }
    // Sets the level outright, past the stop that upgrade_stat_level makes at 10.
    static void setAirGunStabilityLevel(int i, int n) { write_int(numbered(K_AirGunStabilityLevel, i), n); }
    // Raises just the level number. The stability value needs its own call to
    // upgradeAirGunStability; a batch keeps the two together.
    static void upgradeAirGunStabilityLevel(int i, int step) {
        upgrade_stat_level(K_AirGunStabilityLevel, i, step);
    }
    static int getAirGunZoomLevel(int i) { return read_int(numbered(K_AirGunZoomLevel, i), 1); }
    static void setAirGunZoomLevel(int i, int n) { write_int(numbered(K_AirGunZoomLevel, i), n); }
    // The level rises while the zoom value falls, so a positive step is right here as well as in
    // upgradeAirGunZoom.
    static void upgradeAirGunZoomLevel(int i, int step) { upgrade_stat_level(K_AirGunZoomLevel, i, step); }
    static int getAirGunDamageLevel(int i) { return read_int(numbered(K_AirGunDamageLevel, i), 1); }
    static void setAirGunDamageLevel(int i, int n) { write_int(numbered(K_AirGunDamageLevel, i), n); }
    static void upgradeAirGunDamageLevel(int i, int step) {
        upgrade_stat_level(K_AirGunDamageLevel, i, step);
    }
    static int getAirGunCapacityLevel(int i) { return read_int(numbered(K_AirGunCapacityLevel, i), 1); }
    static void setAirGunCapacityLevel(int i, int n) { write_int(numbered(K_AirGunCapacityLevel, i), n); }
    static void upgradeAirGunCapacityLevel(int i, int step) {
        upgrade_stat_level(K_AirGunCapacityLevel, i, step);
    }
    // Kept per vehicle, so several can be marked as upgrading at once.
    static bool getGunUpgrading(int i) { return read_int(numbered(K_GunUpgrading, i), 0) == 1; }
    static void setGunUpgrading(int i, bool flag) { write_int(numbered(K_GunUpgrading, i), flag ? 1 : 0); }
    static int getAirGunRate1() { return read_int(K_AirGunRate1, BASE_AIR_GUN_RATE_1); }
    static void setAirGunRate1(int rate) { write_int(K_AirGunRate1, rate); }
    // Adds to the default of 70 when nothing is stored: a first step of 10 stores 80. The five
    // rates have no upper limit besides the int range.
    static void upgradeAirGunRate1(int step) { setAirGunRate1(sum(getAirGunRate1(), step)); }
    static int getAirGunRate2() { return read_int(K_AirGunRate2, BASE_AIR_GUN_RATE_2); }
    static void setAirGunRate2(int rate) { write_int(K_AirGunRate2, rate); }
    static void upgradeAirGunRate2(int step) { setAirGunRate2(sum(getAirGunRate2(), step)); }
    static int getAirGunRate3() { return read_int(K_AirGunRate3, BASE_AIR_GUN_RATE_3); }
    static void setAirGunRate3(int rate) { write_int(K_AirGunRate3, rate); }
    static void upgradeAirGunRate3(int step) { setAirGunRate3(sum(getAirGunRate3(), step)); }
    static int getAirGunRate4() { return read_int(K_AirGunRate4, BASE_AIR_GUN_RATE_4); }
    static void setAirGunRate4(int rate) { write_int(K_AirGunRate4, rate); }
    static void upgradeAirGunRate4(int step) { setAirGunRate4(sum(getAirGunRate4(), step)); }
    static int getAirGunRate5() { return read_int(K_AirGunRate5, BASE_AIR_GUN_RATE_5); }
    static void setAirGunRate5(int rate) { write_int(K_AirGunRate5, rate); }
    static void upgradeAirGunRate5(int step) { setAirGunRate5(sum(getAirGunRate5(), step)); }
    // Takes a complete key, and falls back to 70 for each one. The numbered getters have their own
    // defaults, such as 200 in getAirGunRate3, so the two ways differ for a key not yet written.
    static int getAirGunRate(std::string_view key) { return read_int(key, BASE_AIR_GUN_RATE_1); }
    static void setAirGunRate(std::string_view key, int rate) { write_int(key, rate); }
    // Reads through getAirGunRate, so a key without a value counts from 70: a step of 5 stores 75.
    static void upgradeAirGunRate(std::string_view key, int step) {
        setAirGunRate(key, sum(getAirGunRate(key), step));
    }
    // The key is used as it stands, with nothing added to mark it as an attack. The same key
    // passed to getAirGunRate would reach the same stored int.
    static int getAirGunAttack(std::string_view key) { return read_int(key, BASE_AIR_GUN_ATTACK_1); }
    static void setAirGunAttack(std::string_view key, int attack) { write_int(key, attack); }
    // Starts from 5 when the key is missing, so a step of 2 stores 7.
    static void upgradeAirGunAttack(std::string_view key, int step) {
        setAirGunAttack(key, sum(getAirGunAttack(key), step));
    }
    static int getGrenadeGunRate() { return read_int(K_GrenadeGunRate, BASE_GRENADE_GUN_RATE); }
    static void setGrenadeGunRate(int rate) { write_int(K_GrenadeGunRate, rate); }

    // Special powers and shots
    static int getMinesLevel() { return read_int(K_MinesLevel, BASE_MinesLevel); }
    static void setMinesLevel(int level) { write_int(K_MinesLevel, level); }
    // These powers start at level 1, so the first upgrade by 1 stores 2. Unlike the vehicle stat
    // levels they do not stop at 10.
    static void upgradeMinesLevel(int n) { setMinesLevel(sum(getMinesLevel(), n)); }
    static int getAirStrikeLevel() { return read_int(K_AirStrikeLevel, BASE_AirStrikeLevel); }
    static void setAirStrikeLevel(int level) { write_int(K_AirStrikeLevel, level); }
    static void upgradeAirStrikeLevel(int n) { setAirStrikeLevel(sum(getAirStrikeLevel(), n)); }
    static int getInvisiabilityLevel() { return read_int(K_InvisiabilityLevel, BASE_InvisiabilityLevel); }
    static void setInvisiabilityLevel(int level) { write_int(K_InvisiabilityLevel, level); }
    static void upgradeInvisiabilityLevel(int n) { setInvisiabilityLevel(sum(getInvisiabilityLevel(), n)); }
    static int getAtillaryLevel() { return read_int(K_AtillaryLevel, BASE_AtillaryLevel); }
    static void setAtillaryLevel(int level) { write_int(K_AtillaryLevel, level); }
    static void upgradeAtillaryLevel(int n) { setAtillaryLevel(sum(getAtillaryLevel(), n)); }
    static int getKillShots() { return read_int(K_KillShots, BASE_KillShot); }
    static void setKillShot(int shots) { write_int(K_KillShots, shots); }
    // Adds n to the stored count, which starts at 0; setKillShot replaces the count instead.
    static void upgradeKillShots(int n) { setKillShot(sum(getKillShots(), n)); }

    // First-time and tutorial flags: the getters return the raw int, the setters store 1.
    static int getFirstTimeKey() { return read_int(K_FirstTimeKey, 0); }
    static void SetFirstTimeKey() { write_int(K_FirstTimeKey, 1); }
    static int getFirsTimeBomb() { return read_int(K_FirsTimeBomb, 0); }
    static void SetFirsTimeBomb() { write_int(K_FirsTimeBomb, 1); }
    static int getFirstTimeGas() { return read_int(K_FirstTimeGas, 0); }
    static void SetFirstTimeGas() { write_int(K_FirstTimeGas, 1); }
    static int getFirstTimeComputer() { return read_int(K_FirstTimeComputer, 0); }
    static void SetFirstTimeComputer() { write_int(K_FirstTimeComputer, 1); }
    static int getWeaponEquipped() { return read_int(K_WeaponEquipped, 0); }
    static void SetWeaponEquipped() { write_int(K_WeaponEquipped, 1); }
    static int getCCTVFirstLevel() { return read_int(K_CCTVFirstLevel, 0); }
    static void SetCCTVFirstLevel() { write_int(K_CCTVFirstLevel, 1); }
    static int getFirstLaserLevel() { return read_int(K_FirstLaserLevel, 0); }
    static void SetFirstLaserLevel() { write_int(K_FirstLaserLevel, 1); }
    static int getFirstTimeBat() { return read_int(K_FirstTimeBat, 0); }
    static void SetFirstTimeBat() { write_int(K_FirstTimeBat, 1); }
    static int getTutorialKey() { return read_int(K_TutorialKey, 0); }
    static void SetTutorialKey() { write_int(K_TutorialKey, 1); }
    static int getTutorial2Key() { return read_int(K_Tutorial2Key, 0); }
    static void SetTutorial2Key() { write_int(K_Tutorial2Key, 1); }
    static int getSuperMoveTutorial() { return read_int(K_SuperMoveTutorial, 0); }
    static void SetSuperMoveTutorial() { write_int(K_SuperMoveTutorial, 1); }
    // Reads the key spelled "FirirngTutorial"; getter and setter share the constant, which keeps
    // them on the same entry.
    static int getFiringTutorial() { return read_int(K_FirirngTutorial, 0); }
    static void SetFiringTutorial() { write_int(K_FirirngTutorial, 1); }
    static int getWalkMovementTutorial() { return read_int(K_WalkMovementTutorial, 0); }
    static void SetWalkMovementTutorial() { write_int(K_WalkMovementTutorial, 1); }
    static int getCameraTutorial() { return read_int(K_CameraTutorial, 0); }
    static void SetCameraTutorial() { write_int(K_CameraTutorial, 1); }
    static int getHitPunchTutorial() { return read_int(K_HitPunchTutorial, 0); }
    static void SetHitPunchTutorial() { write_int(K_HitPunchTutorial, 1); }
    static int getCineMaticHasPlayed() { return read_int(K_CineMaticHasPlayed, 0); }
    static void SetCineMaticHasPlayed() { write_int(K_CineMaticHasPlayed, 1); }
    // Whether survival is unlocked. getfirsttimesurvunlocked below is a second flag under its own
    // key, and setting one leaves the other unchanged.
    static int getSurvUnlocked() { return read_int(K_SurvUnlocked, 0); }
    static void SetSurvUnlocked() { write_int(K_SurvUnlocked, 1); }
    static int getriotUnlocked() { return read_int(K_RiotUnlocked, 0); }
    static void SetriotUnlocked() { write_int(K_RiotUnlocked, 1); }
    static int getfirsttimesurvunlocked() { return read_int(K_firsttimesurvunlocked, 0); }
    static void Setfirsttimesurvunlocked() { write_int(K_firsttimesurvunlocked, 1); }
    static int getfirsttimeriotunlocked() { return read_int(K_firsttimeriotunlocked, 0); }
    static void Setfirsttimeriotunlocked() { write_int(K_firsttimeriotunlocked, 1); }
    // Has no effect on getGameTutorialShowin, which returns 1 without looking at the store.
    static void setGameTutorialShown() { write_int(K_GameTutorial, 1); }
    static void setLevel3TutorialShown() { write_int(K_Level3Tutorial, 1); }
    static void setLevel5TutorialShown() { write_int(K_Level5Tutorial, 1); }
    static void setStoreTutorialShowin() { write_int(K_StoreTutorial, 1); }
    // These tutorials count as shown whatever is stored.
    static int getGameTutorialShowin() { return 1; }
    static int getLevel3TutorialShowin() { return 1; }
    static int getLevel5TutorialShowin() { return 1; }
    static int getStoreTutorialShown() { return 1; }
    // Unlike the tutorial flags, this one and transition can be cleared again, as their setters
    // store the number they are given.
    static int force_fail() { return read_int(K_ForceFail, 0); }
    static void set_force_fail(int flag) { write_int(K_ForceFail, flag); }
    static int transition() { return read_int(K_Transition, 0); }
    static void set_transition(int flag) { write_int(K_Transition, flag); }
    // Never a first launch, whatever is stored.
    static bool isFirstLaunch() { return false; }
    static void setFirstLaunch() { write_int(K_FirstLaunch, 1); }
    // The stored sense is reversed: 0 or a missing key means this is the first launch, and
    // setFirstGameLaunch stores 1 to end it. Call the setter after the check, or the check answers
    // false.
    static bool isFirstGameLaunch() { return read_int(K_FirstGameLaunch, 0) == 0; }
    static void setFirstGameLaunch() { write_int(K_FirstGameLaunch, 1); }

    // Settings
    static bool getSoundStatus() { return read_int(K_sound, 1) == 1; }
    static void setSoundStatus(bool flag) { write_int(K_sound, flag ? 1 : 0); }
    static bool getMusicStatus() { return read_int(K_music, 1) == 1; }
    static void setMusicStatus(bool flag) { write_int(K_music, flag ? 1 : 0); }
    static bool getNotificationStatus() { return read_int(K_NOTIFICATION, 1) == 1; }
    static void setNotificationStatus(bool flag) { write_int(K_NOTIFICATION, flag ? 1 : 0); }
    // A missing volume reads as 0, while the music flag above defaults to on. The two are stored
    // separately, so turning music on does not raise the volume.
    static float music_volume() { return read_float(K_MusicVolume, 0.0f); }
    static void set_music_volume(float volume) { write_float(K_MusicVolume, volume); }
    static float sound_volume() { return read_float(K_SoundVolume, 0.0f); }
    static void set_sound_volume(float volume) { write_float(K_SoundVolume, volume); }

    // Prompts, advertising and bookkeeping
    // Any stored marker but the number 0 means the first-run wipe is done, whatever its type.
    static bool GetHasBeenThroughGamePlay();
    // Passing false stores the int 0, which GetHasBeenThroughGamePlay takes as not done, the same
    // as no marker.
    static void SetHasBeenThroughGamePlay(bool flag) { write_int(HOLLOWGATE_GAMEPLAY, flag ? 1 : 0); }
    // These three flags only ever turn on: any write stores 1.
    static bool HasRatedUs() { return read_int(Has_Rated_Us, 0) == 1; }
    static void set_HasRatedUs(bool) { write_int(Has_Rated_Us, 1); }
    static bool HasLogIn() { return read_int(K_Has_LogIn, 0) == 1; }
    static void set_HasLogIn(bool) { write_int(K_Has_LogIn, 1); }
    static bool AdsRemoved() { return read_int(K_Ads_Removed, 0) == 1; }
    static void set_AdsRemoved(bool) { write_int(K_Ads_Removed, 1); }
    static int NumberOfTimesGameIsPlayed() { return read_int(K_Num_Played, 0); }
    static void set_NumberOfTimesGameIsPlayed(int count) { write_int(K_Num_Played, count); }
    // Starts at 3 when nothing is stored. This class does not count it down; the caller writes
    // each new number.
    static int NumberOfTimesTillSuggestion() { return read_int(K_Num_Till_Suggestion, 3); }
    static void set_NumberOfTimesTillSuggestion(int count) { write_int(K_Num_Till_Suggestion, count); }
    static int times_game_played() { return read_int(K_NoOfTimesGamePlayed, 0); }
    static void set_times_game_played(int count) { write_int(K_NoOfTimesGamePlayed, count); }
    static bool getIsPromoShown() { return read_int(K_PromoWeapon, 0) == 1; }
    static void setIsPromoShown() { write_int(K_PromoWeapon, 1); }
    // Clears the first promo flag and leaves the second, getIsPromoShownTwice, as it is.
    static void resetIsPromoShown() { write_int(K_PromoWeapon, 0); }
    static bool getIsPromoShownTwice() { return read_int(K_PromoWeaponTwice, 0) == 1; }
    static void setIsPromoShownTwice() { write_int(K_PromoWeaponTwice, 1); }
    // Empty, missing or unreadable dates read as the minimum date.
    static engine::DateTime getPromoTimer() { return read_date_text(K_promotimertag); }
    // The date is stored as text and parsed again on reading, so it keeps just what
    // engine::to_text writes out.
    static void setPromoTimer(engine::DateTime date) { write_date_text(K_promotimertag, date); }
    // Writes the same key as setPromoTimer, so the two do not keep separate timers and the later
    // call wins.
    static void setPromoTimer1(engine::DateTime date) { setPromoTimer(date); }
    static engine::DateTime getGameCloseTime() { return read_date_text(K_gameclosetime); }
    static void setGameCloseTime();
    static bool ShouldShowLeaderboard();
    static bool HasPlayedLevelAlready(int level) {
        return read_int(numbered(K_Tag_HasPlayedBossLevelCheck, level), 0) == 1;
    }
    // Marks one level number. Other levels keep their own flags, and there is no method to take
    // the mark back.
    static void HasPlayedLevel(int level) { write_int(numbered(K_Tag_HasPlayedBossLevelCheck, level), 1); }
    // True until setFirstResultStatus(false) is called, since a missing key reads as 1.
    static bool getFirstResultStatus() { return read_int(K_FirstTime, 1) == 1; }
    static void setFirstResultStatus(bool flag) { write_int(K_FirstTime, flag ? 1 : 0); }
    static int getRewardedVideoCount() { return read_int(K_RewardedVideoCount, 0); }
    // Despite the Set in its name it takes no value and adds 1 to the stored count, so calling it
    // twice counts twice.
    static void SetRewardedVideoCount() { write_int(K_RewardedVideoCount, sum(getRewardedVideoCount(), 1)); }
    static int getRemoveAdsBuyCount() { return read_int(K_RemoveAdsBuyCount, 0); }
    // Adds 1 as well, under a key separate from the success count below, so the two can be
    // compared.
    static void SetRemoveAdsBuyCount() { write_int(K_RemoveAdsBuyCount, sum(getRemoveAdsBuyCount(), 1)); }
    static int getRemoveAdsSuccessCount() { return read_int(K_RemoveAdsSuccessCount, 0); }
    static void SetRemoveAdsSuccessCount() {
        write_int(K_RemoveAdsSuccessCount, sum(getRemoveAdsSuccessCount(), 1));
    }
    // The consent keys are stored as 0 when first read.
    static int privacy_policy_accepted() { return read_creating_int(K_is_privacy_policy_accepted, 0); }
    static void set_privacy_policy_accepted(int flag) { write_int(K_is_privacy_policy_accepted, flag); }
    static int privacy_policy_shown() { return read_creating_int(K_is_privacy_policy_shown, 0); }
    static void set_privacy_policy_shown(int flag) { write_int(K_is_privacy_policy_shown, flag); }

    // Energy and timers
    // Stored as 10 when first read.
    static float current_energy();
    // Stores energy as given; the 10 used by current_energy is a starting value and not a cap.
    static void set_current_energy(float energy) { write_float(K_current_energy, energy); }
    // Stored as now when first read, or when the stored text is unreadable.
    static engine::DateTime time_app_close();
    // Stores the integer form that time_app_close parses. Both must change together, or saved
    // times become unreadable and are replaced by now.
    static void set_time_app_close(engine::DateTime time);
    static int first_time_energy_set() { return read_int(K_FirstTimeEnergySet, 0); }
    static void set_first_time_energy_set(int flag) { write_int(K_FirstTimeEnergySet, flag); }
    // Reads 1 when missing and does not store it, unlike current_energy, which writes its default
    // on first reading.
    static float getEnergyValue() { return read_float(K_adrenalineValue, 1.0f); }
    static void setEnergyValue(float value) { write_float(K_adrenalineValue, value); }
    // Both parts become strings first, since two string_views cannot be joined with +. A timer
    // never written reads as 0, the same as one stored as 0.
    static float getGenericTimerValue(std::string_view id) {
        return read_float(std::string(K_adrenalineValueGeneric) + std::string(id), 0.0f);
    }
    static void setGenericTimerValue(std::string_view id, float value) {
        write_float(std::string(K_adrenalineValueGeneric) + std::string(id), value);
    }

    // Changes the shared counter directly, so the count is lost when the process ends and a batch
    // has no influence on it.
    static void incrementSessionPlayCount() { ++playCount; }
    static int getSessionPlayCount() { return playCount; }

private:
    // Stored and earned sums stop at the ends of an int instead of wrapping round.
    static int sum(std::int64_t stored, std::int64_t added) {
        // The parameters are 64 bits wide so that adding two ints cannot overflow before the
        // clamp: 2147483600 plus 100 is stored as 2147483647.
        return static_cast<int>(std::clamp<std::int64_t>(stored + added, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
    // Nothing separates prefix and number: "LVL" and 12 give "LVL12". A prefix ending in a digit
    // could run into another family, as "X1" with 2 and "X" with 12 both give "X12".
    static std::string numbered(std::string_view prefix, int n) {
        return std::string(prefix) + std::to_string(n);
    }
    // fallback is returned for a missing key but not stored; read_creating_int is the variant that
    // stores it.
    static int read_int(std::string_view key, int fallback);
    static void write_int(std::string_view key, int value);
    static int read_creating_int(std::string_view key, int initial);
    static float read_float(std::string_view key, float fallback);
    static void write_float(std::string_view key, float value);
    // Warns when text is present but unreadable, and returns the minimum date without a warning
    // when there is none.
    static engine::DateTime read_date_text(std::string_view key);
    static void write_date_text(std::string_view key, engine::DateTime date);
    // Shared by the four vehicle level upgrades, which differ just in prefix. A missing level
    // counts as 1, so the first step of 1 stores 2.
    static void upgrade_stat_level(std::string_view prefix, int i, int step);
};

}  // namespace hg
