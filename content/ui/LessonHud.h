#pragma once

#include "engine/Engine.h"

// The HUD parts of the lessons, the hints and the bribe: the hands that point at controls, the
// lessons' messages, the hint dialog, the bribe button with its note and the conversation panel.
// The lessons' components are set on them by the gameplay scene (content/scenes/Lessons.h).
namespace hg::content {

// Every piece by its path under the HUD's root.
namespace lesson_hud {
inline constexpr const char* hint_icon = "HudItems/HintIcon";
inline constexpr const char* shout_button = "HudItems/ShoutButton";
inline constexpr const char* shout_sprite = "HudItems/ShoutButton/ShoutSprite";
inline constexpr const char* bribe_text = "HudItems/BribeText";
inline constexpr const char* conversation_panel = "ConversationPanel";
inline constexpr const char* conversation_text = "ConversationPanel/ConversationText";
inline constexpr const char* firing_message = "HudItems/FiringMessage";
inline constexpr const char* camera_message = "HudItems/CameraLessonMessage";
inline constexpr const char* camera_turn_left = "HudItems/CameraTurnLeftHint";
inline constexpr const char* camera_turn_right = "HudItems/CameraTurnRightHint";
inline constexpr const char* level_complete_banner = "LevelCompleteBanner";
// The hands, on the controls they point at.
inline constexpr const char* walk_hands = "HudItems/MovementStick/WalkHands";
inline constexpr const char* straight_hand = "HudItems/MovementStick/WalkHands/StraightHold/StraightHandanim";
inline constexpr const char* right_hand = "HudItems/MovementStick/WalkHands/RightHold/RightHandAnim";
inline constexpr const char* joystick_hand = "HudItems/MovementStick/JoystickHold/JoystickHandAnim";
inline constexpr const char* crouch_hand = "HudItems/SneakControls/StandButton/CrouchHold/HandAnimCrouch";
inline constexpr const char* sneak_hand = "HudItems/SneakControls/StandButton/SneakHandAnim";
inline constexpr const char* punch_hand = "HudItems/PunchButton/PunchHold/PunchHandANim";
inline constexpr const char* attack_hand = "HudItems/PunchButton/HandAttakAnim";
inline constexpr const char* kick_hand = "HudItems/KickButton/KickHold/kickanim";
inline constexpr const char* super_move_hand = "HudItems/SuperMoveButton/SuperMoveHandAnim";
}  // namespace lesson_hud

// Builds the pieces under the HUD's root, after its in-play controls.
void add_lesson_hud(engine::Engine& engine, engine::SceneObject& hud);

}  // namespace hg::content
