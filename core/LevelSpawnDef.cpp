#include "core/LevelSpawnDef.h"

#include <array>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Transform.h"

namespace hg {

namespace {
constexpr std::array<std::string_view, 5> camera_angle_names{"DEFAULT", "FORWARD", "BACKWARD", "LEFT_RIGHT",
                                                             "RIGHT_LEFT"};
}  // namespace

void LevelSpawnDef::WallText::read_fields(engine::AssetReader& reader) {
    marker.read_fields(reader);
    reader.read("text", text);
    reader.read("font_size", font_size);
}

std::string LevelSpawnDef::path_for(Constants::GAME_MODE mode, int level) {
    switch (mode) {
        case Constants::GAME_MODE::RIOT:
            return "LevelDetails_RiotMode/Lvl" + std::to_string(level);
        case Constants::GAME_MODE::SURVIVAL:
            return "LevelDetails/SurvivalLevel";
        case Constants::GAME_MODE::ESCAPE:
            break;
    }
    return "LevelDetails/Lvl" + std::to_string(level);
}

std::optional<LevelSpawnDef> LevelSpawnDef::from_asset(const nlohmann::json& root,
                                                       engine::AssetProblems& problems) {
    return engine::AssetReader::read_asset<LevelSpawnDef>(root, problems);
}

void LevelSpawnDef::read_fields(engine::AssetReader& reader) {
    reader.read("playerPosition", playerPosition);
    reader.read("wifePosition", wifePosition);
    reader.read("GirlFriendPosition", GirlFriendPosition);
    reader.read("positions", positions);
    reader.read("levelDuration", levelDuration);
    reader.read("LevelNumber", LevelNumber);
    reader.read("levelDescription", levelDescription);
    reader.read("Target_Tag", Target_Tag);
    reader.read("isEscapeLevel", isEscapeLevel);
    reader.read("EscapeCheckPint", EscapeCheckPint);
    reader.read("SafeArea", SafeArea);
    reader.read("initaL_check_point", initaL_check_point);
    reader.read("runThreshold", runThreshold);
    reader.read("initaL_check_pos", initaL_check_pos);
    reader.read("lockedDoor", lockedDoor);
    reader.read("MovingPartnerLevel", MovingPartnerLevel);
    reader.read("isGrenadeLevel", isGrenadeLevel);
    reader.read("thirdCheckPoint", thirdCheckPoint);
    reader.read("isGasCylinderLevel", isGasCylinderLevel);
    reader.read("ComputerRoomLevel", ComputerRoomLevel);
    reader.read("CCTVCameraPos", CCTVCameraPos);
    reader.read("ComputerRoomPos", ComputerRoomPos);
    reader.read("WeaponLevel", WeaponLevel);
    reader.read("CCTVFirstLevel", CCTVFirstLevel);
    reader.read("FirstLaserLevel", FirstLaserLevel);
    reader.read("CameraAngle", CameraAngle, camera_angle_names);
    reader.read("LaserFencePos", LaserFencePos);
    reader.read("PopUpDes", PopUpDes);
    reader.read("CardPosition", CardPosition);
    reader.read("LockedDoors", LockedDoors);
    reader.read("Keys", Keys);
    reader.read("TimeBombs", TimeBombs);
    reader.read("BlockedDoors", BlockedDoors);
    reader.read("Gas_Cylinders", Gas_Cylinders);
    reader.read("GuardDoors", GuardDoors);
    reader.read("TextOnWall", TextOnWall);
    reader.read("password", password);
    reader.read("RevivePosition", RevivePosition);
    glm::vec3 root_euler_degrees{0.0f};
    reader.read("rotation", root_euler_degrees);
    root_rotation = engine::quat_from_euler_degrees(root_euler_degrees);
}

}  // namespace hg
