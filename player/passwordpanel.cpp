/*
 * Compares the typed text with Constants::Password and carries out what the right code unlocks.
 * Enabling the panel pauses the game; accept_code, BackFromPanel and DisablePanel all leave
 * through close_panel, which resumes it. The display text doubles as state, since a text equal to
 * wrong_code_text is treated as a note and not as typed digits.
 */
#include "player/passwordpanel.h"

#include "core/Constants.h"
#include "core/Methods.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "player/AttackControls.h"
#include "player/CCTVLightController.h"
#include "player/PlayerEscape.h"

namespace hg {

namespace {

const std::string cameras_tag = "cctvcameras";
const std::string fences_tag = "LaserFenceParent";
const std::string computer_room_tag = "ComputerRoom";

void hide_tagged(engine::Engine& engine, const std::string& tag) {
    if (auto* found = engine.find_with_tag(tag)) found->set_active(false);
}

}  // namespace

void passwordpanel::on_enable() { PauseGame(); }

void passwordpanel::CheckPassword() {
    auto* display = Password.get();
    if (!display) return;
    if (display->text.empty() || display->text != Constants::Password) {
        start_routine(show_wrong_code());
        return;
    }
    accept_code();
}

void passwordpanel::accept_code() {
    // Cameras, fences and room are each looked up by tag and skipped when absent, so a level
    // without one of them still accepts the code.
    if (auto* cameras = engine().find_with_tag(cameras_tag))
        if (auto* lights = cameras->get_component<CCTVLightController>()) lights->TurnOfLights();
    hide_tagged(engine(), fences_tag);
    if (auto* room = engine().find_with_tag(computer_room_tag))
        if (auto* volume = room->get_component<engine::BoxCollider>()) volume->set_enabled(false);
    // Comes before the mode check, so the panel closes and the game resumes in the other modes
    // too.
    close_panel();
    if (Constants::SelectedGameMode != Constants::GAME_MODE::ESCAPE) return;
    auto* inmate = engine().find_with_tag(Constants::BRASK_TAG_PLAYER);
    if (auto* escape = inmate ? inmate->get_component<PlayerEscape>() : nullptr)
        escape->computer_room_unlocked();
    else
        engine::log::warn("the keypad took the code but no escaping inmate is there to go on");
}

// The panel stands over a stopped game, so the note's second is real time.
engine::Routine passwordpanel::show_wrong_code() {
    // The note has five characters, over the four passwordButton allows, so digit presses add
    // nothing until it is cleared.
    if (auto* display = Password.get()) display->text = wrong_code_text;
    co_await engine::wait_real_seconds(wrong_code_seconds);
    // Checked again after the wait: the player may have cleared the note and begun a new code,
    // which must stay.
    if (auto* display = Password.get(); display && display->text == wrong_code_text) display->text.clear();
}

void passwordpanel::OnBackPressed() {
    auto* display = Password.get();
    if (!display || display->text.empty()) return;
    // The note goes as a whole, while a code loses its last digit: 123 becomes 12.
    if (display->text == wrong_code_text)
        display->text.clear();
    else
        display->text.pop_back();
}

void passwordpanel::BackFromPanel() {
    if (auto* display = Password.get()) display->text.clear();
    close_panel();
}

// Unlike BackFromPanel, this leaves the typed text on the display.
void passwordpanel::DisablePanel() { close_panel(); }

void passwordpanel::close_panel() {
    lock_attack_controls(firingTutorial, false);
    ResumeGame();
    object().set_active(false);
}

void passwordpanel::PauseGame() { Methods::pauseGame(); }

void passwordpanel::ResumeGame() { Methods::resumeGame(); }

void passwordpanel::DisableTexts() { lock_attack_controls(firingTutorial, true); }

}  // namespace hg
