#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/WeaponInfo.h"

namespace hg::engine {
class AudioSource;
}

namespace hg {

// The run-time state every scene shares, the tags and names by which components find each
// other, and the game's named constants. Nothing here is stored; a process starts at these
// defaults and scene switches leave them alone.
class Constants {
public:
    enum class GAME_MODE { ESCAPE = 0, RIOT = 1, SURVIVAL = 2 };
    enum class CAMERA_ANGLE { DEFAULT = 0, FORWARD = 1, BACKWARD = 2, LEFT_RIGHT = 3, RIGHT_LEFT = 4 };
    enum class Android_Scene {
        SPLASH = 0,
        MENU = 1,
        LOADING = 2,
        STORE = 3,
        GAMEPLAY = 4,
        LEVELFAILCOMPLETE = 5
    };
    enum class Medals { BRONZE = 0, SILVER = 1, GOLD = 2 };
    enum class Bullet_Pattern { STRAIGHT = 0, FOLLOW = 1 };

    class TAGS {
    public:
        static inline const std::string T_CAMERA_HOLDER = "cameraholder";
    };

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
    static inline GAME_MODE SelectedGameMode = GAME_MODE::ESCAPE;
    static inline int Selected_Level = 1;
    static inline Android_Scene Current_Scene = Android_Scene::SPLASH;
    static inline bool LevelSwitchFromMenu = false;
    static inline bool OnNextPressed = false;
    static inline bool isFirstGameLaunch = true;
    static inline bool canClick = true;
    static inline int level = 0;

    // Per-run counters
    static inline int NumberOfHints = 0;
    static inline int lastSurvKilled = 0;
    static inline int cashcollected = 0;
    static inline bool isGameOver = false;
    static inline bool IsRevived = true;

    // Escape-level flags, rewritten from the level definition at every level start
    static inline bool isGernadeLevel = false;
    static inline bool isGasCylinderLevel = false;
    static inline bool ComputerRoomLevel = false;
    static inline bool ComputerRoomReached = false;
    static inline bool initalReached = false;
    static inline bool DoorOpened = false;
    static inline bool CardEquiped = false;
    static inline bool InDoorCollider = false;
    static inline bool WeaponEquippedLevel = false;
    static inline bool CCTVFirstLevel = false;
    static inline bool FirstLaserLevel = false;
    static inline bool ColorChangedVariable = true;
    static inline std::string Password = "7391";
    static inline int NoOfKeys = 0;
    static inline int NoOfTimeBombs = 0;
    static inline int NoOfGasCylinders = 0;
    static inline bool IsKeyEquipped = false;
    static inline bool IsBombEquipped = false;
    static inline bool isDoorOpen = false;
    static inline CAMERA_ANGLE SelectedCamAngle = CAMERA_ANGLE::DEFAULT;

    // Player action flags
    static inline bool isAttackStart = false;
    static inline bool isSuperMovePressed = false;
    static inline bool isSupermoveEnabled = true;
    static inline bool EnableSuperMoveBtn = false;
    static inline bool playerHasGun = false;
    static inline int isSneakMode = 0;
    static inline bool isSneakPressedFirstTime = false;
    static inline bool isSpecialSneakAttack = false;
    static inline bool sneakAttackStart = false;
    static inline int EnemiesCountFiringTutorial = 6;

    // Record-keeping
    static inline int NumberOfEnemyKilled = 0;
    static inline int totalSpawn = 0;
    static inline bool TimeBombUsed = false;
    static inline bool killedBySpecialSneak = false;
    static inline bool isGotHit = false;
    static inline bool onDownPointer = false;
    static inline bool IsFromCinematics = false;
    static inline std::int64_t SurvivalModePlayedTimes = 0;
    static inline int ENERGY_REFILL_COST = 10;
    static inline std::string IAPEventFlowString;

    // Kill tallies of the vehicle levels
    static inline int kill_count_soldier = 0;
    static inline int kill_count_rocket = 0;
    static inline int kill_count_tank = 0;
    static inline int kill_count_copter = 0;
    static inline int kill_count_copCar = 0;
    static inline int kill_count_classic1 = 0;
    static inline int kill_count_classic2 = 0;
    static inline int kill_count_planeMg = 0;
    static inline int kill_count_planeRocket = 0;
    static inline int kill_count_bomberMirage = 0;
    static inline int killBonus = 0;
    static inline int totalEnemies = 0;
    static inline float TIME_PER_KILL = 20.0f;
    static inline int RATEUS_COUNTER = 0;
    static inline int SHOW_RATEUS_VALUE = 3;

    // Dragon levels
    static inline bool FlyingDragonAttackStart = false;
    static inline bool FireDragonAttackStart = false;
    static inline bool isDeadByBite = false;
    static inline int KIll_count_dragons = 0;
    static inline int Total_Dragons = 0;
    static inline int CashReward = 0;
    static inline int Level_XP = 0;
    static inline std::string Level_Message = "Dummy Message";

