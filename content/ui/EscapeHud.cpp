/*
 * Builds the escape pieces of the HUD in one pass and wires them to the level in a second. The
 * first pass creates the widgets under fixed paths, hides them and gives the buttons their
 * handlers; it needs the HUD's script and the in-play controls to exist already. The second runs
 * once the inmate and the level's doors are there, finds the widgets again by path and stores them
 * in the components that show and fill them. The paths are the contract between the two passes, so
 * a renamed object must change in both.
 */
#include "content/ui/EscapeHud.h"

#include <array>
#include <string>

#include "content/templates/EscapeEffects.h"
#include "content/templates/Projectiles.h"
#include "content/ui/LessonHud.h"
#include "content/ui/WidgetBuilder.h"
#include "core/AnimateTweenUsingPositionArray.h"
#include "core/Constants.h"
#include "enemies/EnemySpawnManager.h"
#include "engine/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudScript.h"
#include "player/DoorUnlocking.h"
#include "player/EscapePartner.h"
#include "player/GernadePopUp.h"
#include "player/GernadeScript.h"
#include "player/PlayerEscape.h"
#include "player/keyPopup.h"
#include "player/passwordButton.h"
#include "player/passwordpanel.h"

namespace hg::content {

namespace {

// The pieces by their paths under the HUD's root.
const std::string items = "HudItems/";
// The paths are joined when the program starts, in the order they stand here, so a parent must be
// defined above its children. This one becomes "HudItems/KeyButton", and the hand below it
// "HudItems/KeyButton/KeyHand".
const std::string key_button = items + "KeyButton";
const std::string key_hand = key_button + "/KeyHand";
const std::string key_count = key_button + "/KeyCount";
const std::string bomb_button = items + "TimeBombButton";
const std::string gas_button = items + "GasButton";
const std::string card_icon = items + "LaserCardIcon";
const std::string bomb_panel = "BombTimePanel";
const std::string bomb_time = bomb_panel + "/BombTimeText";
const std::string door_message = "DoorMessage";
const std::string door_unlocked = "DoorUnlockedText";
const std::string passage_message = "PassageMessage";
const std::string equip_panel = "EquipPanel";
const std::string equip_text = equip_panel + "/EquipText";
const std::string keypad = "PasswordPanel";
const std::string keypad_display = keypad + "/KeypadDisplay/PasswordText";

const glm::vec4 panel_colour{0.05f, 0.06f, 0.09f, 0.92f};
const glm::vec4 display_colour{0.01f, 0.08f, 0.04f, 1.0f};
const glm::vec4 code_colour{0.35f, 1.0f, 0.5f, 1.0f};
const glm::vec4 calm_colour{0.25f, 0.45f, 0.8f, 0.95f};
const glm::vec4 key_colour{0.85f, 0.65f, 0.1f, 0.95f};
const glm::vec4 bomb_colour{0.3f, 0.3f, 0.32f, 0.95f};
const glm::vec4 gas_colour{0.75f, 0.2f, 0.12f, 0.95f};
const glm::vec4 card_colour{0.75f, 0.8f, 0.95f, 0.95f};
const glm::vec4 hand_colour{1.0f, 0.95f, 0.3f, 1.0f};
const glm::vec4 message_colour{1.0f, 0.92f, 0.55f, 1.0f};
const glm::vec2 item_size{96.0f, 96.0f};
const glm::vec2 digit_size{100.0f, 76.0f};
const glm::vec2 ok_size{150.0f, 64.0f};
// The held items line up above the movement stick, below the status corner's counts.
constexpr float items_row = 60.0f;
constexpr float icons_row = -30.0f;
constexpr float first_column = -570.0f;
constexpr float column_step = 112.0f;
constexpr float messages_at = 150.0f;

// Gives the middle of the n-th item, counted from 0: -570, -458 and -346 for the first three. The
// step of 112 leaves 16 units between items 96 wide.
float column(int n) { return first_column + column_step * static_cast<float>(n); }

engine::SceneObject* piece(const engine::SceneObject& hud, const std::string& path) {
    return hud.find_child(path);
}

// Gives null both when nothing stands at the path and when the object there lacks the component,
// so one check by the caller covers both cases.
template <class T>
T* piece_component(const engine::SceneObject& hud, const std::string& path) {
    auto* holder = piece(hud, path);
    return holder ? holder->get_component<T>() : nullptr;
}

// Lives only while the widgets are being made. The handlers it leaves behind therefore capture
// components or the engine, not the builder itself.
class EscapeHudBuilder : public WidgetBuilder {
public:
    explicit EscapeHudBuilder(engine::Engine& engine)
        : WidgetBuilder(engine, {.text_width = 620.0f,
                                 .font_size = 28.0f,
                                 .button_size = item_size,
                                 .button_color = key_colour}) {}

