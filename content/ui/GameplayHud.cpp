/*
 * Builds the whole gameplay HUD as one tree of widgets and later ties it to the inmate. While
 * building, each piece the game must show, move or fill is stored in the HUD's script, which also
 * answers most of the panel buttons. The fighting buttons look for the inmate's controller when
 * pressed, because he arrives after the HUD. Once he is there, a separate call finds the pieces by
 * path and gives them to his controller. The build order matters: the script comes first, then the
 * in-play controls, then the parts that read them.
 */
#include "content/ui/GameplayHud.h"

#include <functional>
#include <string>
#include <utility>

#include "content/ui/EscapeHud.h"
#include "content/ui/LessonHud.h"
#include "content/ui/WidgetBuilder.h"
#include "core/AnimateTweenUsingPositionArray.h"
#include "core/Constants.h"
#include "core/ControlGameState.h"
#include "core/LevelObjective.h"
#include "engine/render/ScreenEdges.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Stick.h"
#include "engine/ui/Text.h"
#include "hud/HeldItems.h"
#include "hud/HudScript.h"
#include "hud/LevelWinFail.h"
#include "hud/ObjectiveLine.h"
#include "hud/ResultSummary.h"
#include "player/Controller3DExample.h"
#include "services/bannershow.h"

namespace hg::content {

namespace {

// Panels slide between the middle of the screen and a place outside the tallest safe area.
const glm::vec3 on_screen{0.0f, 0.0f, 0.0f};
// A sliding panel is 440 high, so at 1300 its lower edge is at 1080, well clear of the middle of
// the screen.
const glm::vec3 above_screen{0.0f, 1300.0f, 0.0f};
const glm::vec3 below_screen{0.0f, -1300.0f, 0.0f};
const glm::vec4 panel_color{0.05f, 0.06f, 0.09f, 0.9f};
const glm::vec4 button_color{0.85f, 0.3f, 0.2f, 0.95f};
const glm::vec4 calm_button_color{0.25f, 0.45f, 0.8f, 0.95f};
// The fighting controls are told apart by colour: blows red, the guard blue, the quiet ways
// violet, the super move gold.
const glm::vec4 stealth_color{0.5f, 0.32f, 0.75f, 0.95f};
const glm::vec4 super_color{0.92f, 0.62f, 0.1f, 0.95f};
const glm::vec4 groove_color{0.02f, 0.02f, 0.03f, 0.75f};
const glm::vec4 label_color{1.0f, 0.92f, 0.7f, 1.0f};
const glm::vec2 button_size{150.0f, 64.0f};
const glm::vec2 control_size{110.0f, 110.0f};
// The corners and edges of the safe area that the HUD's groups keep to.
const glm::vec2 top_left{-1.0f, 1.0f};
// Each anchor gives a direction from the middle: x runs from -1 at the left to 1 at the right, y
// from -1 at the bottom to 1 at the top. Offsets from a right or top edge are therefore negative
// to move inward.
const glm::vec2 top{0.0f, 1.0f};
const glm::vec2 top_right{1.0f, 1.0f};
const glm::vec2 bottom_left{-1.0f, -1.0f};
const glm::vec2 bottom_right{1.0f, -1.0f};

// The pieces the inmate's controller shows, hides and fills, by their paths under the HUD.
const char* const hud_items = "HudItems";
// These names are used both to create the objects and to find them again in connect_inmate_to_hud.
// Sharing the constants keeps the two sides in step.
const char* const punch_button = "PunchButton";
const char* const kick_button = "KickButton";
const char* const sneak_controls_group = "SneakControls";
// The two faces are named after the stance in which they show, while their captions name the
// stance a press leads to. StandButton therefore reads SNEAK, and SneakButton reads STAND.
const char* const stand_face = "StandButton";
const char* const sneak_face = "SneakButton";
const char* const super_move_button = "SuperMoveButton";
const char* const super_move_bar = "SuperMoveBar";
const char* const sneak_purchase = "SneakPurchase";
const char* const purchase_offer = "purchaseSneak";
const char* const purchase_refused = "failPurchase";

// Exists only for the length of one build. Handlers must capture the engine, the script or a
// dialog by pointer, because the builder is gone before the first press.
class HudBuilder : public WidgetBuilder {
public:
    explicit HudBuilder(engine::Engine& engine)
        : WidgetBuilder(engine, {.text_width = 520.0f,
                                 .font_size = 28.0f,
                                 .button_size = button_size,
                                 .button_color = button_color}) {}