    // Vehicle levels
    static constexpr int LV_AIRSTRIKE_1 = 1;
    static constexpr int LV_AIRSTRIKE_2 = 6;
    static constexpr int LV_AIRSTRIKE_3 = 12;
    static inline float AIRSTRIKE_DAMAGE = 0.0f;
    static inline std::string currentSelectedGunAttack = "AirGunAttack1";
    static inline std::string currentSelectedGunRate = "AirGunRate1";
    static inline const std::string GunAttack1 = "AirGunAttack1";
    static inline const std::string GunAttack2 = "AirGunAttack2";
    static inline const std::string GunAttack3 = "AirGunAttack3";
    static inline const std::string GunAttack4 = "AirGunAttack4";
    static inline const std::string GunRate1 = "AirGunRate1";
    static inline const std::string GunRate2 = "AirGunRate2";
    static inline const std::string GunRate3 = "AirGunRate3";
    static inline const std::string GunRate4 = "AirGunRate4";
    static inline bool ZoomPressed = false;
    static inline bool ZoomControllerPressed = false;
    static inline bool PlayerHasFired = false;
    static inline bool PlayerWasHeavilyDamaged = false;
    static inline int EnemiesThatTookMoreThanTwoHits = 0;
    static inline int currentCash = 0;
    static inline int currentCoin = 0;
    static inline int stageBonus = 0;

    // Weapon offer
    static inline std::optional<WeaponInfo> discountedWeaponInfo;
    static inline bool retryWithPromoTank = false;
    static inline bool hasPlayedWithPromo = false;

    // Tags and object names
    static inline const std::string BRASK_TAG_PLAYER = "PlayerTank";
    static inline const std::string TAG_PLAYER_POSITION = "PlayerPosition";
    static inline const std::string BRASK_TAG_ENEMY = "EnemyTank";
    static inline const std::string Kill_BONUS_MANAGER = "KillBonusManager";
    static inline const std::string BRASK_TAG_AIRATTACK = "AirAttack";
    static inline const std::string BRASK_TAG_SAM = "Submarine";
    static inline const std::string BRASK_TAG_ENEMY_WEAPON = "EnemyWeapon";
    static inline const std::string BRASK_TAG_ESCAPE_CHECKPOINT = "EscapeCheckPoint";
    static inline const std::string BRASK_TAG_INMATE = "Inmate";
    static inline const std::string T_PLAYER = "Player";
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
    static constexpr int KeyTutorial = 1;
    static constexpr int TutorialTwoKey = 2;
    static constexpr int BatTutorial = 4;
    static constexpr int firingTutorial = 6;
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
    static constexpr int LEVELS_IN_HardMode = 24;
    static constexpr int HEALTH_REFILL_COST = 10;
    static constexpr int WEAPON_PURCHASE_CURRENCY_CASH = 1;
    static constexpr int WEAPON_PURCHASE_CURRENCY_GOLD = 2;
    static constexpr int ExpTriggerLevelForPromo = 2130;
    static constexpr double CASH_REWARD_TO_XP = 0.005;
    static constexpr int AIR_STRIKE_BASE_DAMAGE = 30;
    static constexpr int SPECIAL_POWER_DAMAGE_UPGRADE = 5;
    static constexpr int TOTAL_GUNS = 24;
    static constexpr int TOTAL_LEVEL_POSITIONS = 8;
    static constexpr int DIRECTION_FRONT = 0;
    static constexpr int DIRECTION_BACK = 1;
    static constexpr int DIRECTION_LEFT = 2;
    static constexpr int DIRECTION_RIGHT = 3;
    static constexpr int NOT_FOUND = 404;
    static constexpr int SG_1 = 8;
    static constexpr int SG_2 = 9;
    static constexpr int SG_3 = 10;
    static constexpr int SG_4 = 11;
    static constexpr int SG_5 = 20;
    static constexpr int SG_6 = 21;
    static constexpr int SG_7 = 22;
    static constexpr int SG_8 = 23;
    static inline const std::string PACKAGE_NAME = "xxx";

    Constants() = delete;

    // Clears the run state of the vehicle levels; the other kill tallies stay.
    static void reset();
    // The audio source of the sound container's child named id; null when any part is missing.
    static engine::AudioSource* getAudioFromContainer(std::string_view id);
    static int getPlayerXp();
    // Word-wraps at spaces. The first candidate line starts with a space that counts, so the
    // first line holds one character less than the later ones.
    static std::string ResolveTextSize(std::string_view input, int lineLength);
    static std::string Return_Game_Mode();

    // The offer is never shown; writes are accepted and dropped.
    static bool shouldShowPromoWeapon() { return false; }
    static void set_shouldShowPromoWeapon(bool) {}
};

}  // namespace hg
