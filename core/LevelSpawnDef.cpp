/*
 * Finds the asset path of a level's definition and reads the definition from JSON. Numbers such as
 * the duration come with a range, the camera angle with a list of names, and the guard and object
 * lists with a size bound. Lists of structs rely on each struct's own read_fields. Keys are
 * spelled exactly like the members, odd spellings included, so renaming one side alone breaks the
 * link; only "rotation" differs, as it is converted on the way into `root_rotation`.
 */
#include "core/LevelSpawnDef.h"

#include <array>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Transform.h"

namespace hg {

namespace {
constexpr std::array<std::string_view, 5> camera_angle_names{"DEFAULT", "FORWARD", "BACKWARD", "LEFT_RIGHT",
                                                             "RIGHT_LEFT"};

constexpr engine::Range<int> level_durations{1, 3600};
constexpr engine::Range<float> run_thresholds{0.0f, 1000.0f};
// Short name for the bound of 8 that goes with each list of level objects below; guards have their
// own, max_guards.
constexpr std::size_t objects = LevelSpawnDef::max_of_each_level_object;
}  // namespace

void LevelSpawnDef::WallText::read_fields(engine::AssetReader& reader) {
    marker.read_fields(reader);
    reader.read("text", text);
    reader.read("font_size", font_size);
}

void LevelSpawnDef::LaserFence::read_fields(engine::AssetReader& reader) {
    marker.read_fields(reader);
    reader.read("onTime", onTime);
    reader.read("offTime", offTime);
    reader.read("x_scale", x_scale);
    reader.read("z_scale", z_scale);
}

void LevelSpawnDef::HintSpot::read_fields(engine::AssetReader& reader) {
    marker.read_fields(reader);
    reader.read("desc", desc);
    reader.read("ShoutIconHint", ShoutIconHint);
    reader.read("CameraTutorialHint", CameraTutorialHint);
}

// SURVIVAL has a single definition, so `level` plays no part in its path. ESCAPE leaves the switch
// for the return after it.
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
    // The partners' positions are optional markers, so a level without one can be told from a
    // level that puts one at the origin.
    reader.read("wifePosition", wifePosition);
    reader.read("GirlFriendPosition", GirlFriendPosition);
    reader.read("positions", positions, max_guards);
    reader.read("levelDuration", levelDuration, level_durations);
    reader.read("LevelNumber", LevelNumber);
    reader.read("levelDescription", levelDescription);
    reader.read("Target_Tag", Target_Tag);
    reader.read("isEscapeLevel", isEscapeLevel);
    // A plain Marker, unlike the optional ones: with the key left out, the record holds the
    // default pose at the origin and does not show that it was missing.
    reader.read("EscapeCheckPint", EscapeCheckPint);
    reader.read("SafeArea", SafeArea);
    reader.read("initaL_check_point", initaL_check_point);
    reader.read("runThreshold", runThreshold, run_thresholds);
    reader.read("initaL_check_pos", initaL_check_pos);
    reader.read("lockedDoor", lockedDoor);
    reader.read("MovingPartnerLevel", MovingPartnerLevel);
    reader.read("isGrenadeLevel", isGrenadeLevel);
    reader.read("thirdCheckPoint", thirdCheckPoint);
    reader.read("isGasCylinderLevel", isGasCylinderLevel);
    reader.read("ComputerRoomLevel", ComputerRoomLevel);
    reader.read("CCTVCameraPos", CCTVCameraPos, objects);
    reader.read("ComputerRoomPos", ComputerRoomPos);
    reader.read("WeaponLevel", WeaponLevel);
    reader.read("CCTVFirstLevel", CCTVFirstLevel);
    reader.read("FirstLaserLevel", FirstLaserLevel);
    reader.read("CameraAngle", CameraAngle, camera_angle_names);
    reader.read("LaserFencePos", LaserFencePos, objects);
    reader.read("PopUpDes", PopUpDes, objects);
    reader.read("CardPosition", CardPosition);
    reader.read("LockedDoors", LockedDoors, objects);
    reader.read("Keys", Keys, objects);
    reader.read("TimeBombs", TimeBombs, objects);
    reader.read("BlockedDoors", BlockedDoors, objects);
    reader.read("Gas_Cylinders", Gas_Cylinders, objects);
    reader.read("GuardDoors", GuardDoors, objects);
    reader.read("TextOnWall", TextOnWall, objects);
    reader.read("password", password);
    reader.read("RevivePosition", RevivePosition);
    // The JSON holds euler degrees and the record a quaternion, so the value passes through this
    // local. It starts at zero, which makes a definition without a "rotation" end up with the
    // identity rotation.
    glm::vec3 root_euler_degrees{0.0f};
    reader.read("rotation", root_euler_degrees);
    root_rotation = engine::quat_from_euler_degrees(root_euler_degrees);
}

}  // namespace hg
