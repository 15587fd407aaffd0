/*
 * Builds the list of tags that register_game_scenes declares before it adds any scene. Shared tags
 * come from Constants and the rest are spelled out as literals, all gathered in a fresh vector on
 * each call.
 */
#include "content/scenes/GameTags.h"

#include "core/Constants.h"

namespace hg::content {

std::vector<std::string> game_tags() {
    // Taking these from Constants keeps the list in step with code that uses the same constant, as
    // the camera rig does with T_CAMERA_HOLDER. The literals further down have no such link:
    // "SlidingDoor" is also typed out in the gameplay scene, so a change must be made in both
    // places.
    std::vector<std::string> tags{Constants::BRASK_TAG_PLAYER,
                                  Constants::BRASK_TAG_ENEMY,
                                  Constants::BRASK_TAG_AIRATTACK,
                                  Constants::BRASK_TAG_SAM,
                                  Constants::BRASK_TAG_ENEMY_WEAPON,
                                  Constants::BRASK_TAG_ESCAPE_CHECKPOINT,
                                  Constants::BRASK_TAG_INMATE,
                                  Constants::Kill_BONUS_MANAGER,
                                  Constants::TAG_PLAYER_POSITION,
                                  Constants::TAGS::T_CAMERA_HOLDER,
                                  Constants::T_ENEMY,
                                  Constants::T_ENEMY_DEAD,
                                  Constants::T_HUD,
                                  Constants::T_PLAYER,
                                  Constants::T_SPAWNMANAGER,
                                  Constants::T_STORE};
    // Those that one component or template names for itself.
    for (const char* tag : {"BackGroundMusic",   "BlockedDoor",
                            "CCTVLight",         "CameraTutorial",
                            "cctvcameras",       "CashBonus",
                            "ComputerRoom",      "Conversations",
                            "EnvWalls",          "FuelServiceManager",
                            "GasCylinder",       "Hint",
                            "initialCheckPoint", "Key",
                            "LaserCard",         "LaserFence",
                            "LaserFenceParent",  "LockedDoor",
                            "MainCamera",        "SlidingDoor",
                            "SoundContainer",    "TimeBomb"})
        tags.emplace_back(tag);
    // Nothing is sorted or filtered, so a tag listed twice is returned twice.
    return tags;
}

}  // namespace hg::content
