#pragma once

#include "engine/Engine.h"

namespace hg::content {

// The name of the scene the application starts in.
inline constexpr const char* start_scene = "Start";

// Registers every scene of the game with its builder.
void register_game_scenes(engine::SceneRegistry& scenes);

void build_start_scene(engine::Engine& engine);
void build_loading_scene(engine::Engine& engine);
void build_server_login_scene(engine::Engine& engine);
void build_cinematics_scene(engine::Engine& engine);

}  // namespace hg::content