    // Makes the tree from back to front. The script is added before the first group because the
    // helpers write into it. The escape pieces and the result panel read the in-play group, so
    // they follow it, and the loading covers come after the panels they must hide.
    engine::SceneObject& build() {
        auto& root = engine_.create_object("Hud");
        root.set_tag(Constants::T_HUD);
        root.add_component<engine::Canvas>();
        hud_ = &root.add_component<HudScript>();
        status_bar(root);
        in_play_controls(root);
        // The group is dereferenced here, so in_play_controls must have stored it already. The
        // firing stick inside it is needed too, for the escape HUD's pointer.
        add_escape_hud(engine_, root, *hud_->hudItems);
        mission_screen(root);
        revive_screen(root);
        pause_panel(root);
        level_up_panel(root);
        rate_us_panel(root);
        result_panel(root);
        covers(root);
        add_lesson_hud(engine_, root);
        return root;
    }

private:
    // Expects a control that carries an image, as the buttons here do; there is no check for one
    // without.
    static void tint(engine::SceneObject& control, glm::vec4 color) {
        control.get_component<engine::Image>()->color = color;
    }

    // The player's controller is found when the control is pressed: the inmate comes with the
    // level, after the HUD.
    engine::SceneObject& controller_button(const char* name, engine::SceneObject& parent, glm::vec2 at,
                                           const char* caption, void (Controller3DExample::*handler)(),
                                           glm::vec2 size = control_size) {
        // Copied to a local so that the handler holds the engine's address and not the builder's.
        engine::Engine* engine = &engine_;
        return button(
            name, parent, at, caption,
            [engine, handler] {
                // The lookup happens at each press, so the button follows whichever inmate
                // currently has the tag. With no inmate, or one without the controller, the press
                // is ignored.
                engine::SceneObject* inmate = engine->find_with_tag(Constants::BRASK_TAG_PLAYER);
                if (auto* controller = inmate ? inmate->get_component<Controller3DExample>() : nullptr)
                    (controller->*handler)();
            },
            size);
    }

    engine::SceneObject& hud_button(const char* name, engine::SceneObject& parent, glm::vec2 at,
                                    const char* caption, void (HudScript::*handler)(),
                                    glm::vec2 size = button_size) {
        // The script's address is copied for the same reason as the engine's in controller_button.
        // Because the script is on the HUD's root, these buttons work before any inmate exists.
        HudScript* hud = hud_;
        return button(
            name, parent, at, caption, [hud, handler] { (hud->*handler)(); }, size, calm_button_color);
    }

    // The panel starts at its hidden place but stays active, and is shown by moving it. Slot 0 of
    // the mover is the middle of the screen and slot 1 the hidden place, the same order for each
    // sliding panel. Callers keep the mover and reach the panel through it.
    AnimateTweenUsingPositionArray& sliding_panel(const char* name, engine::SceneObject& parent,
                                                  const glm::vec3& hidden_at) {
        auto& panel =
            this->panel(name, parent, {hidden_at.x, hidden_at.y}, {760.0f, 440.0f}, panel_color).object();
        auto& mover = panel.add_component<AnimateTweenUsingPositionArray>();
        mover.positionTarget = {on_screen, hidden_at};
        return mover;
    }

    // The other kind of panel: it stands in the middle from the start and is shown by switching it
    // on, with no movement.
    engine::SceneObject& hidden_panel(const char* name, engine::SceneObject& parent, glm::vec2 size) {
        auto& hidden = panel(name, parent, {0.0f, 0.0f}, size, panel_color).object();
        hidden.set_active(false);
        return hidden;
    }

