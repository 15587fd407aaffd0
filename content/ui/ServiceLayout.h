#pragma once

#include <functional>

#include "engine/Engine.h"

namespace hg::engine {
class Text;
}

// The screens of the platform services that scenes carry: the consent panel, the
// cross-promotion cards, the leaderboard and the coin video button.
namespace hg::content {

// The persistent advert handler with its consent panel, on a canvas above the scenes'.
void build_advert_handler(engine::Engine& engine);

// The level-end cross-promotion card, hidden until the level's end shows it.
void build_level_end_card(engine::Engine& engine, engine::SceneObject& canvas_root);

// The menu's cross-promotion card, shown on the start view until the player leaves it; its
// button closes it and runs `open_promoted`.
void build_main_menu_card(engine::Engine& engine, engine::SceneObject& canvas_root,
                          std::function<void()> open_promoted);

// The leaderboard screen of the best survival runs, hidden until opened.
void build_leaderboard_view(engine::Engine& engine, engine::SceneObject& canvas_root);

// A button that pays coins for a watched video and refreshes `coins`.
void build_coin_video_button(engine::Engine& engine, engine::SceneObject& parent, glm::vec2 at,
                             engine::Text& coins);

}  // namespace hg::content
