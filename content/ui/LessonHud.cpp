/*
 * Adds the lesson, hint and bribe pieces to a HUD whose in-play controls already stand, and hands
 * some of them to scripts through their fields. One builder does it in a single pass: it finds the
 * existing controls through HudScript's fields or by path, hangs pointing hands on them, then
 * makes the dialogs and messages. Most pieces start inactive, and the conversation panel starts at
 * its hidden position instead. Presses reach the scripts through callbacks that hold pointers to
 * components, not to the builder, which is gone once the pass ends.
 */
#include "content/ui/LessonHud.h"

#include <string>

#include "content/ui/WidgetBuilder.h"
#include "core/AnimateTweenUsingPositionArray.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Stick.h"
#include "engine/ui/Text.h"
#include "hud/HudScript.h"
#include "hud/MissionDetails.h"
#include "hud/MoveToIdlePosition.h"
#include "hud/PauseScript.h"
#include "hud/ShowHintDailog.h"
#include "hud/conversationscript.h"
#include "hud/shoutScript.h"
#include "tutorials/EnableKickTutorial.h"
#include "tutorials/ExpertModeTutorialModeLevel1.h"
#include "tutorials/HandPointer.h"
#include "tutorials/HitPunchTutorial.h"
#include "tutorials/WalkMovementTutorial.h"
#include "tutorials/disablekicktutorial.h"
#include "tutorials/tutoriallevel1.h"

namespace hg::content {

namespace {

using Axis = HandPointer::Axis;

const glm::vec4 hand_color{1.0f, 0.9f, 0.7f, 1.0f};
const glm::vec4 hand_outline{0.1f, 0.07f, 0.04f, 1.0f};
const glm::vec4 cuff_color{0.2f, 0.5f, 0.95f, 1.0f};
const glm::vec4 note_color{0.05f, 0.06f, 0.09f, 0.85f};
const glm::vec4 hint_color{0.95f, 0.75f, 0.15f, 0.95f};
const glm::vec4 bribe_color{0.2f, 0.6f, 0.3f, 0.95f};
const glm::vec4 calm_color{0.25f, 0.45f, 0.8f, 0.95f};
const glm::vec4 message_color{1.0f, 0.95f, 0.6f, 1.0f};
const glm::vec2 control_size{110.0f, 110.0f};
// A hand stands just below the middle of its control, its fingertip on the caption, and strokes
// this far.
constexpr float hand_below_control = 40.0f;
constexpr float stroke_length = 60.0f;
// AnimateTweenUsingPositionArray gets these two in this order: entry 0 is the shown place and
// entry 1 the hidden one, as with the menu's sliding panels.
const glm::vec3 conversation_shown{0.0f, 200.0f, 0.0f};
const glm::vec3 conversation_hidden{0.0f, 900.0f, 0.0f};

const char* const bribe_conversation =
    "Guard: Fifty in cash... fine. I never saw you. The doors around here are open now - go, "
    "before I change my mind.";

// A piece of a hand: a rounded shape with a dark rim.
struct HandPart {
    // The middle of the part, measured from the hand's own node with y pointing up: the finger
    // lies at 22 and the cuff at -24.
    glm::vec2 at;
    glm::vec2 size;
    glm::vec4 color;
};

// Works on a HUD that is already built. The paths in lesson_hud hold only if HudScript's hudItems
// is the object named HudItems under the root, since new pieces go under that field but are looked
// up again by path.
class LessonHudBuilder : public WidgetBuilder {
public:
    // The HUD must carry a HudScript whose hudItems is set, because both are dereferenced here
    // without a check. The style gives text and buttons made without their own size or colour the
    // defaults of this part of the HUD.
    LessonHudBuilder(engine::Engine& engine, engine::SceneObject& hud)
        : WidgetBuilder(engine, {.text_width = 560.0f,
                                 .font_size = 24.0f,
                                 .button_size = control_size,
                                 .button_color = hint_color}),
          hud_(hud),
          script_(*hud.get_component<HudScript>()),
          items_(*script_.hudItems) {}