    // Top left the inmate's health and what he carries, top middle the clock and the level's
    // objective.
    void status_bar(engine::SceneObject& root) {
        auto& corner = anchored("StatusBar", root, top_left, {0.0f, 0.0f});
        icon("HealthIcon", corner, {40.0f, -38.0f}, "health", 42.0f);
        // The groove is 300 by 26 and the fill 292 by 18, which leaves a rim of 4 units on each
        // side.
        auto& health_back = image("HealthBarBack", corner, {218.0f, -38.0f}, {300.0f, 26.0f}, groove_color);
        health_back.sprite = "groove";
        // Two members differ only in the case of one letter: HealthBar is the whole bar's object,
        // and healthBar, set below, is the red image inside it.
        hud_->HealthBar = &health_back.object();
        auto& fill = image("HealthFill", health_back.object(), {0.0f, 0.0f}, {292.0f, 18.0f},
                           {0.86f, 0.2f, 0.2f, 1.0f});
        fill.sprite = "bar";
        hud_->healthBar = &fill;
        icon("CashIcon", corner, {40.0f, -88.0f}, "cash", 42.0f);
        hud_->txtCash = &text("CashText", corner, {150.0f, -88.0f}, "0");
        hud_->txtCash->size = {160.0f, 40.0f};
        hud_->txtCash->alignment = engine::Text::Alignment::Left;
        held_items(corner);
        clock_and_objective(root);
    }

    // Keys and time bombs show under the cash once the inmate holds any.
    void held_items(engine::SceneObject& corner) {
        auto& shown = corner.add_component<HeldItems>();
        // The count goes in by reference and is filled by held_item, so one call sets both the
        // group to show and the number to write.
        shown.keys = &held_item("Keys", corner, {0.0f, -136.0f}, "key", shown.keyCount);
        shown.bombs = &held_item("TimeBombs", corner, {110.0f, -136.0f}, "bomb", shown.bombCount);
    }

    // Makes an icon with a number beside it as one group, so that both appear and vanish together.
    // The group starts hidden, matching an inmate who holds nothing.
    engine::SceneObject& held_item(const std::string& name, engine::SceneObject& corner, glm::vec2 at,
                                   const std::string& kind, engine::Ref<engine::Text>& count) {
        auto& group = node(name, corner, at);
        icon(name + "Icon", group, {40.0f, 0.0f}, kind, 40.0f);
        auto& number = text(name + "Count", group, {84.0f, 0.0f}, "0", 26.0f);
        number.size = {44.0f, 36.0f};
        number.alignment = engine::Text::Alignment::Left;
        count = &number;
        group.set_active(false);
        return group;
    }

    void clock_and_objective(engine::SceneObject& root) {
        auto& middle = anchored("TopMiddle", root, top, {0.0f, 0.0f});
        auto& time_panel = node("TimePanel", middle, {0.0f, -52.0f});
        hud_->timepanel = &time_panel;
        icon("TimerIcon", time_panel, {-74.0f, 0.0f}, "timer", 40.0f);
        // The clock is a ring that empties round a dark face, the time written on the face.
        auto& back = image("TimerBack", time_panel, {0.0f, 0.0f}, {92.0f, 92.0f}, groove_color);
        // The three discs are nested and shrink from 92 to 84 to 66. That leaves a dark rim of 4
        // units and a coloured ring of 9. They share the radial fill, but the middle one alone is
        // given to the script as the timer's sprite.
        back.fill = engine::Image::Fill::Radial;
        auto& bar =
            image("TimerBar", back.object(), {0.0f, 0.0f}, {84.0f, 84.0f}, {0.3f, 0.75f, 1.0f, 0.95f});
        bar.fill = engine::Image::Fill::Radial;
        hud_->TimerSprite = &bar;
        auto& face =
            image("TimerFace", bar.object(), {0.0f, 0.0f}, {66.0f, 66.0f}, {0.05f, 0.08f, 0.14f, 0.95f});
        face.fill = engine::Image::Fill::Radial;
        hud_->timerText = &text("TimerText", face.object(), {0.0f, 0.0f}, "00:00", 20.0f);
        hud_->timerText->size = {64.0f, 32.0f};
        auto& plate = image("ObjectivePlate", middle, {0.0f, -120.0f}, {440.0f, 34.0f}, groove_color);
        plate.sprite = "groove";
        auto& line = middle.add_component<ObjectiveLine>();
        // The objective is kept on the HUD's root, while the line that displays it is on the top
        // middle group; this reference joins the two.
        line.objective = &root.add_component<LevelObjective>();
        line.plate = &plate.object();
        auto& words = text("ObjectiveText", plate.object(), {0.0f, 0.0f}, "", 22.0f);
        words.size = {420.0f, 30.0f};
        words.color = label_color;
        line.line = &words;
        hud_->hurtEdges = &node("HurtEdges", root, {0.0f, 0.0f}).add_component<engine::ScreenEdges>();
    }