    void build(engine::SceneObject& hud, engine::SceneObject& hud_items) {
        item_buttons(hud_items);
        item_icons(hud_items);
        firing_hand(hud_items);
        bomb_countdown(hud);
        messages(hud);
        message_panel(hud);
        keypad_panel(hud);
    }

private:
    // Returns the object it was given, so that a widget can be made, hidden and bound to a name in
    // one expression.
    engine::SceneObject& hidden(engine::SceneObject& made) {
        made.set_active(false);
        return made;
    }

    void item_buttons(engine::SceneObject& hud_items) {
        auto& key =
            hidden(button("KeyButton", hud_items, {column(0), items_row}, "KEY", {}, item_size, key_colour));
        auto& unlocking = key.add_component<DoorUnlocking>();
        // The button is made with an empty handler and gets its real one here, because the handler
        // needs a component that can be added only once the button exists. The component sits on
        // the same object as the button that calls it.
        key.get_component<engine::Button>()->on_click = [&unlocking] { unlocking.OpenTheDoor(); };
        auto& opened = engine_.create_object("DoorOpenedSound", &key).add_component<engine::AudioSource>();
        opened.clip = {"DoorOpenedSound", 1.0f};
        unlocking.DoorOpened.reset(&opened);
        count("KeyCount", key);
        auto& hand = hidden(text("KeyHand", key, {96.0f, 0.0f}, "< TAP", 24.0f).object());
        hand.get_component<engine::Text>()->color = hand_colour;
        blast_button("TimeBombButton", hud_items, column(1), "BOMB", bomb_colour, true);
        blast_button("GasButton", hud_items, column(2), "GAS", gas_colour, false);
    }

    // Places the number in the item's lower right corner: 32 right of and 32 below the middle of a
    // square that reaches 48 each way.
    engine::Text& count(const char* name, engine::SceneObject& item) {
        auto& shown = text(name, item, {32.0f, -32.0f}, "0", 22.0f);
        shown.size = {40.0f, 30.0f};
        return shown;
    }

    // Makes the bomb's or the gas cylinder's button from one recipe. The flag picks the level
    // value, the laid object's template and the names of the count and the sprite, while both
    // kinds share the same blast template. The player, the countdown and the joystick are left for
    // connect_blast_button, as the inmate is not known yet.
    void blast_button(const char* name, engine::SceneObject& hud_items, float x, const char* caption,
                      const glm::vec4& colour, bool bomb) {
        auto& made = hidden(button(name, hud_items, {x, items_row}, caption, {}, item_size, colour));
        auto& blast = made.add_component<GernadeScript>();
        made.get_component<engine::Button>()->on_click = [&blast] { blast.throwGernade(); };
        blast.GrenadeLevel = bomb;
        blast.Gernade = bomb ? &laid_bomb_template() : &laid_gas_template();
        blast.explosions = &time_bomb_blast_template();
        blast.No_of_objects = &count(bomb ? "BombCount" : "GasCount", made);
        blast.GernadeSprite = &image(bomb ? "BombSprite" : "GasSprite", made, {-32.0f, 32.0f}, {18.0f, 18.0f},
                                     {1.0f, 0.3f, 0.2f, 1.0f})
                                   .object();
    }

    void item_icons(engine::SceneObject& hud_items) {
        // Shares the key's column but sits in the lower row: the key reaches down to 12 and the
        // card up to 0, so both can show at once.
        auto& card = hidden(
            image("LaserCardIcon", hud_items, {column(0), icons_row}, {96.0f, 60.0f}, card_colour).object());
        text("Caption", card, {0.0f, 0.0f}, "CARD", 20.0f).color = {0.1f, 0.1f, 0.2f, 1.0f};
    }

    // The gun lesson's pointer at the firing stick.
    void firing_hand(engine::SceneObject& hud_items) {
        // The firing stick must have been built before this runs; without it the pointer is left
        // out. The pointer is hung on the stick's parent, so it belongs to the firing group and
        // not to the stick.
        auto* fire = hud_items.find_child("FireButtons/FiringStick");
        if (!fire) return;
        auto& hand = text("FiringHand", *fire->parent(), {230.0f, -100.0f}, "DRAG TO FIRE", 24.0f);
        hand.color = hand_colour;
        hidden(hand.object());
    }