    // The bribe button has to come before the conversation panel, which looks up the shoutScript
    // on it by path and dereferences the result.
    void build() {
        hands();
        hint_dialog();
        bribe_button();
        conversation_panel();
        lesson_messages();
        level_complete_banner();
        keep_panel_companions();
    }

private:
    // The path starts at the HUD's root and must exist: a missing control would mean dereferencing
    // null. Renaming a control in the gameplay HUD therefore means changing the paths used here
    // too.
    engine::SceneObject& piece(const char* path) { return *hud_.find_child(path); }

    // The hands the lessons show; each strokes as its lesson says, along one local axis toward
    // `target`, from `stroke_length` short of it. The lesson's coordinates may lie far from the
    // control, so a holder under the control takes the difference.
    void hands() {
        engine::SceneObject& stick = script_.joystick->object();
        auto& walk = node("WalkHands", stick, {0.0f, 0.0f});
        // With an end of 60 and a stroke of 60, this hand starts at the stick's middle and moves
        // up to 60 above it, whatever value the lesson uses for its target. The stick's hands get
        // no points_at, unlike those on the buttons.
        stroked_hand("StraightHandanim", walk, "StraightHold", Axis::Y, WalkMovementTutorial::straight_hand_y,
                     {0.0f, stroke_length}, nullptr, "WALK");
        stroked_hand("RightHandAnim", walk, "RightHold", Axis::X, tutoriallevel1::right_hand_x,
                     {stroke_length, 0.0f}, nullptr, "TURN RIGHT");
        stroked_hand("JoystickHandAnim", stick, "JoystickHold", Axis::Y,
                     ExpertModeTutorialModeLevel1::joystick_hand_y, {0.0f, stroke_length}, nullptr, "WALK");
        engine::SceneObject& stand = piece("HudItems/SneakControls/StandButton");
        engine::SceneObject& punch = piece("HudItems/PunchButton");
        engine::SceneObject& kick = piece("HudItems/KickButton");
        // Half a stroke to the right and 40 down: a hand ending here begins at x -30 and finishes
        // at x 30, so its sideways stroke is centred under the button.
        const glm::vec2 over{stroke_length / 2.0f, -hand_below_control};
        stroked_hand("HandAnimCrouch", stand, "CrouchHold", Axis::X, HitPunchTutorial::crouch_hand_x, over,
                     &stand);
        stroked_hand("PunchHandANim", punch, "PunchHold", Axis::X, EnableKickTutorial::punch_hand_x, over,
                     &punch);
        // This stroke runs upward, so half of it is added to the height: the hand rises from -70
        // to -10, with -40 halfway.
        stroked_hand("kickanim", kick, "KickHold", Axis::Y, disablekicktutorial::kick_hand_y,
                     {0.0f, -hand_below_control + stroke_length / 2.0f}, &kick);
        // These hands have no lesson coordinate to match, so they sit directly on their control
        // without a holder between.
        self_stroking_hand("SneakHandAnim", stand);
        self_stroking_hand("HandAttakAnim", punch);
        self_stroking_hand("SuperMoveHandAnim", *script_.SuperMove);
        // Looked up by path, so it has to follow the call that makes JoystickHandAnim under its
        // holder.
        script_.handAnimTutorial1 = hud_.find_child(lesson_hud::joystick_hand);
    }

    // `end` is where the hand stands, from its control's middle, when the stroke reaches `target`.
    void stroked_hand(const char* name, engine::SceneObject& control, const char* holder_name, Axis axis,
                      float target, glm::vec2 end, engine::SceneObject* points_at,
                      const char* caption = nullptr) {
        // The lesson moves the hand along one local axis to a fixed target. The holder absorbs the
        // difference between that target and the wanted end: for a target of 500 and an end of 30
        // on x, the holder stands at -470, the hand starts at 440 inside it, and on the control it
        // goes from -30 to 30.
        const bool along_x = axis == Axis::X;
        const glm::vec2 holder_at =
            along_x ? glm::vec2{end.x - target, end.y} : glm::vec2{end.x, end.y - target};
        auto& holder = node(holder_name, control, holder_at);
        const glm::vec2 start =
            along_x ? glm::vec2{target - stroke_length, 0.0f} : glm::vec2{0.0f, target - stroke_length};
        hand(name, holder, start, points_at, caption);
    }