    void in_play_controls(engine::SceneObject& root) {
        auto& items = node(hud_items, root, {0.0f, 0.0f});
        // Stored before anything else is built, because the escape HUD and the result panel later
        // take the group from the script.
        hud_->hudItems = &items;
        // Over the controls, so that nothing else takes a press while it asks.
        ControlGameState& purchase = sneak_purchase_dialog(root);
        sticks(items);
        fighting_controls(items);
        // The purchase dialog is made before the controls, although it lies over them, because
        // these buttons need its address for their handlers.
        sneak_controls(items, purchase);
        super_move_control(items);
        auto& pause =
            hud_button("PauseButton", items, {0.0f, 0.0f}, "II", &HudScript::OnPausePressed, {80.0f, 64.0f});
        keep_at(pause, top_right, {-56.0f, -44.0f});
    }

    void sticks(engine::SceneObject& items) {
        auto& move = node("MovementStick", items, {0.0f, 0.0f}).add_component<engine::Stick>();
        move.size = {220.0f, 220.0f};
        keep_at(move.object(), bottom_left, {165.0f, 150.0f});
        // This stick is the one source of movement: the inmate's controller and the bomb and gas
        // buttons later take it from the script.
        hud_->joystick = &move;
        // The firing stick has a group of its own, so firing can be shown or hidden apart from the
        // other controls. The escape HUD finds the stick by the path "FireButtons/FiringStick", so
        // neither name can change alone.
        auto& fire = node("FireButtons", items, {0.0f, 0.0f});
        hud_->fireButtons = &fire;
        auto& firing = node("FiringStick", fire, {0.0f, 0.0f}).add_component<engine::Stick>();
        firing.size = {180.0f, 180.0f};
        keep_at(firing.object(), bottom_right, {-410.0f, 130.0f});
        // Separate axis names keep aiming from being mixed with the movement stick, which is left
        // on its default axes.
        firing.horizontal_axis = "FiringX";
        firing.vertical_axis = "FiringY";
    }

    void fighting_controls(engine::SceneObject& items) {
        // The button is made at zero and then tied to the corner, which decides its real place.
        // The right column climbs in steps of 140, at 80, 220 and 360, leaving 30 units between
        // buttons 110 high.
        keep_at(
            controller_button(punch_button, items, {0.0f, 0.0f}, "PUNCH", &Controller3DExample::OnAtackStart),
            bottom_right, {-80.0f, 220.0f});
        hud_->KickButton = &controller_button(kick_button, items, {0.0f, 0.0f}, "KICK",
                                              &Controller3DExample::OnKickAtackStart);
        keep_at(*hud_->KickButton, bottom_right, {-80.0f, 80.0f});
        auto& block = controller_button("BlockButton", items, {0.0f, 0.0f}, "BLOCK",
                                        &Controller3DExample::OnDownDefenseStart);
        tint(block, calm_button_color);
        keep_at(block, bottom_right, {-80.0f, 360.0f});
    }