    void bomb_countdown(engine::SceneObject& hud) {
        auto& panel = hidden(image(bomb_panel, hud, {0.0f, 215.0f}, {150.0f, 64.0f}, panel_colour).object());
        text("BombTimeText", panel, {0.0f, 0.0f}, "", 40.0f).color = {1.0f, 0.35f, 0.25f, 1.0f};
    }

    void messages(engine::SceneObject& hud) {
        // The three messages share one place on the screen, so two shown together would be drawn
        // over each other.
        for (const std::string& name : {door_message, door_unlocked, passage_message}) {
            auto& line = text(name, hud, {0.0f, messages_at}, "", 30.0f);
            line.color = message_colour;
            hidden(line.object());
        }
        // This is the one message with fixed words; the other two start empty. The result is used
        // without a check because the loop above has just made that text.
        piece_component<engine::Text>(hud, door_unlocked)->text = "Door unlocked";
    }

    // Shown where it stands; the mover lets the hint dialog slide it in and out.
    void message_panel(engine::SceneObject& hud) {
        auto& panel = hidden(image(equip_panel, hud, {0.0f, 0.0f}, {720.0f, 400.0f}, panel_colour).object());
        // Slot 0 is the middle of the screen and slot 1 lies 900 units above it. Code that drives
        // the mover depends on this order.
        panel.add_component<AnimateTweenUsingPositionArray>().positionTarget = {{0.0f, 0.0f, 0.0f},
                                                                                {0.0f, 900.0f, 0.0f}};
        text("EquipText", panel, {0.0f, 45.0f}, "", 28.0f).size = {640.0f, 280.0f};
        // A local copy of the pointer lets the handler capture the engine alone. Reaching for the
        // member would capture the builder, which is gone by the time the button is pressed.
        engine::Engine* engine = &engine_;
        button(
            "EquipOkButton", panel, {0.0f, -140.0f}, "OK",
            [engine] {
                // The inmate is looked up at each press, since he does not exist when the panel is
                // built. A press without him, or without his escape component, does nothing.
                auto* inmate = engine->find_with_tag(Constants::BRASK_TAG_PLAYER);
                if (auto* escape = inmate ? inmate->get_component<PlayerEscape>() : nullptr)
                    escape->ResumeGame();
            },
            ok_size, calm_colour);
    }

    void keypad_panel(engine::SceneObject& hud) {
        auto& panel = hidden(image(keypad, hud, {0.0f, 0.0f}, {440.0f, 580.0f}, panel_colour).object());
        auto& pad = panel.add_component<passwordpanel>();
        text("KeypadTitle", panel, {0.0f, 245.0f}, "ENTER THE CODE", 30.0f);
        auto& display = image("KeypadDisplay", panel, {0.0f, 170.0f}, {320.0f, 70.0f}, display_colour);
        auto& code = text("PasswordText", display.object(), {0.0f, 0.0f}, "", 44.0f);
        code.color = code_colour;
        // The panel and the digit buttons hold the same text, so what the digits type is what the
        // panel has at hand when OK or back is pressed.
        pad.Password.reset(&code);
        digits(panel, code);
        button(
            "KeypadBack", panel, {-120.0f, -205.0f}, "<", [&pad] { pad.OnBackPressed(); }, digit_size,
            calm_colour);
        button("KeypadOk", panel, {120.0f, -205.0f}, "OK", [&pad] { pad.CheckPassword(); }, digit_size,
               {0.2f, 0.6f, 0.3f, 0.95f});
        button("KeypadClose", panel, {185.0f, 255.0f}, "X", [&pad] { pad.BackFromPanel(); }, {50.0f, 50.0f},
               {0.85f, 0.3f, 0.2f, 0.95f});
    }

