#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Constants.h"
#include "core/LevelPositionData.h"
#include "core/Marker.h"

namespace hg::engine {
struct AssetProblems;
}

namespace hg {

// The definition of one playable level. Our definitions are JSON data, so this is a plain
// record that the spawner loads and holds rather than a component on an asset's root.
struct LevelSpawnDef {
    // A text painted on a wall.
    struct WallText {
        Marker marker;
        std::string text;
        float font_size = 1.0f;

        void read_fields(engine::AssetReader& reader);
    };

    // A laser fence: its pose, the seconds its beam stays lit and dark, and the x and z scale of
    // the fence placed there. The fence's blinking takes the timings when the spawner places it.
    struct LaserFence {
        Marker marker;
        float onTime = 2.0f;
        float offTime = 2.0f;
        float x_scale = 1.0f;
        float z_scale = 1.0f;

        void read_fields(engine::AssetReader& reader);
    };

    // A hint spot: where it lies and what its `HintDesc` in the scene is to tell.
    struct HintSpot {
        Marker marker;
        std::string desc;
        bool ShoutIconHint = false;
        bool CameraTutorialHint = false;

        void read_fields(engine::AssetReader& reader);
    };

    // A level asks for at most this many guards, and for at most this many of each reusable
    // level object (the gameplay scenes hold that many of each).
    static constexpr std::size_t max_guards = 64;
    static constexpr std::size_t max_of_each_level_object = 8;

    Marker playerPosition;
    std::optional<Marker> wifePosition;
    std::optional<Marker> GirlFriendPosition;
    std::vector<LevelPositionData> positions;
    int levelDuration = 180;
    std::string LevelNumber;
    std::string levelDescription;
    std::string Target_Tag;
    bool isEscapeLevel = false;
    Marker EscapeCheckPint;
    Marker SafeArea;
    bool initaL_check_point = false;
    float runThreshold = 0.0f;
    Marker initaL_check_pos;
    std::optional<Marker> lockedDoor;
    bool MovingPartnerLevel = false;
    bool isGrenadeLevel = false;
    bool thirdCheckPoint = false;
    bool isGasCylinderLevel = false;
    bool ComputerRoomLevel = false;
    std::vector<Marker> CCTVCameraPos;
    Marker ComputerRoomPos;
    bool WeaponLevel = false;
    bool CCTVFirstLevel = false;
    bool FirstLaserLevel = false;
    Constants::CAMERA_ANGLE CameraAngle = Constants::CAMERA_ANGLE::DEFAULT;
    std::vector<LaserFence> LaserFencePos;
    std::vector<HintSpot> PopUpDes;
    std::optional<Marker> CardPosition;
    std::vector<Marker> LockedDoors;
    std::vector<Marker> Keys;
    std::vector<Marker> TimeBombs;
    std::vector<Marker> BlockedDoors;
    std::vector<Marker> Gas_Cylinders;
    std::vector<Marker> GuardDoors;
    std::vector<WallText> TextOnWall;
    std::string password;
    std::optional<Marker> RevivePosition;
    // The rotation of the definition's own root, which the safe area takes ("rotation" at the
    // top level, euler degrees).
    glm::quat root_rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // The asset path of a mode's level: "LevelDetails/Lvl7", "LevelDetails_RiotMode/Lvl12",
    // "LevelDetails/SurvivalLevel".
    static std::string path_for(Constants::GAME_MODE mode, int level);

    static std::optional<LevelSpawnDef> from_asset(const nlohmann::json& root,
                                                   engine::AssetProblems& problems);
    void read_fields(engine::AssetReader& reader);
};

}  // namespace hg