    // The sneak toggle shows one face at a time: SNEAK while standing, STAND while sneaking. Each
    // face carries the attack that only that stance has: the knife standing, and sneaking the
    // bought sneak attack. TAKE DOWN comes up behind a guard, where the zone on his back shows it.
    void sneak_controls(engine::SceneObject& items, ControlGameState& purchase) {
        // The group stands at 80 above the corner and its attack buttons 280 higher, at 360, level
        // with BLOCK. The gap between them is where SUPER goes, at 210.
        auto& group = node(sneak_controls_group, items, {0.0f, 0.0f});
        keep_at(group, bottom_right, {-220.0f, 80.0f});
        auto& stand =
            controller_button(stand_face, group, {0.0f, 0.0f}, "SNEAK", &Controller3DExample::OnSneakMode);
        tint(stand, stealth_color);
        tint(controller_button("KnifeButton", stand, {0.0f, 280.0f}, "KNIFE",
                               &Controller3DExample::OnSpecailSneakStart),
             stealth_color);
        auto& sneak =
            controller_button(sneak_face, group, {0.0f, 0.0f}, "STAND", &Controller3DExample::OnSneakMode);
        tint(sneak, stealth_color);
        sneak.set_active(false);
        hud_->SneakButton = &sneak;
        // Hung on the face shown while sneaking, at the same offset as the knife on the other
        // face, so the two attacks take turns in one place.
        tint(purchase_button("SneakAttackButton", sneak, {0.0f, 280.0f}, "SNEAK ATTACK", purchase),
             stealth_color);
        auto& take_down = purchase_button("SpecialSneakButton", items, {0.0f, 0.0f}, "TAKE DOWN", purchase);
        tint(take_down, stealth_color);
        keep_at(take_down, bottom_right, {-350.0f, 300.0f});
        take_down.set_active(false);
        // Both members point to the same button, so hiding it through one also hides it for the
        // other.
        hud_->SneakRunTimeButton = &take_down;
        hud_->SpecailSneakButton = &take_down;
    }

    // A bought attack asks first: the dialog stops the game until it is answered.
    engine::SceneObject& purchase_button(const char* name, engine::SceneObject& parent, glm::vec2 at,
                                         const char* caption, ControlGameState& dialog) {
        // The press only opens the question. The attack itself is started by the BUY button, which
        // calls the inmate's controller.
        ControlGameState* asks = &dialog;
        return button(
            name, parent, at, caption, [asks] { asks->PauseGame(); }, control_size);
    }

    // Holds two panels under one object that stays active: the offer, and the refusal for too few
    // coins. The dialog component answers CANCEL and CONTINUE, while BUY goes to the inmate's
    // controller. That is why the controller is later given both panels as well.
    ControlGameState& sneak_purchase_dialog(engine::SceneObject& root) {
        auto& holder = node(sneak_purchase, root, {0.0f, 0.0f});
        auto* dialog = &holder.add_component<ControlGameState>();
        auto& offer = hidden_panel(purchase_offer, holder, {560.0f, 300.0f});
        text("SneakOfferTitle", offer, {0.0f, 90.0f}, "Sneak attack", 32.0f);
        text("SneakOfferPrice", offer, {0.0f, 30.0f}, "One silent attack costs 1 coin", 24.0f);
        controller_button("BuySneakButton", offer, {-110.0f, -80.0f}, "BUY",
                          &Controller3DExample::onRunTimeSneak, button_size);
        button(
            "CancelSneakButton", offer, {110.0f, -80.0f}, "CANCEL", [dialog] { dialog->Cancel(); },
            button_size, calm_button_color);
        auto& refused = hidden_panel(purchase_refused, holder, {560.0f, 260.0f});
        text("NotEnoughCoinsText", refused, {0.0f, 60.0f}, "Not enough coins", 32.0f);
        button(
            "PurchaseFailedContinueButton", refused, {0.0f, -60.0f}, "CONTINUE",
            [dialog] { dialog->ContinueGame(); }, button_size, calm_button_color);
        // The dialog needs both panels before the first purchase button is pressed, so they are
        // stored before it is returned to the caller.
        dialog->purchaseSneak = &offer;
        dialog->failPurchase = &refused;
        return *dialog;
    }

    // The bar under SUPER fills again while the super move recovers.
    void super_move_control(engine::SceneObject& items) {
        auto& super_move = controller_button(super_move_button, items, {0.0f, 0.0f}, "SUPER",
                                             &Controller3DExample::OnSuperMoveStart);
        tint(super_move, super_color);
        keep_at(super_move, bottom_right, {-220.0f, 210.0f});
        hud_->SuperMove = &super_move;
        // The button reaches 55 below its middle and the bar starts at 59, which leaves a gap of
        // 4. The bar is a child of the button, and connect_inmate_to_hud relies on that path to
        // find it.
        image(super_move_bar, super_move, {0.0f, -64.0f}, {110.0f, 10.0f}, {1.0f, 0.8f, 0.2f, 1.0f}).sprite =
            "bar";
    }

