#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/LevelData.h"
#include "core/PlainEvent.h"
#include "core/WeaponInfo.h"
#include "engine/SceneObject.h"

namespace hg {

class LevelDataLoader;
class MainMenu;
class ObjectPool;
class PoolHandler;
class SoundManager;

// The enumerations of `Constants`, apart so that the defaults below can name them.
struct ConstantsEnums {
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
};

// Every static field of the game's classes, at the class default a process starts with. Each
// class names its fields as its own statics (`Constants::Selected_Level` is
// `shared_state.constants.Selected_Level`); a new static field gets its default here.
struct SharedState {
    struct ConstantsFields {
        // Mode and level selection
        ConstantsEnums::GAME_MODE SelectedGameMode = ConstantsEnums::GAME_MODE::ESCAPE;
        int Selected_Level = 1;
        ConstantsEnums::Android_Scene Current_Scene = ConstantsEnums::Android_Scene::SPLASH;
        bool LevelSwitchFromMenu = false;
        bool OnNextPressed = false;
        bool isFirstGameLaunch = true;
        bool canClick = true;
        int level = 0;

        // Per-run counters
        int NumberOfHints = 0;
        int lastSurvKilled = 0;
        int cashcollected = 0;
        bool isGameOver = false;
        bool IsRevived = true;

        // Escape-level flags, rewritten from the level definition at every level start
        bool isGernadeLevel = false;
        bool isGasCylinderLevel = false;
        bool ComputerRoomLevel = false;
        bool ComputerRoomReached = false;
        bool initalReached = false;
        bool DoorOpened = false;
        bool CardEquiped = false;
        bool InDoorCollider = false;
        bool WeaponEquippedLevel = false;
        bool CCTVFirstLevel = false;
        bool FirstLaserLevel = false;
        bool ColorChangedVariable = true;
        std::string Password = "7391";
        int NoOfKeys = 0;
        int NoOfTimeBombs = 0;
        int NoOfGasCylinders = 0;
        bool IsKeyEquipped = false;
        bool IsBombEquipped = false;
        bool isDoorOpen = false;
        ConstantsEnums::CAMERA_ANGLE SelectedCamAngle = ConstantsEnums::CAMERA_ANGLE::DEFAULT;

        // Player action flags
        bool isAttackStart = false;
        bool isSuperMovePressed = false;
        bool isSupermoveEnabled = true;
        bool EnableSuperMoveBtn = false;
        bool playerHasGun = false;
        int isSneakMode = 0;
        bool isSneakPressedFirstTime = false;
        bool isSpecialSneakAttack = false;
        bool sneakAttackStart = false;
        int EnemiesCountFiringTutorial = 6;

        // Record-keeping
        int NumberOfEnemyKilled = 0;
        int totalSpawn = 0;
        bool TimeBombUsed = false;
        bool killedBySpecialSneak = false;
        bool isGotHit = false;
        bool onDownPointer = false;
        bool IsFromCinematics = false;
        std::int64_t SurvivalModePlayedTimes = 0;
        int ENERGY_REFILL_COST = 10;
        std::string IAPEventFlowString;

        // Kill tallies of the vehicle levels
        int kill_count_soldier = 0;
        int kill_count_rocket = 0;
        int kill_count_tank = 0;
        int kill_count_copter = 0;
        int kill_count_copCar = 0;
        int kill_count_classic1 = 0;
        int kill_count_classic2 = 0;
        int kill_count_planeMg = 0;
        int kill_count_planeRocket = 0;
        int kill_count_bomberMirage = 0;
        int killBonus = 0;
        int totalEnemies = 0;
        float TIME_PER_KILL = 20.0f;
        int RATEUS_COUNTER = 0;
        int SHOW_RATEUS_VALUE = 3;

        // Dragon levels
        bool FlyingDragonAttackStart = false;
        bool FireDragonAttackStart = false;
        bool isDeadByBite = false;
        int KIll_count_dragons = 0;
        int Total_Dragons = 0;
        int CashReward = 0;
        int Level_XP = 0;
        std::string Level_Message = "Dummy Message";
        float AIRSTRIKE_DAMAGE = 0.0f;
        std::string currentSelectedGunAttack = "AirGunAttack1";
        std::string currentSelectedGunRate = "AirGunRate1";
        bool ZoomPressed = false;
        bool ZoomControllerPressed = false;
        bool PlayerHasFired = false;
        bool PlayerWasHeavilyDamaged = false;
        int EnemiesThatTookMoreThanTwoHits = 0;
        int currentCash = 0;
        int currentCoin = 0;
        int stageBonus = 0;

        // Weapon offer
        std::optional<WeaponInfo> discountedWeaponInfo;
        bool retryWithPromoTank = false;
        bool hasPlayedWithPromo = false;
    };

    struct MethodsFields {
        bool isPausedVar = false;
        float GAME_TIMESCALE = 1.0f;
        bool isSoundEnabled = true;
        bool isMusicEnabled = true;
        engine::Ref<engine::SceneObject> playerObj;
    };

    struct LMCFields {
        int g_enemiesEscaped = 0;
        int totalEnemyUnitsInScene = 0;
        bool gameplayOver = false;
        std::optional<LevelData> currentLevelData;
        bool isTestMode = false;
    };

    struct MainMenuFields {
        MainMenu* instance = nullptr;
        bool IsTutorialAllowed = false;
        std::function<void()> OnPlayPressed = [] {};
        std::function<void()> OnPlayFromStore = [] {};
        std::function<void()> OnLevel1Pressed = [] {};
        std::function<void()> OnUpgradePressedEvent = [] {};
        std::function<void()> OnBackPressed = [] {};
    };

    ConstantsFields constants;
    MethodsFields methods;
    LMCFields lmc;
    std::string SwitchScreenScript_Target = "Menu";
    int PreferenceManager_playCount = 0;
    int BgMusic_objectCounts = 0;
    engine::Ref<SoundManager> SoundManager_INSTANCE;
    engine::Ref<PoolHandler> PoolHandler_Instance;
    engine::Ref<ObjectPool> ObjectPool_instance;
    LevelDataLoader* LevelDataLoader_Instance = nullptr;
    PlainEvent PlayerScript_OnShieldDisaled;
    PlainEvent PlayerScript_OnGameOver;
    PlainEvent HudScript_OnRefillBtnPressed;
    PlainEvent LevelCompleteFailScript_OnContinuePressed;
    float BlinkScript_WarningDiscHeight = -0.1f;
    int LevelButtonController_MaxUnlockedLevel = 1;
    int LevelButtonControllerEpisodeTwo_MaxUnlockedLevel = 1;
    bool ModeSelection_isLockMode2 = false;
    MainMenuFields mainMenu;
};

inline SharedState shared_state;

// Every field back at its class default, and the listener's volume too: the host before its
// first scene, the tests before each case. The persistent single-instance services forget
// themselves when their object goes.
void reset_shared_state();

// The per-level flags as a gameplay scene starts, before its level definition speaks: the class
// defaults, with the locked door open and the computer room reached, as in a level without them.
void reset_level_flags();

}  // namespace hg
