#pragma once

#include "core/Constants.h"
#include "engine/SceneObject.h"
#include "tutorials/HandPointer.h"

namespace hg::engine {
class Collider;
class Stick;
}  // namespace hg::engine

// What the lesson steps share: when a lesson is due, and how they lock and free the controls.
namespace hg::lesson {

// The level is played for the first time: the mode and level are selected and the stored
// progress of that mode stands at it.
bool first_play(Constants::GAME_MODE mode, int level);
bool selected(Constants::GAME_MODE mode, int level);
bool by_player(const engine::Collider& other);

using engine::show;
// Starts a hand pointer's stroke; what shows it is the lesson's.
void stroke(const engine::Ref<engine::SceneObject>& pointer, HandPointer::Axis axis, float target);
// Shows a hand pointer and starts its stroke.
void point(const engine::Ref<engine::SceneObject>& pointer, HandPointer::Axis axis, float target);
// A button that stays on screen but takes no press.
void set_pressable(const engine::Ref<engine::SceneObject>& button, bool pressable);

// The inmate stands still: the stick is centred and takes no push.
void stop_joystick(const engine::Ref<engine::Stick>& stick);
void give_joystick_back(const engine::Ref<engine::Stick>& stick);

}  // namespace hg::lesson