    void mission_screen(engine::SceneObject& root) {
        // The script receives the mover, not the panel, since showing this screen means sliding it
        // down from above. The three texts start empty and are filled through the script's
        // references.
        auto& mover = sliding_panel("MissionScreen", root, above_screen);
        hud_->MissionScreen = &mover;
        auto& panel = mover.object();
        hud_->missionDetail1 = &text("MissionNight", panel, {0.0f, 160.0f}, "", 34.0f);
        hud_->levelNo = &text("LevelNumber", panel, {0.0f, 100.0f}, "", 30.0f);
        hud_->missionDetail = &text("MissionText", panel, {0.0f, 10.0f}, "", 24.0f);
        hud_button("MissionContinueButton", panel, {0.0f, -150.0f}, "CONTINUE",
                   &HudScript::onMissionContinuePressed);
    }

    void revive_screen(engine::SceneObject& root) {
        auto& panel = hidden_panel("ReviveScreen", root, {620.0f, 360.0f});
        hud_->reviveScreen = &panel;
        text("ReviveTitle", panel, {0.0f, 110.0f}, "Watch a video to get back up?", 30.0f);
        hud_button("ReviveVideoButton", panel, {-120.0f, -60.0f}, "WATCH", &HudScript::OnRewardedVideoButton);
        hud_button("ReviveNoButton", panel, {120.0f, -60.0f}, "NO", &HudScript::OnReviveNo);
        // The note has its own switch inside the panel, so it can appear after a failed request
        // while the question stays open.
        auto& note =
            text("AdNotAvailableText", panel, {0.0f, -150.0f}, "No video available right now", 22.0f);
        note.object().set_active(false);
        hud_->AdNotAvailableText = &note.object();
    }

    void pause_panel(engine::SceneObject& root) {
        auto& panel = hidden_panel("PausePanel", root, {420.0f, 320.0f});
        hud_->pausePanel = &panel;
        text("PauseTitle", panel, {0.0f, 110.0f}, "Paused", 34.0f);
        hud_button("ResumeButton", panel, {0.0f, 20.0f}, "RESUME", &HudScript::OnResumePressed);
        hud_->PauseMenuBtn =
            &hud_button("PauseMenuButton", panel, {0.0f, -80.0f}, "MENU", &HudScript::OnMenuPressed);
    }

    void level_up_panel(engine::SceneObject& root) {
        // Comes from below, unlike the mission screen, and waits there active with its value and
        // coin texts still empty.
        auto& mover = sliding_panel("LevelUpPanel", root, below_screen);
        hud_->LevelUp = &mover;
        auto& panel = mover.object();
        text("LevelUpTitle", panel, {0.0f, 150.0f}, "Level up!", 36.0f);
        hud_->levelUpScreenVal = &text("LevelUpValue", panel, {0.0f, 70.0f}, "", 48.0f);
        hud_->LevelUpCoinText = &text("LevelUpCoinText", panel, {0.0f, -10.0f}, "", 28.0f);
        hud_button("LevelUpContinueButton", panel, {0.0f, -140.0f}, "CONTINUE",
                   &HudScript::OnLevelUpContinuePressed);
    }

    void rate_us_panel(engine::SceneObject& root) {
        auto& mover = sliding_panel("RateUsPanel", root, below_screen);
        hud_->RateUs = &mover;
        auto& panel = mover.object();
        text("RateUsTitle", panel, {0.0f, 130.0f}, "Enjoying the game? Rate us!", 30.0f);
        hud_button("RateUsYesButton", panel, {-200.0f, -100.0f}, "RATE", &HudScript::RateUsYES);
        hud_button("RateUsLaterButton", panel, {0.0f, -100.0f}, "LATER", &HudScript::RateUsLATER);
        hud_button("RateUsNoButton", panel, {200.0f, -100.0f}, "NO", &HudScript::RateUsNO);
    }