    // Makes a hand that HandPointer itself moves when it is shown. Its parent is the control, so
    // start and target are plain offsets from the control's middle: from x -30 to x 30, at 40
    // below.
    void self_stroking_hand(const char* name, engine::SceneObject& control) {
        auto& pointer = hand(name, control, {-stroke_length / 2.0f, -hand_below_control}, &control, nullptr);
        auto& strokes = *pointer.get_component<HandPointer>();
        strokes.strokes_when_shown = true;
        strokes.axis = Axis::X;
        strokes.target = stroke_length / 2.0f;
    }

    // A hand pointing up: a finger over a palm, a cuff below, each with a dark rim.
    engine::SceneObject& hand(const char* name, engine::SceneObject& parent, glm::vec2 at,
                              engine::SceneObject* points_at, const char* caption) {
        // The hand starts inactive, so it stays out of sight until something activates it by its
        // path or through a script's field.
        auto& pointer = node(name, parent, at);
        pointer.set_active(false);
        pointer.add_component<HandPointer>().points_at = points_at;
        const HandPart parts[] = {{{-7.0f, 22.0f}, {13.0f, 30.0f}, hand_color},
                                  {{8.0f, 2.0f}, {9.0f, 18.0f}, hand_color},
                                  {{0.0f, -2.0f}, {34.0f, 30.0f}, hand_color},
                                  {{0.0f, -24.0f}, {36.0f, 12.0f}, cuff_color}};
        // The rims are all made before the first fill, so that overlapping parts read as one
        // outlined hand and no rim cuts across a neighbour's fill. Adding 6 to both dimensions
        // leaves a rim of 3 on every side: the 34 by 30 palm gets a 40 by 36 rim.
        for (const HandPart& part : parts)
            part_image(pointer, "Rim", part.at, part.size + 6.0f, hand_outline);
        for (const HandPart& part : parts) part_image(pointer, "Fill", part.at, part.size, part.color);
        if (caption) {
            // As wide as its few words, so that by a control at the window's edge it stays inside.
            auto& words = text("Caption", pointer, {0.0f, 56.0f}, caption, 22.0f);
            words.color = message_color;
            words.size.x = 180.0f;
        }
        return pointer;
    }

    // The parts lie over the control the hand points at, so they are not raycast targets: a press
    // on the hand has to reach the control beneath.
    void part_image(engine::SceneObject& pointer, const char* name, glm::vec2 at, glm::vec2 size,
                    glm::vec4 color) {
        auto& picture = image(name, pointer, at, size, color);
        picture.sprite = "hand";
        picture.raycast_target = false;
    }

    // The pulsing hint dialog: it shows the hint's message again, as the inmate stands on a hint.
    void hint_dialog() {
        // The button is made with an empty handler because its callback needs the ShowHintDailog
        // component, which can be added only once the button's object exists. The real handler is
        // set right after.
        auto& dialog = button("HintIcon", items_, {-520.0f, 190.0f}, "HINT", {}, {120.0f, 56.0f}, hint_color);
        dialog.set_active(false);
        auto& shows = dialog.add_component<ShowHintDailog>();
        ShowHintDailog* dialog_script = &shows;
        dialog.get_component<engine::Button>()->on_click = [dialog_script] { dialog_script->ShowDialog(); };
    }

    void bribe_button() {
        // The caption is left empty since the words stand on a separate ShoutSprite node, which
        // the script receives and can treat apart from the button. The handler is set after the
        // component is added, as with the hint button.
        auto& shout = button("ShoutButton", items_, {-250.0f, -290.0f}, "", {}, {150.0f, 80.0f}, bribe_color);
        shout.set_active(false);
        auto& bribe = shout.add_component<shoutScript>();
        shoutScript* bribes = &bribe;
        shout.get_component<engine::Button>()->on_click = [bribes] { bribes->OnShoutPressed(); };
        auto& sprite = node("ShoutSprite", shout, {0.0f, 0.0f});
        text("ShoutLabel", sprite, {0.0f, 12.0f}, "BRIBE", 26.0f);
        // The price is read from the component once, while the label is built; a later change to
        // BribeMoney does not alter this text.
        text("ShoutPrice", sprite, {0.0f, -18.0f}, std::to_string(bribe.BribeMoney) + " cash", 20.0f).color =
            message_color;
        bribe.ShoutSprite = &sprite;
        auto& note = image("BribeText", items_, {-250.0f, -190.0f}, {440.0f, 56.0f}, note_color);
        text("BribeNote", note.object(), {0.0f, 0.0f}, "Not enough cash: a bribe costs 50", 22.0f).size = {
            420.0f, 48.0f};
        note.object().set_active(false);
        bribe.BribeText = &note.object();
    }

