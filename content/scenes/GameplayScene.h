#pragma once

#include "core/Constants.h"
#include "engine/Engine.h"

// The gameplay scenes: the riot levels' "hintMode" on the cell block and the escape and
// survival levels' "office environment" on the offices.
namespace hg::content {

inline constexpr const char* riot_gameplay_scene = "hintMode";
inline constexpr const char* office_gameplay_scene = "office environment";

// The gameplay scene a mode's levels are played in.
const char* gameplay_scene_for(Constants::GAME_MODE mode);

void build_hint_mode_scene(engine::Engine& engine);
void build_office_environment_scene(engine::Engine& engine);

void register_gameplay_scenes(engine::SceneRegistry& scenes);

}  // namespace hg::content