    void result_panel(engine::SceneObject& root) {
        auto& panel = hidden_panel("LevelFailComplete", root, {800.0f, 520.0f});
        hud_->levelFailComplete = &panel;
        panel.add_component<bannershow>();
        auto& result = panel.add_component<LevelWinFail>();
        // Copies the reference now, so the in-play controls must have been built already;
        // otherwise this would stay empty.
        result.HudItems = hud_->hudItems;
        // Both titles stand in the same place, so one has to be hidden before the panel is shown.
        // The result component gets both and can choose.
        result.WinTitle = &text("WinTitle", panel, {0.0f, 190.0f}, "Level complete!", 40.0f).object();
        result.LoseTitle = &text("LoseTitle", panel, {0.0f, 190.0f}, "Level failed", 40.0f).object();
        // Takes nearly the same area as the ordinary result rows, 40 against 30 above the middle,
        // so the two are alternatives. This one starts hidden.
        auto& survival = node("SurvivalBlock", panel, {0.0f, 40.0f});
        survival.set_active(false);
        result.survivalTitle = &survival;
        text("SurvivalKillsLabel", survival, {-150.0f, 70.0f}, "Kills", 24.0f);
        result.surenmkilled = &text("SurvivalKills", survival, {150.0f, 70.0f}, "0", 24.0f);
        text("SurvivalBestLabel", survival, {-150.0f, 20.0f}, "Best run", 24.0f);
        result.surMaxKilled = &text("SurvivalBest", survival, {150.0f, 20.0f}, "0", 24.0f);
        text("SurvivalCashLabel", survival, {-150.0f, -30.0f}, "Cash", 24.0f);
        result.cashcollected = &text("SurvivalCash", survival, {150.0f, -30.0f}, "0", 24.0f);
        result_summary(panel);
        result_buttons(panel, result);
    }

    // Each number of the result under its icon and a word that says what it counts.
    void result_summary(engine::SceneObject& panel) {
        auto& summary = panel.add_component<ResultSummary>();
        summary.hud = hud_;
        // The figures stand 130 to each side and their texts are 220 wide. The left one ends at
        // -20 and the right one begins at 20, so long numbers have room without touching.
        auto& rows = node("ResultRows", panel, {0.0f, 30.0f});
        summary.rows = &rows;
        summary.cash = &result_figure(rows, -130.0f, "CashTaken", "cash", "CASH");
        summary.guards = &result_figure(rows, 130.0f, "GuardsDown", "guards", "GUARDS DOWN");
    }

    // Returns only the number, because that is what changes after building; the icon and the label
    // stay as made.
    engine::Text& result_figure(engine::SceneObject& rows, float x, const std::string& name,
                                const std::string& kind, const char* label) {
        auto& figure = node(name, rows, {x, 0.0f});
        icon(name + "Icon", figure, {0.0f, 60.0f}, kind, 64.0f);
        auto& number = text(name + "Value", figure, {0.0f, -2.0f}, "0", 40.0f);
        number.size = {220.0f, 50.0f};
        auto& word = text(name + "Label", figure, {0.0f, -50.0f}, label, 20.0f);
        word.size = {220.0f, 30.0f};
        word.color = label_color;
        return number;
    }

    // A won level offers the next one; a lost level and a survival run only the menu and a retry.
    void result_buttons(engine::SceneObject& panel, LevelWinFail& result) {
        // The two rows share one place below the figures, and the result component holds the
        // buttons of each as a separate set. Both rows have a MenuButton and a RetryButton, so a
        // lookup by path must include the row's name.
        auto& won = node("WinButtons", panel, {0.0f, -190.0f});
        hud_->MenuBtn =
            &result_button("MenuButton", won, -200.0f, "MENU", &HudScript::OnMenuPressed, result.WinButtons);
        tint(result_button("NextButton", won, 0.0f, "NEXT", &HudScript::onNextPressed, result.WinButtons),
             button_color);
        // The separate retry and menu references point into the won row. The lost row's buttons
        // are reached through their set and, for the menu, through the script.
        result.RetryButton = &result_button("RetryButton", won, 200.0f, "RETRY", &HudScript::onRetryPressed,
                                            result.WinButtons);
        result.MenuButton = hud_->MenuBtn;
        auto& lost = node("LoseButtons", panel, {0.0f, -190.0f});
        hud_->MenuBtnFail = &result_button("MenuButton", lost, -120.0f, "MENU", &HudScript::OnMenuPressed,
                                           result.LoseButtons);
        result_button("RetryButton", lost, 120.0f, "RETRY", &HudScript::onRetryPressed, result.LoseButtons);
    }

