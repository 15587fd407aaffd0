/*
 * Holds the table that ties keys and gamepad buttons to HUD buttons, and serves it in two forms:
 * the rows themselves and the text of the help list. The table is built once, during static
 * initialisation, and is const from then on, so both forms agree. Turning SDL scancodes into
 * engine keys is a separate mapping that does not consult the table, so a key such as Space
 * appears in both.
 */
#include "app/desktop/Controls.h"

namespace hg::app::desktop {

namespace {

using engine::Key;

constexpr auto no_pad_button = SDL_CONTROLLER_BUTTON_INVALID;

// The keypad's digits type themselves; they share one line of help.
void add_keypad_digits(std::vector<HudControl>& controls) {
    static const std::string_view names[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int digit = 0; digit <= 9; ++digit) {
        // Zero needs its own case: SDL places it after 9, so SDL_SCANCODE_1 + 0 - 1 would be the
        // code just before 1, which is Z.
        const auto scancode =
            digit == 0 ? SDL_SCANCODE_0 : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + digit - 1);
        // The empty action keeps the row out of the loop in help_lines.
        controls.push_back({"", "", {scancode}, no_pad_button, "", {names[digit]}});
    }
}

std::vector<HudControl> make_controls() {
    // The order of HUD names within a row decides: with BuySneakButton and KnifeButton both on
    // screen, E presses BuySneakButton.
    std::vector<HudControl> controls = {
        // While a message or the keypad waits for its OK, the punch key gives it.
        {"punch / OK",
         "Space",
         {SDL_SCANCODE_SPACE},
         SDL_CONTROLLER_BUTTON_A,
         "A",
         {"EquipOkButton", "KeypadOk", "PunchButton"}},
        {"OK", "Return", {SDL_SCANCODE_RETURN}, no_pad_button, "", {"EquipOkButton", "KeypadOk"}},
        {"use the key / bomb / gas",
         "R",
         {SDL_SCANCODE_R},
         SDL_CONTROLLER_BUTTON_DPAD_UP,
         "D-pad up",
         {"KeyButton", "TimeBombButton", "GasButton"}},
        {"keypad: rub out", "Backspace", {SDL_SCANCODE_BACKSPACE}, no_pad_button, "", {"KeypadBack"}},
        {"kick", "F", {SDL_SCANCODE_F}, SDL_CONTROLLER_BUTTON_B, "B", {"KickButton"}},
        {"block", "V", {SDL_SCANCODE_V}, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LB", {"BlockButton"}},
        {"sneak / stand",
         "C",
         {SDL_SCANCODE_C},
         SDL_CONTROLLER_BUTTON_X,
         "X",
         {"StandButton", "SneakButton"}},
        {"super move", "Q", {SDL_SCANCODE_Q}, SDL_CONTROLLER_BUTTON_Y, "Y", {"SuperMoveButton"}},
        // One key for the attack the stance offers; with the purchase dialog up it answers it.
        {"take down / sneak attack / knife",
         "E",
         {SDL_SCANCODE_E},
         SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
         "RB",
         {"BuySneakButton", "PurchaseFailedContinueButton", "SpecialSneakButton", "SneakAttackButton",
          "KnifeButton"}},
        {"pause", "P", {SDL_SCANCODE_P}, SDL_CONTROLLER_BUTTON_START, "Start", {"PauseButton"}},
    };
    add_keypad_digits(controls);
    return controls;
}

// Other static initialisers must not call hud_controls, as this table may not be filled yet when
// they run.
const std::vector<HudControl> controls = make_controls();

}  // namespace

std::span<const HudControl> hud_controls() { return controls; }

// The arithmetic needs the engine's letters, Digit1 to Digit9 and F1 to F12 each to be consecutive
// and in SDL's order. D, for example, lies 3 after SDL_SCANCODE_A and so becomes Key::A + 3.
std::optional<engine::Key> engine_key(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    // SDL counts 1 to 9, then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    if (scancode == SDL_SCANCODE_0) return Key::Digit0;
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (scancode - SDL_SCANCODE_F1));
    switch (scancode) {
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        // The numeric pad's digits have scancodes of their own, outside the ranges above, so they
        // end here too.
        default:
            return std::nullopt;
    }
}

std::vector<HelpLine> help_lines() {
    // Moving and aiming have no row in the table, so their help is written out by hand and must be
    // kept in step by hand.
    std::vector<HelpLine> lines = {
        {"W A S D / arrows", "left stick", "move"},
        {"I J K L / hold right mouse", "right stick", "aim and fire"},
    };
    // Rows appear in the order of the table.
    for (const HudControl& control : controls)
        if (!control.action.empty()) lines.push_back({control.key_label, control.pad_label, control.action});
    // Stands for the ten digit rows that the loop has just skipped.
    lines.push_back({"0 - 9", "", "keypad: type the code"});
    lines.insert(lines.end(), {
                                  {"Escape", "Back", "back"},
                                  {"left mouse", "", "press buttons, drag the on-screen sticks"},
                                  {"F1", "", "this help"},
                                  {"F3", "", "frame times"},
                                  {"F11", "", "full screen"},
                              });
    return lines;
}

}  // namespace hg::app::desktop