    // Each digit types its own object's name.
    void digits(engine::SceneObject& panel, engine::Text& code) {
        // Digits 1 to 9 fill rows of three from the top left, and 0 goes between back and OK. For
        // 5 the index is 4, which gives column 1 and row 1, so the place is (0, -18); for 7 the
        // index is 6, giving column 0 and row 2, at (-120, -111).
        for (int digit = 0; digit <= 9; ++digit) {
            const int at = digit == 0 ? 10 : digit - 1;
            const glm::vec2 place = digit == 0 ? glm::vec2{0.0f, -205.0f}
                                               : glm::vec2{-120.0f + 120.0f * static_cast<float>(at % 3),
                                                           75.0f - 93.0f * static_cast<float>(at / 3)};
            const std::string name = std::to_string(digit);
            auto& key = button(name, panel, place, name, {}, digit_size, calm_colour);
            auto& typed = key.add_component<passwordButton>();
            typed.Password.reset(&code);
            key.get_component<engine::Button>()->on_click = [&typed] { typed.OnNumberPressed(); };
        }
    }
};

// Completes one item button with what exists only after the level is loaded. The bomb and the gas
// cylinder get the same countdown panel and text. The joystick is taken from the HUD's script, so
// the movement stick must have been stored there first.
void connect_blast_button(const engine::SceneObject& hud, const std::string& path,
                          engine::SceneObject& inmate) {
    auto* blast = piece_component<GernadeScript>(hud, path);
    if (!blast) return;
    blast->Player.reset(&inmate);
    blast->timePanel = piece(hud, bomb_panel);
    blast->Remtime = piece_component<engine::Text>(hud, bomb_time);
    if (auto* script = hud.get_component<HudScript>()) blast->joystick = script->joystick;
}

void connect_doors(const engine::SceneObject& hud, EnemySpawnManager& spawner) {
    // Works on a copy, so that adding the single locked door does not lengthen the spawner's own
    // list. Empty references and doors without the popup are skipped, which lets a level have no
    // locked doors at all.
    std::vector<engine::Ref<engine::SceneObject>> locked = spawner.HintLockedDoors;
    locked.push_back(spawner.LockedDoor);
    for (const auto& door : locked)
        if (auto* popup = door ? door->get_component<keyPopup>() : nullptr) {
            popup->keymsg = piece_component<engine::Text>(hud, door_message);
            popup->keyHand = piece(hud, key_hand);
        }
    // The same copying for doors that need a blast, whose popups write to the passage message
    // instead.
    std::vector<engine::Ref<engine::SceneObject>> blocked = spawner.HintBlockedDoors;
    blocked.push_back(spawner.BlockedDoor);
    for (const auto& door : blocked)
        if (auto* popup = door ? door->get_component<GernadePopUp>() : nullptr)
            popup->Gernademsg = piece_component<engine::Text>(hud, passage_message);
}

// Gives the inmate's escape component the pieces it shows. A path that finds nothing stores null.
// The shout button and hint icon come from the lesson HUD, so that must be built before this runs.
// Without a partner in the level, the wife field keeps the value it had.
void connect_escape_reactions(const engine::SceneObject& hud, PlayerEscape& escape,
                              EnemySpawnManager& spawner) {
    escape.keyicon = piece(hud, key_button);
    escape.Gernadeicon = piece(hud, bomb_button);
    escape.GasCylinderIcon = piece(hud, gas_button);
    escape.CardIcon = piece(hud, card_icon);
    escape.ShoutIcon = piece(hud, lesson_hud::shout_button);
    escape.HintIcon = piece(hud, lesson_hud::hint_icon);
    escape.EquipPanel = piece(hud, equip_panel);
    escape.EquipedText = piece_component<engine::Text>(hud, equip_text);
    escape.PasswordPanel = piece(hud, keypad);
    if (auto* partner = spawner.wife.get()) escape.wife = partner->get_component<EscapePartner>();
}

}  // namespace

void add_escape_hud(engine::Engine& engine, engine::SceneObject& hud, engine::SceneObject& hud_items) {
    EscapeHudBuilder(engine).build(hud, hud_items);
    // The script can slide the message panel only through this reference. It must already be on
    // the HUD's root, or the step is skipped.
    if (auto* script = hud.get_component<HudScript>())
        script->EquipPanel = piece_component<AnimateTweenUsingPositionArray>(hud, equip_panel);
}

// Call this after the whole HUD is built and the inmate and doors are in the level. Each part is
// wired on its own, so a missing component leaves the rest working. The key button and the locked
// doors' popups share one door message, and whichever writes last decides its words.
void connect_escape_hud(engine::SceneObject& hud, engine::SceneObject& inmate, EnemySpawnManager& spawner) {
    if (auto* escape = inmate.get_component<PlayerEscape>()) connect_escape_reactions(hud, *escape, spawner);
    if (auto* unlocking = piece_component<DoorUnlocking>(hud, key_button)) {
        unlocking->PlayerPartner = spawner.wife;
        unlocking->keymsg = piece_component<engine::Text>(hud, door_message);
        unlocking->DoorUnlockedText = piece_component<engine::Text>(hud, door_unlocked);
        unlocking->No_of_key = piece_component<engine::Text>(hud, key_count);
        unlocking->keyHand = piece(hud, key_hand);
    }
    connect_blast_button(hud, bomb_button, inmate);
    connect_blast_button(hud, gas_button, inmate);
    connect_doors(hud, spawner);
}

}  // namespace hg::content