    // Makes a button that can slide and adds its mover to the given set, in the order of the
    // calls. Slot 0 is the button's place in the row and slot 1 is below the screen. For RETRY in
    // the won row these are (200, 0) and (0, -1300).
    engine::SceneObject& result_button(const char* name, engine::SceneObject& row, float x,
                                       const char* caption, void (HudScript::*handler)(),
                                       std::vector<engine::Ref<AnimateTweenUsingPositionArray>>& set) {
        auto& made = hud_button(name, row, {x, 0.0f}, caption, handler);
        auto& mover = made.add_component<AnimateTweenUsingPositionArray>();
        mover.positionTarget = {{x, 0.0f, 0.0f}, below_screen};
        set.emplace_back(&mover);
        return made;
    }

    // Starts at the canvas's reference size and is then stretched past the safe area, so that no
    // strip of the game stays uncovered at the screen's edges. The colour's alpha of 0.9 lets a
    // little of the picture through.
    engine::SceneObject& cover(const char* name, engine::SceneObject& root) {
        auto& made = image(name, root, {0.0f, 0.0f}, engine::Canvas::reference_size, panel_color).object();
        cover_safe_area(made);
        made.set_active(false);
        return made;
    }

    void covers(engine::SceneObject& root) {
        hud_->Loading = &cover("Loading", root);
        text("LoadingText", *hud_->Loading, {0.0f, 0.0f}, "Loading...", 36.0f);
        // The reward cover has no text of its own, unlike the loading cover.
        hud_->LoadingRewardScreen = &cover("LoadingRewardScreen", root);
    }

    // Set at the start of build and used by the helpers without a check, so none of them may run
    // before that. The script belongs to the root object, not to the builder.
    HudScript* hud_ = nullptr;
};

}  // namespace

// The tree is made inside the engine's build call and handed out through a pointer, because the
// callback returns nothing. The last line relies on the callback having run by then. The builder
// is a temporary that ends with its statement, while the root lives on in the engine.
engine::SceneObject& build_gameplay_hud(engine::Engine& engine) {
    engine::SceneObject* root = nullptr;
    engine.build([&] { root = &HudBuilder(engine).build(); });
    return *root;
}

// Call this once the HUD is built and the inmate exists, and again for a new inmate, as the
// references are stored in his own controller. An inmate without that controller is left alone. A
// path that finds nothing stores null, so the names must match those used while building.
void connect_inmate_to_hud(engine::SceneObject& hud, engine::SceneObject& inmate) {
    auto* found = inmate.get_component<Controller3DExample>();
    if (!found) return;
    Controller3DExample& controller = *found;
    const auto piece = [&hud](const std::string& path) { return hud.find_child(path); };
    const std::string items = std::string{hud_items} + "/";
    const std::string sneaking = items + sneak_controls_group + "/";
    controller.HudItems = piece(hud_items);
    controller.PunchButton = piece(items + punch_button);
    controller.KickButton = piece(items + kick_button);
    controller.SneakParent = piece(items + sneak_controls_group);
    controller.StandButton = piece(sneaking + stand_face);
    controller.SneakButton = piece(sneaking + sneak_face);
    // The path here is "HudItems/SuperMoveButton/SuperMoveBar". If the bar is missing, the
    // controller's field is left as it was.
    if (auto* bar = piece(items + super_move_button + "/" + super_move_bar))
        controller.SuperMoveBar = bar->get_component<engine::Image>();
    engine::SceneObject* dialog_holder = piece(sneak_purchase);
    if (auto* dialog = dialog_holder ? dialog_holder->get_component<ControlGameState>() : nullptr) {
        // Taken from the dialog and not looked up by name, so the controller and the dialog are
        // sure to switch the same two panels.
        controller.purchaseSneak = dialog->purchaseSneak;
        controller.failPurchase = dialog->failPurchase;
    }
    // The controller reads the same movement stick that the script holds, so there is one stick to
    // replace if the controls change.
    if (auto* script = hud.get_component<HudScript>()) controller.playerjoystick = script->joystick;
}

}  // namespace hg::content