    void conversation_panel() {
        // The panel stays active but is built at its hidden position, so it is the mover that
        // brings it into view, not a call to set_active.
        auto& panel = node("ConversationPanel", hud_, {conversation_hidden.x, conversation_hidden.y});
        panel.set_tag(MoveToIdlePosition::conversation_tag);
        auto& back = panel.add_component<engine::Image>();
        back.size = {820.0f, 190.0f};
        back.color = note_color;
        auto& mover = panel.add_component<AnimateTweenUsingPositionArray>();
        mover.positionTarget = {conversation_shown, conversation_hidden};
        auto& talk = panel.add_component<conversationscript>();
        talk.Message = bribe_conversation;
        auto& words = text("ConversationText", panel, {-70.0f, 0.0f}, "", 24.0f);
        words.size = {640.0f, 160.0f};
        words.alignment = engine::Text::Alignment::Left;
        talk.textmesh = &words;
        // Needs bribe_button() to have run: the shout button is found by path and its shoutScript
        // is taken from it.
        talk.obj = hud_.find_child(lesson_hud::shout_button)->get_component<shoutScript>();
        conversationscript* ends = &talk;
        button(
            "ConversationContinueButton", panel, {320.0f, -50.0f}, "CONTINUE", [ends] { ends->ResumeGame(); },
            {140.0f, 56.0f}, calm_color);
    }

    // The first two messages share one place in the middle, while the two turn hints stand 300 to
    // either side, toward the way they tell the player to turn.
    void lesson_messages() {
        message("FiringMessage", {0.0f, 200.0f}, "Drag the right stick toward a guard to shoot");
        message("CameraLessonMessage", {0.0f, 200.0f}, "Look around before you move on");
        message("CameraTurnLeftHint", {-300.0f, 120.0f}, "<< Turn the camera left");
        message("CameraTurnRightHint", {300.0f, 120.0f}, "Turn the camera right >>");
    }

    // The label is a child of its background, so switching the background's object on or off, as
    // its path allows, takes the words along.
    void message(const char* name, glm::vec2 at, const char* words) {
        auto& back = image(name, items_, at, {560.0f, 56.0f}, note_color);
        auto& label = text("Text", back.object(), {0.0f, 0.0f}, words, 24.0f);
        label.size = {540.0f, 48.0f};
        label.color = message_color;
        back.object().set_active(false);
    }

    // Over the result's camera turn, outside the in-play controls that go when the level ends.
    void level_complete_banner() {
        auto& banner = image("LevelCompleteBanner", hud_, {0.0f, 120.0f}, {520.0f, 70.0f}, note_color);
        text("Text", banner.object(), {0.0f, 0.0f}, "The cell block is yours!", 32.0f).color = message_color;
        banner.object().set_active(false);
    }

    // Both fields of HudScript must be set by now. The two scripts are added to existing panels,
    // and nothing here keeps a pointer to them.
    void keep_panel_companions() {
        script_.pausePanel->add_component<PauseScript>();
        script_.MissionScreen->object().add_component<MissionDetails>();
    }

    // Members are initialised in the order declared here, and items_ is read from script_, so
    // script_ has to stay above it.
    engine::SceneObject& hud_;
    HudScript& script_;
    engine::SceneObject& items_;
};

}  // namespace

// Call it once for a HUD, after its stick, buttons and HudScript fields are in place; a second
// call would add a second set of pieces with the same names.
void add_lesson_hud(engine::Engine& engine, engine::SceneObject& hud) {
    LessonHudBuilder(engine, hud).build();
}

}  // namespace hg::content
