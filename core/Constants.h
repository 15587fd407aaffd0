/*
 * Binds mutable game state to one shared object and keeps it beside the fixed names and numbers.
 * The reference members are aliases of fields in shared_state.constants, so an assignment through
 * them changes that object and no copy has to be kept in step. The const strings and constexpr
 * numbers cannot be written. The static functions build on both: reset() clears part of the state,
 * and getAudioFromContainer() finds its container by a tag declared here. Enum types such as
 * GAME_MODE come in through the base class, which lets callers write Constants::GAME_MODE.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/SharedState.h"
#include "core/WeaponInfo.h"

namespace hg::engine {
// A forward declaration is enough for a function that returns a pointer; Constants.cpp includes
// the full type to search for it.
class AudioSource;
}

namespace hg {

// The run-time state every scene shares, the tags and names by which components find each
// other, and the game's named constants. Nothing here is stored; a process starts at the class
// defaults of core/SharedState.h and scene switches leave them alone.
class Constants : public ConstantsEnums {
public:
    class TAGS {
    public:
        // Inline gives the program one string object, however many files include this header.
        static inline const std::string T_CAMERA_HOLDER = "cameraholder";
    };

    // The numbers run from 1 to 8; there is no item 0, so they are off by one as indexes into a
    // zero-based array.
    class StoreItem {
    public:
        static constexpr int Item1 = 1;
        static constexpr int Item2 = 2;
        static constexpr int Item3 = 3;
        static constexpr int Item4 = 4;
        static constexpr int Item5 = 5;
        static constexpr int Item6 = 6;
        static constexpr int Item7 = 7;
        static constexpr int Item8 = 8;
    };

    // GameState loads Menu through this list, whereas the cinematic's hop passes a literal scene
    // name to the engine. Changing Gameplay here therefore does not redirect that hop.
    class SceneName {
    public:
        static inline const std::string Gameplay = "ShipLevel";
        static inline const std::string Loading = "LoadingScene";
        static inline const std::string Menu = "Menu";
        static inline const std::string ServerHandShake = "ServerLogin";
        static inline const std::string CineMatics = "Cinematics";
    };

    class WeaponDamage {
    public:
        static constexpr float DEFAULT = 5.0f;
    };

    // Mode and level selection
    static inline GAME_MODE& SelectedGameMode = shared_state.constants.SelectedGameMode;
    // Set together with the mode: the start-up step and the cinematic's step both choose ESCAPE
    // and then take the number from PreferenceManager::getEscapeLevel(). Change one without the
    // other and the number may belong to a different mode.
    static inline int& Selected_Level = shared_state.constants.Selected_Level;
    // Both scene-loading steps write this by hand just before load_scene. It is a value of its own
    // beside the scene name given to the engine, so a new hop has to set it too.
    static inline Android_Scene& Current_Scene = shared_state.constants.Current_Scene;
    static inline bool& LevelSwitchFromMenu = shared_state.constants.LevelSwitchFromMenu;
    static inline bool& OnNextPressed = shared_state.constants.OnNextPressed;
    static inline bool& isFirstGameLaunch = shared_state.constants.isFirstGameLaunch;
    static inline bool& canClick = shared_state.constants.canClick;
    // Distinct from Selected_Level: the start-up and cinematic steps write only that one.
    static inline int& level = shared_state.constants.level;

    // Per-run counters
    static inline int& NumberOfHints = shared_state.constants.NumberOfHints;
    static inline int& lastSurvKilled = shared_state.constants.lastSurvKilled;
    static inline int& cashcollected = shared_state.constants.cashcollected;
    // The one member of this group that reset() clears; the hint count, lastSurvKilled,
    // cashcollected and IsRevived keep their values.
    static inline bool& isGameOver = shared_state.constants.isGameOver;
    static inline bool& IsRevived = shared_state.constants.IsRevived;

    // Escape-level flags, rewritten from the level definition at every level start
    static inline bool& isGernadeLevel = shared_state.constants.isGernadeLevel;
    static inline bool& isGasCylinderLevel = shared_state.constants.isGasCylinderLevel;
    static inline bool& ComputerRoomLevel = shared_state.constants.ComputerRoomLevel;
    static inline bool& ComputerRoomReached = shared_state.constants.ComputerRoomReached;
    static inline bool& initalReached = shared_state.constants.initalReached;
    static inline bool& DoorOpened = shared_state.constants.DoorOpened;
    static inline bool& CardEquiped = shared_state.constants.CardEquiped;
    static inline bool& InDoorCollider = shared_state.constants.InDoorCollider;
    static inline bool& WeaponEquippedLevel = shared_state.constants.WeaponEquippedLevel;
    static inline bool& CCTVFirstLevel = shared_state.constants.CCTVFirstLevel;
    static inline bool& FirstLaserLevel = shared_state.constants.FirstLaserLevel;
    static inline bool& ColorChangedVariable = shared_state.constants.ColorChangedVariable;
    // Rewritten in place with the flags, so a reference or string view taken on one level does not
    // keep that level's text. Copy the string if it must outlast the level.
    static inline std::string& Password = shared_state.constants.Password;
    static inline int& NoOfKeys = shared_state.constants.NoOfKeys;
    static inline int& NoOfTimeBombs = shared_state.constants.NoOfTimeBombs;
    static inline int& NoOfGasCylinders = shared_state.constants.NoOfGasCylinders;
    static inline bool& IsKeyEquipped = shared_state.constants.IsKeyEquipped;
    static inline bool& IsBombEquipped = shared_state.constants.IsBombEquipped;
    static inline bool& isDoorOpen = shared_state.constants.isDoorOpen;
    static inline CAMERA_ANGLE& SelectedCamAngle = shared_state.constants.SelectedCamAngle;

    // Player action flags
    static inline bool& isAttackStart = shared_state.constants.isAttackStart;
    static inline bool& isSuperMovePressed = shared_state.constants.isSuperMovePressed;
    static inline bool& isSupermoveEnabled = shared_state.constants.isSupermoveEnabled;
    static inline bool& EnableSuperMoveBtn = shared_state.constants.EnableSuperMoveBtn;
    static inline bool& playerHasGun = shared_state.constants.playerHasGun;
    // An int, unlike the flags around it, so it can hold more than two values and a plain nonzero
    // test does not tell them apart.
    static inline int& isSneakMode = shared_state.constants.isSneakMode;
    static inline bool& isSneakPressedFirstTime = shared_state.constants.isSneakPressedFirstTime;
    static inline bool& isSpecialSneakAttack = shared_state.constants.isSpecialSneakAttack;
    static inline bool& sneakAttackStart = shared_state.constants.sneakAttackStart;
    static inline int& EnemiesCountFiringTutorial = shared_state.constants.EnemiesCountFiringTutorial;

    // Record-keeping
    static inline int& NumberOfEnemyKilled = shared_state.constants.NumberOfEnemyKilled;
    // Untouched by reset(), like NumberOfEnemyKilled, so neither can be assumed to start at zero
    // after it.
    static inline int& totalSpawn = shared_state.constants.totalSpawn;
    static inline bool& TimeBombUsed = shared_state.constants.TimeBombUsed;
    static inline bool& killedBySpecialSneak = shared_state.constants.killedBySpecialSneak;
    static inline bool& isGotHit = shared_state.constants.isGotHit;
    static inline bool& onDownPointer = shared_state.constants.onDownPointer;
    static inline bool& IsFromCinematics = shared_state.constants.IsFromCinematics;
    // 64 bits wide; storing it in an int narrows it.
    static inline std::int64_t& SurvivalModePlayedTimes = shared_state.constants.SurvivalModePlayedTimes;
    // A variable in spite of the capitals: a write changes the cost for all readers, whereas
    // HEALTH_REFILL_COST further down is a compile-time constant.
    static inline int& ENERGY_REFILL_COST = shared_state.constants.ENERGY_REFILL_COST;
    static inline std::string& IAPEventFlowString = shared_state.constants.IAPEventFlowString;

    // Kill tallies of the vehicle levels
    static inline int& kill_count_soldier = shared_state.constants.kill_count_soldier;
    static inline int& kill_count_rocket = shared_state.constants.kill_count_rocket;
    // Outside reset(), as are the two classic, the two plane and the bomberMirage tallies. With 7
    // soldiers and 2 tanks counted, reset() leaves 0 and 2.
    static inline int& kill_count_tank = shared_state.constants.kill_count_tank;
    static inline int& kill_count_copter = shared_state.constants.kill_count_copter;
    static inline int& kill_count_copCar = shared_state.constants.kill_count_copCar;
    static inline int& kill_count_classic1 = shared_state.constants.kill_count_classic1;
    static inline int& kill_count_classic2 = shared_state.constants.kill_count_classic2;
    static inline int& kill_count_planeMg = shared_state.constants.kill_count_planeMg;
    static inline int& kill_count_planeRocket = shared_state.constants.kill_count_planeRocket;
    static inline int& kill_count_bomberMirage = shared_state.constants.kill_count_bomberMirage;
    static inline int& killBonus = shared_state.constants.killBonus;
    // Not the same counter as LMC::totalEnemyUnitsInScene: reset() zeroes that one and leaves this
    // one alone.
    static inline int& totalEnemies = shared_state.constants.totalEnemies;
    // Writable too, as are the two RATEUS members below, so none of them can serve where the
    // language needs a constant expression.
    static inline float& TIME_PER_KILL = shared_state.constants.TIME_PER_KILL;
    static inline int& RATEUS_COUNTER = shared_state.constants.RATEUS_COUNTER;
    static inline int& SHOW_RATEUS_VALUE = shared_state.constants.SHOW_RATEUS_VALUE;

    // Dragon levels
    static inline bool& FlyingDragonAttackStart = shared_state.constants.FlyingDragonAttackStart;
    static inline bool& FireDragonAttackStart = shared_state.constants.FireDragonAttackStart;
    static inline bool& isDeadByBite = shared_state.constants.isDeadByBite;
    // The dragon tally and its total are not part of reset() either; code that starts a new count
    // has to set them itself.
    static inline int& KIll_count_dragons = shared_state.constants.KIll_count_dragons;
    static inline int& Total_Dragons = shared_state.constants.Total_Dragons;
    static inline int& CashReward = shared_state.constants.CashReward;
    static inline int& Level_XP = shared_state.constants.Level_XP;
    static inline std::string& Level_Message = shared_state.constants.Level_Message;

    // Vehicle levels
    static constexpr int LV_AIRSTRIKE_1 = 1;
    // The three numbers are 1, 6 and 12, with steps of 5 and 6, so they must be compared one by
    // one and cannot be derived from a fixed interval.
    static constexpr int LV_AIRSTRIKE_2 = 6;
    static constexpr int LV_AIRSTRIKE_3 = 12;
    // A float that can change at run time. AIR_STRIKE_BASE_DAMAGE is a separate int constant of
    // 30, and assigning here does not alter it.
    static inline float& AIRSTRIKE_DAMAGE = shared_state.constants.AIRSTRIKE_DAMAGE;
    static inline std::string& currentSelectedGunAttack = shared_state.constants.currentSelectedGunAttack;
    static inline std::string& currentSelectedGunRate = shared_state.constants.currentSelectedGunRate;
    // The texts carry an "Air" prefix that the member names lack, so look for both forms when
    // tracing a use.
    static inline const std::string GunAttack1 = "AirGunAttack1";
    static inline const std::string GunAttack2 = "AirGunAttack2";
    static inline const std::string GunAttack3 = "AirGunAttack3";
    static inline const std::string GunAttack4 = "AirGunAttack4";
    static inline const std::string GunRate1 = "AirGunRate1";
    static inline const std::string GunRate2 = "AirGunRate2";
    static inline const std::string GunRate3 = "AirGunRate3";
    static inline const std::string GunRate4 = "AirGunRate4";
    static inline bool& ZoomPressed = shared_state.constants.ZoomPressed;
    static inline bool& ZoomControllerPressed = shared_state.constants.ZoomControllerPressed;
    static inline bool& PlayerHasFired = shared_state.constants.PlayerHasFired;
    static inline bool& PlayerWasHeavilyDamaged = shared_state.constants.PlayerWasHeavilyDamaged;
    static inline int& EnemiesThatTookMoreThanTwoHits = shared_state.constants.EnemiesThatTookMoreThanTwoHits;
    // Cleared by reset() along with currentCoin and stageBonus, while the similarly named
    // cashcollected is a separate field and survives.
    static inline int& currentCash = shared_state.constants.currentCash;
    static inline int& currentCoin = shared_state.constants.currentCoin;
    static inline int& stageBonus = shared_state.constants.stageBonus;

    // Weapon offer
    static inline std::optional<WeaponInfo>& discountedWeaponInfo =
        shared_state.constants.discountedWeaponInfo;
    static inline bool& retryWithPromoTank = shared_state.constants.retryWithPromoTank;
    static inline bool& hasPlayedWithPromo = shared_state.constants.hasPlayedWithPromo;

    // Tags and object names
    static inline const std::string BRASK_TAG_PLAYER = "PlayerTank";
    static inline const std::string TAG_PLAYER_POSITION = "PlayerPosition";
    static inline const std::string BRASK_TAG_ENEMY = "EnemyTank";
    static inline const std::string Kill_BONUS_MANAGER = "KillBonusManager";
    static inline const std::string BRASK_TAG_AIRATTACK = "AirAttack";
    // A lookup compares the text, not the member name, and here the two differ completely.
    // Renaming the member is a code change only; changing the text also requires retagging the
    // objects it should match.
    static inline const std::string BRASK_TAG_SAM = "Submarine";
    static inline const std::string BRASK_TAG_ENEMY_WEAPON = "EnemyWeapon";
    static inline const std::string BRASK_TAG_ESCAPE_CHECKPOINT = "EscapeCheckPoint";
    static inline const std::string BRASK_TAG_INMATE = "Inmate";
    // "Player" and BRASK_TAG_PLAYER's "PlayerTank" are different strings, so a comparison with one
    // does not match the other.
    static inline const std::string T_PLAYER = "Player";
    // Lower-case, unlike "Player" and "EnemyTank"; string comparison is case-sensitive, so "Enemy"
    // would not equal it.
    static inline const std::string T_ENEMY = "enemy";
    static inline const std::string T_ENEMY_DEAD = "dead";
    static inline const std::string T_SPAWNMANAGER = "SpawnManager";
    static inline const std::string T_STORE = "Store";
    static inline const std::string T_HUD = "Hud";
    static inline const std::string N_A_EXPLOSION = "A_Explosion";
    static inline const std::string N_MINE = "Mine";
    static inline const std::string N_EXITTRIGGER = "ExitTrigger";
    // The object whose children hold the level's named audio sources.
    static inline const std::string sound_container_tag = "SoundContainer";

    // Named constants
    static constexpr int LEVELS_IN_BUILD = 24;
    // The tutorial numbers are 1, 2, 4 and 6. A range test from first to last would also accept 3
    // and 5, which belong to none of them.
    static constexpr int KeyTutorial = 1;
    static constexpr int TutorialTwoKey = 2;
    static constexpr int BatTutorial = 4;
    static constexpr int firingTutorial = 6;
    // Texts like these serve as ids for getAudioFromContainer(), which needs a child of that name
    // under the sound container. If the child or its audio source is missing, the call logs a
    // warning and returns null, so check the result before playing.
    static inline const std::string Sound_AutoReload = "AutoReload";
    static inline const std::string Sound_AutoShot = "AutoShot";
    static inline const std::string Sound_DragonAlerted = "DragonAlerted";
    static inline const std::string Sound_DragonClaw = "DragonClaw";
    static inline const std::string Sound_DragonDie = "DragonDie";
    static inline const std::string Sound_DragonFire = "DragonFire";
    static inline const std::string Sound_DragonIdle = "DragonIdle";
    static inline const std::string Sound_DragonScream = "DragonScream";
    static inline const std::string Sound_DragonScreamFlying = "DragonScreamFlying";
    static inline const std::string Sound_SniperReload = "SniperReload";
    static inline const std::string Sound_SniperShot = "SniperShot";
    static inline const std::string Sound_GameplayBG = "GameplayBG";
    static inline const std::string Sound_GameplayBGDragon = "GameplayBGDragon";
    static inline const std::string Sound_Gun = "Gun";
    // Equal to LEVELS_IN_BUILD at 24, but defined independently: changing one does not carry over
    // to the other.
    static constexpr int LEVELS_IN_HardMode = 24;
    static constexpr int HEALTH_REFILL_COST = 10;
    // Codes, not amounts: 1 stands for cash and 2 for gold, so a zero-initialised currency field
    // names neither.
    static constexpr int WEAPON_PURCHASE_CURRENCY_CASH = 1;
    static constexpr int WEAPON_PURCHASE_CURRENCY_GOLD = 2;
    static constexpr int ExpTriggerLevelForPromo = 2130;
    // A factor for multiplying cash: 1000 cash gives 5 XP. Below 200 cash the product is under 1,
    // so converting it to an integer yields 0.
    static constexpr double CASH_REWARD_TO_XP = 0.005;
    static constexpr int AIR_STRIKE_BASE_DAMAGE = 30;
    static constexpr int SPECIAL_POWER_DAMAGE_UPGRADE = 5;
    static constexpr int TOTAL_GUNS = 24;
    static constexpr int TOTAL_LEVEL_POSITIONS = 8;
    // Opposite directions are neighbours, 0 with 1 and 2 with 3; code that stores these numbers
    // depends on their staying put.
    static constexpr int DIRECTION_FRONT = 0;
    static constexpr int DIRECTION_BACK = 1;
    static constexpr int DIRECTION_LEFT = 2;
    static constexpr int DIRECTION_RIGHT = 3;
    // A positive marker, so a check for a negative result misses it, and an array with more than
    // 404 entries would accept it as an index. Compare for equality before using the value.
    static constexpr int NOT_FOUND = 404;
    // The eight values form two runs, 8 to 11 and 20 to 23. Looping from SG_1 to SG_8 would pass
    // through 12 to 19, which are not in the set.
    static constexpr int SG_1 = 8;
    static constexpr int SG_2 = 9;
    static constexpr int SG_3 = 10;
    static constexpr int SG_4 = 11;
    static constexpr int SG_5 = 20;
    static constexpr int SG_6 = 21;
    static constexpr int SG_7 = 22;
    static constexpr int SG_8 = 23;
    static inline const std::string PACKAGE_NAME = "xxx";

    // The members are static, so no object is needed; the deleted constructor turns an attempt to
    // create one into a compile error.
    Constants() = delete;

    // Clears the run state of the vehicle levels; the other kill tallies stay.
    static void reset();
    // The audio source of the sound container's child named id; null when any part is missing.
    static engine::AudioSource* getAudioFromContainer(std::string_view id);
    // Asks PreferenceManager on each call and keeps no copy here.
    static int getPlayerXp();
    // Word-wraps at spaces. The first candidate line starts with a space that counts, so the
    // first line holds one character less than the later ones.
    static std::string ResolveTextSize(std::string_view input, int lineLength);
    static std::string Return_Game_Mode();

    // The offer is never shown; writes are accepted and dropped.
    static bool shouldShowPromoWeapon() { return false; }
    // GameState::awake() still calls this, so the signature has to stay even though the argument
    // has no effect.
    static void set_shouldShowPromoWeapon(bool) {}
};

}  // namespace hg
