/*
 * Creates the lesson objects of the riot and office scenes and wires their components to HUD
 * pieces, the inmate and the enemy spawner. The riot and escape entry points each collect the
 * HUD's switchable controls once and pass them to helpers that add one lesson apiece. A lesson
 * with trigger volumes or a guard group comes in two halves: an active object whose component
 * holds the references, and a holder, switched off at first, with the volumes, barriers or guards
 * under it. The HUD, the spawner's fields and the main camera are read while these functions run,
 * so they have to be set up beforehand.
 */
#include "content/scenes/Lessons.h"

#include <optional>
#include <span>
#include <string>

#include "content/scenes/Prison.h"
#include "content/templates/Guards.h"
#include "content/ui/LessonHud.h"
#include "core/Constants.h"
#include "core/LevelSpawnDef.h"
#include "enemies/AlertEnemies.h"
#include "enemies/EnemySpawnManager.h"
#include "engine/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Stick.h"
#include "engine/ui/Text.h"
#include "hud/HintsSerialActivation.h"
#include "hud/HudScript.h"
#include "hud/ShowHintDailog.h"
#include "hud/conversationscript.h"
#include "hud/shoutScript.h"
#include "player/CameraFollow.h"
#include "player/Controller3DExample.h"
#include "player/HealthController.h"
#include "tutorials/DisableTutorialCollider.h"
#include "tutorials/EnableAttackingButtonsEpisode2.h"
#include "tutorials/EnableKickTutorial.h"
#include "tutorials/EnableTutorial.h"
#include "tutorials/EnemyTutorial.h"
#include "tutorials/ExpertModeTutorialLevel1a.h"
#include "tutorials/ExpertModeTutorialModeLevel1.h"
#include "tutorials/FiringTutorialIntroduction.h"
#include "tutorials/HitPunchTutorial.h"
#include "tutorials/SneakTutorial.h"
#include "tutorials/WalkMovementTutorial.h"
#include "tutorials/disablekicktutorial.h"
#include "tutorials/expertModeTutorial1b.h"
#include "tutorials/expertModetutoriallevel1c.h"
#include "tutorials/expertmodetutorial1d.h"
#include "tutorials/removehand.h"
#include "tutorials/supermoveintroduction.h"
#include "tutorials/tutorialScripts.h"
#include "tutorials/tutoriallevel1.h"

namespace hg::content {

namespace {

using Ref = engine::Ref<engine::SceneObject>;

// Where a bribed guard comes to talk: just ahead of where the inmate shouted.
const glm::vec3 quiet_spot_ahead{0.0f, 0.0f, 1.5f};
// The riot block's lessons lie across the yard, between the inmate's start and the block's
// three doors at z = -10, so every way into the block crosses them.
constexpr float yard_width = 40.0f;
// Walking towards the block, the inmate meets these in rising z. The strips are 1 m deep, so the
// walked strip covers -14 to -13, the sneak strip -12.5 to -11.5 and the punch strip -9 to -8,
// already behind the wall at -10. Moving one must keep this order and the gaps between them.
constexpr float walked_z = -13.5f;
constexpr float sneak_z = -12.0f;
// The barrier is 0.3 m thick and covers z from -10.75 to -10.45, clear of both the sneak strip
// before it and the block wall, whose near face is at -10.15.
constexpr float barrier_z = -10.6f;
constexpr float punch_z = -8.5f;
const glm::vec3 practice_guard_at{3.0f, 0.0f, -7.0f};
// The super move lesson's guards wait in the yard's east end behind a barrier; the gun lesson's
// in its west end.
const glm::vec3 super_move_guard_spots[] = {
    {16.0f, 0.0f, -15.0f}, {17.5f, 0.0f, -17.0f}, {17.5f, 0.0f, -13.0f}};
const glm::vec3 firing_guard_spots[] = {
    {-16.0f, 0.0f, -15.0f}, {-17.5f, 0.0f, -17.0f}, {-17.5f, 0.0f, -13.0f}};
// The guards' spots begin at x = 16 and the yard ends at x = 20, so a wall at 12 keeps all three
// on its far side.
constexpr float super_move_barrier_x = 12.0f;
constexpr float lesson_guard_health = 7.0f;
// The escape lessons ring the level's start: the first ring a few steps out, the second where
// the inmate has left the start behind.
constexpr float near_ring = 2.5f;
// Both rings are squares around the same start, and the larger has to stay outside the smaller so
// that their lessons are met in order.
constexpr float far_ring = 6.0f;
const glm::vec4 barrier_color{1.0f, 0.85f, 0.2f, 0.3f};

// The HUD's controls the lessons switch.
struct Controls {
    engine::Ref<engine::Stick> stick;
    Ref punch, kick, sneak, stand, super_move, fire;

    // Two lookups start at the HUD's fields and the others search below `hudItems`, which
    // therefore has to be assigned before a Controls is built. A slash in a name steps into a
    // child, as in the stand button under the sneak controls.
    explicit Controls(HudScript& hud)
        : stick(hud.joystick),
          punch(hud.hudItems->find_child("PunchButton")),
          kick(hud.KickButton),
          sneak(hud.hudItems->find_child("SneakControls")),
          stand(hud.hudItems->find_child("SneakControls/StandButton")),
          super_move(hud.SuperMove),
          fire(hud.fireButtons) {}
};

// Searches from the HUD's own object, not from `hudItems` as Controls does, so the paths in
// `lesson_hud` are relative to the HUD's root.
Ref piece(HudScript& hud, const char* path) { return hud.object().find_child(path); }

// The object's state is set before the caller adds anything to it, so whatever joins a holder made
// with `active` false joins a group that is already off. Each holder in this file starts that way.
engine::SceneObject& holder(engine::Engine& engine, const std::string& name, engine::SceneObject* parent,
                            bool active) {
    auto& made = engine.create_object(name, parent);
    made.set_active(active);
    return made;
}

// Each call adds one more collider, so an object can carry several; `center` is relative to the
// object. The box is returned for a lesson that needs the collider itself, as the second riot
// level's does.
engine::BoxCollider& trigger_box(engine::SceneObject& object, const glm::vec3& center,
                                 const glm::vec3& size) {
    auto& box = object.add_component<engine::BoxCollider>();
    box.is_trigger = true;
    box.center = center;
    box.size = size;
    return box;
}

// A strip across the riot yard at `z`, head high.
engine::SceneObject& yard_strip(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                                float z) {
    auto& strip = engine.create_object(name, &parent);
    // With its centre at y = 1 and a height of 2, the strip reaches from the floor to y = 2.
    strip.transform().set_position({0.0f, 1.0f, z});
    trigger_box(strip, {}, {yard_width, 2.0f, 1.0f});
    return strip;
}

// Four thin volumes around `center`: whoever walks that far from it, any way, crosses one.
engine::SceneObject& ring(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                          const glm::vec3& center, float half_width) {
    auto& around = engine.create_object(name, &parent);
    around.transform().set_position(center + glm::vec3{0.0f, 1.0f, 0.0f});
    // For a half width of 2.5 each side is 5 m long and 0.5 m thick, lying 2.25 to 2.75 m out.
    // Neighbouring sides overlap near the corners, so a diagonal walk finds no gap. All four
    // colliders sit on one object, so a single lesson component serves the whole ring.
    const float across = 2.0f * half_width;
    for (const glm::vec3 side : {glm::vec3{half_width, 0.0f, 0.0f}, glm::vec3{-half_width, 0.0f, 0.0f}})
        trigger_box(around, side, {0.5f, 2.0f, across});
    for (const glm::vec3 side : {glm::vec3{0.0f, 0.0f, half_width}, glm::vec3{0.0f, 0.0f, -half_width}})
        trigger_box(around, side, {across, 2.0f, 0.5f});
    return around;
}

// A wall of the lessons: it blocks the way but stays out of the navigation bake, so the way is
// open to walk once it goes.
engine::SceneObject& barrier(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                             const glm::vec3& center, const glm::vec3& size) {
    auto& wall = engine.create_object(name, &parent);
    wall.transform().set_position(center);
    wall.add_component<engine::BoxCollider>().size = size;
    // The prison's own walls have a collider and no body; this one gets a body, kinematic and free
    // of gravity so that neither contact nor weight moves it from where it was placed.
    auto& body = wall.add_component<engine::Rigidbody>();
    body.is_kinematic = true;
    body.use_gravity = false;
    auto& look = wall.add_component<engine::MeshRenderer>();
    // The drawn box and the collider share one size, so what the player sees is exactly what stops
    // him.
    look.size = size;
    look.color = barrier_color;
    return wall;
}

// A lesson's guard: a riot guard that wakes with the level's own, facing the inmate's start, and
// goes down sooner.
engine::SceneObject& lesson_guard(engine::Engine& engine, engine::SceneObject* group,
                                  EnemySpawnManager& spawner, const glm::vec3& spot) {
    // The first riot guard template must exist and carry a HealthController. The neutral rotation
    // is only a start: look_at replaces it once the guard is in position. With a null `group` the
    // guard stands on its own and is switched by itself.
    auto& guard = engine.instantiate(*riot_guard_templates()[0], spot, glm::quat{1, 0, 0, 0}, group);
    guard.transform().look_at(riot_prison_start);
    guard.get_component<HealthController>()->health = lesson_guard_health;
    // Guards are listed with the spawner even while they or their group are off. The riot scene
    // adds seven this way: the practice guard, three for the super move and three for the gun, so
    // code that walks the list meets inactive ones.
    spawner.enemyObjects.emplace_back(&guard);
    return guard;
}

void lesson_guards(engine::Engine& engine, engine::SceneObject& group, EnemySpawnManager& spawner,
                   std::span<const glm::vec3> spots) {
    for (const glm::vec3& spot : spots) lesson_guard(engine, &group, spawner, spot);
}

// Both scenes use this lock. The riot scene passes the gun lesson's guard group, the escape scene
// an empty reference, so the component's guard field may hold nothing. The fire control is not
// handed over.
void add_controls_lock(engine::Engine& engine, HudScript& hud, const Controls& controls, Ref lesson_guards) {
    auto& lock = engine.create_object("FiringTutorial").add_component<FiringTutorialIntroduction>();
    lock.joystick = controls.stick;
    lock.supermoveEnemies = lesson_guards;
    lock.KickButton = controls.kick;
    lock.PunchButton = controls.punch;
    lock.SuperMoveButton = controls.super_move;
    lock.SneakButton = controls.sneak;
    lock.gunMsg = piece(hud, lesson_hud::firing_message);
}

void add_first_riot_level(engine::Engine& engine, HudScript& hud, const Controls& controls,
                          EnemySpawnManager& spawner) {
    auto& lesson = engine.create_object("ExpertModeTutorial").add_component<ExpertModeTutorialModeLevel1>();
    // One switch for the three strips and the barrier: the lesson keeps it as `Colliders`, and
    // everything below it goes on or off together.
    auto& volumes = holder(engine, "RiotLevel1Lesson", nullptr, false);
    const Ref joystick_hand = piece(hud, lesson_hud::joystick_hand);
    const Ref sneak_hand = piece(hud, lesson_hud::sneak_hand);
    yard_strip(engine, volumes, "WalkedVolume", walked_z)
        .add_component<ExpertModeTutorialLevel1a>()
        .JoystickHandAnim = joystick_hand;
    auto& sneak = yard_strip(engine, volumes, "SneakVolume", sneak_z).add_component<expertModeTutorial1b>();
    sneak.SneakButton = controls.sneak;
    sneak.SneakHandAnim = sneak_hand;
    sneak.playerjoystick = controls.stick;
    // Unlike the strips around it, this box is solid. It spans the full yard width and 2.5 m of
    // height, so the punch strip behind it stays out of reach while the barrier stands.
    barrier(engine, volumes, "SneakBarrier", {0.0f, 1.25f, barrier_z}, {yard_width, 2.5f, 0.3f})
        .add_component<expertmodetutorial1d>();
    auto& punch =
        yard_strip(engine, volumes, "PunchVolume", punch_z).add_component<expertModetutoriallevel1c>();
    punch.PunchButton = controls.punch;
    punch.SneakButton = controls.sneak;
    punch.HandAttakAnim = piece(hud, lesson_hud::attack_hand);
    punch.playerjoystick = controls.stick;
    // The practice guard has no parent, so switching on the volumes does not wake him; the lesson
    // holds him separately as `enemy`. He stands at z = -7, one metre past the far edge of the
    // punch strip.
    auto& practice = lesson_guard(engine, nullptr, spawner, practice_guard_at);
    practice.set_active(false);
    lesson.SneakButton = controls.sneak;
    lesson.PunchButton = controls.punch;
    lesson.KickButton = controls.kick;
    lesson.FireJoystick = controls.fire;
    lesson.superMoveButton = controls.super_move;
    lesson.JoystickHandAnim = joystick_hand;
    lesson.Colliders = &volumes;
    lesson.enemy = &practice;
    lesson.SneakButtonHandAnim = sneak_hand;
    lesson.LvlCompleteEnemy = piece(hud, lesson_hud::level_complete_banner);
}

void add_second_riot_level(engine::Engine& engine, HudScript& hud, const Controls& controls) {
    const Ref sneak_hand = piece(hud, lesson_hud::sneak_hand);
    // Here the holder is itself the volume. It lies where the first level's walked strip does, but
    // under its own switch, so each level turns on just its own. The active object below keeps the
    // reference to it.
    auto& volume = holder(engine, "SneakLessonVolume", nullptr, false);
    volume.transform().set_position({0.0f, 1.0f, walked_z});
    auto& sneak = volume.add_component<SneakTutorial>();
    sneak.collider = &trigger_box(volume, {}, {yard_width, 2.0f, 1.0f});
    sneak.SneakButtonHandAnim = sneak_hand;
    sneak.PunchBtn = controls.punch;
    sneak.KickBtn = controls.kick;
    sneak.PlayerJoystick = controls.stick;
    auto& lesson = engine.create_object("RiotLevel2Lesson").add_component<EnableTutorial>();
    lesson.T2Collider = &volume;
    lesson.SneakHandAnim = sneak_hand;
}

void add_super_move_lesson(engine::Engine& engine, HudScript& hud, const Controls& controls,
                           EnemySpawnManager& spawner) {
    auto& group = holder(engine, "SuperMoveGuards", nullptr, false);
    lesson_guards(engine, group, spawner, super_move_guard_spots);
    // The gate runs 10 m along z around -15, from -20 to -10, which is the whole depth of the
    // yard, so there is no way round it to the guards.
    auto& gate = barrier(engine, group, "SuperMoveBarrier", {super_move_barrier_x, 1.25f, -15.0f},
                         {0.3f, 2.5f, 10.0f});
    auto& zone = engine.create_object("SuperMoveAlertZone", &group);
    // The zone covers x from 8.5 to 11.5 and the gate's near face is at 11.85, so an inmate coming
    // from the middle of the yard enters the zone before he reaches the gate. Keep it on that side
    // if either moves.
    zone.transform().set_position({super_move_barrier_x - 2.0f, 1.0f, -15.0f});
    trigger_box(zone, {}, {3.0f, 2.0f, 10.0f});
    auto& alert = zone.add_component<AlertEnemies>();
    alert.forceCollider = &gate;
    alert.KickButton = controls.kick;
    alert.PunchButton = controls.punch;
    alert.SneakButton = controls.sneak;
    // The lesson sits outside the group because the group starts off; from its own active object
    // it can hold the guards, gate and zone through one reference.
    auto& lesson = engine.create_object("SuperMoveLesson").add_component<supermoveintroduction>();
    lesson.joystick = controls.stick;
    lesson.supermoveEnemies = &group;
    lesson.KickButton = controls.kick;
    lesson.PunchButton = controls.punch;
    lesson.SuperMoveButton = controls.super_move;
    lesson.SneakButton = controls.sneak;
    lesson.HandAnim = piece(hud, lesson_hud::super_move_hand);
}

void add_attack_buttons(engine::Engine& engine, const Controls& controls) {
    auto& buttons = engine.create_object("AttackButtons").add_component<EnableAttackingButtonsEpisode2>();
    buttons.PunchButton = controls.punch;
    buttons.KickButton = controls.kick;
    buttons.SuperMoveButton = controls.super_move;
}

// The inmate's controller hides and shows the lessons' hands at his first punch and sneak.
void hand_the_controller_its_hands(HudScript& hud, engine::SceneObject& inmate) {
    auto* controller = inmate.get_component<Controller3DExample>();
    // An inmate without this controller is left as he is, and the lessons still get built.
    if (!controller) return;
    controller->HandAnim = piece(hud, lesson_hud::super_move_hand);
    controller->PunchAnim = piece(hud, lesson_hud::attack_hand);
    controller->SneakHandANim = piece(hud, lesson_hud::sneak_hand);
}

// Where the selected escape level starts, if its definition says.
std::optional<glm::vec3> escape_start(engine::Engine& engine) {
    // Reads the selected mode and level while the scene is being built, so both have to be chosen
    // before that. Another mode, or a level whose definition does not load, gives no value, and
    // the caller falls back to the office prison's default start.
    if (Constants::SelectedGameMode != Constants::GAME_MODE::ESCAPE) return std::nullopt;
    const auto def = engine.assets().load<LevelSpawnDef>(
        LevelSpawnDef::path_for(Constants::GAME_MODE::ESCAPE, Constants::Selected_Level));
    if (!def) return std::nullopt;
    return def->playerPosition.position;
}

void add_first_escape_level(engine::Engine& engine, HudScript& hud, const Controls& controls,
                            const glm::vec3& start) {
    auto& volumes = holder(engine, "WalkVolumes", nullptr, false);
    // The start lies inside both rings, so walking off in any direction crosses the turn volume
    // about 2.5 m out and the end volume about 6 m out.
    auto& turn = ring(engine, volumes, "TurnVolume", start, near_ring).add_component<tutoriallevel1>();
    turn.StraightHandANim = piece(hud, lesson_hud::straight_hand);
    turn.RightHandAnim = piece(hud, lesson_hud::right_hand);
    ring(engine, volumes, "WalkEndVolume", start, far_ring).add_component<removehand>().hand =
        piece(hud, lesson_hud::walk_hands);
    auto& lesson = engine.create_object("EscapeLevel1Lesson").add_component<WalkMovementTutorial>();
    lesson.joystick = controls.stick;
    lesson.WalkColliders = &volumes;
    lesson.StraightHandanim = turn.StraightHandANim;
    lesson.KickButton = controls.kick;
    lesson.PunchButton = controls.punch;
}

void add_second_escape_level(engine::Engine& engine, HudScript& hud, const Controls& controls,
                             const glm::vec3& start) {
    auto& volumes = holder(engine, "PunchKickVolumes", nullptr, false);
    // The punch volume and the lesson share this one hand, so either can change what the other
    // shows.
    const Ref crouch_hand = piece(hud, lesson_hud::crouch_hand);
    auto& punch = ring(engine, volumes, "PunchVolume", start, near_ring).add_component<EnableKickTutorial>();
    punch.kickButton = controls.kick;
    punch.PunchButton = controls.punch;
    punch.PunchHandANim = piece(hud, lesson_hud::punch_hand);
    punch.SneakHandAnim = crouch_hand;
    auto& kick = ring(engine, volumes, "KickVolume", start, far_ring).add_component<disablekicktutorial>();
    kick.kickanim = piece(hud, lesson_hud::kick_hand);
    kick.KickButton = controls.kick;
    auto& lesson = engine.create_object("EscapeLevel2Lesson").add_component<HitPunchTutorial>();
    lesson.WalkColliders = &volumes;
    lesson.HandAnimCrouch = crouch_hand;
    lesson.KickButton = controls.kick;
    lesson.PunchButton = controls.punch;
    lesson.joystick = controls.stick;
}

// It waits disabled on its tagged object, with the guard it holds, until a camera hint closes.
void add_camera_lesson(engine::Engine& engine, HudScript& hud) {
    // Name and tag are the same constant, so the object can be found by either. Both components
    // are disabled while the object itself stays active.
    auto& holder_object = engine.create_object(tutorialScripts::object_tag);
    holder_object.set_tag(tutorialScripts::object_tag);
    auto& lesson = holder_object.add_component<tutorialScripts>();
    lesson.CameraMovementTutorial1 = piece(hud, lesson_hud::camera_turn_left);
    lesson.CameraMovementTutorial2 = piece(hud, lesson_hud::camera_turn_right);
    lesson.TutorialMsg = piece(hud, lesson_hud::camera_message);
    // The camera is looked up once, here, so it has to exist already; without one, both camera
    // fields stay unset.
    if (auto* camera = engine.find_with_tag("MainCamera")) {
        lesson.Camera = camera;
        lesson.CameraMovement = camera->get_component<CameraFollow>();
    }
    lesson.set_enabled(false);
    holder_object.add_component<EnemyTutorial>().set_enabled(false);
}

}  // namespace

void add_hints_and_bribe(engine::Engine& engine, HudScript& hud, engine::SceneObject& inmate,
                         EnemySpawnManager& spawner) {
    auto& hints = engine.create_object("HintsSerialActivation").add_component<HintsSerialActivation>();
    // The hint spots are taken from the spawner at this point, so its `PopUpDes` has to be filled
    // first.
    hints.Hints = spawner.PopUpDes;
    // As a child of the inmate the spot moves and turns with him, staying 1.5 units along his own
    // z axis.
    auto& quiet_spot = engine.create_object("QuietSpot", &inmate);
    quiet_spot.transform().local_position = quiet_spot_ahead;
    // This lookup and the two below use their results directly: the HUD must already have the
    // shout button, conversation panel and hint icon, each with its script.
    auto* bribe = piece(hud, lesson_hud::shout_button)->get_component<shoutScript>();
    bribe->Position = &quiet_spot;
    auto* conversation = piece(hud, lesson_hud::conversation_panel)->get_component<conversationscript>();
    conversation->currentHint = &hints;
    piece(hud, lesson_hud::hint_icon)->get_component<ShowHintDailog>()->EquipPanel = hud.EquipPanel;
}

void add_riot_lessons(engine::Engine& engine, HudScript& hud, engine::SceneObject& inmate,
                      EnemySpawnManager& spawner) {
    const Controls controls{hud};
    add_first_riot_level(engine, hud, controls, spawner);
    add_second_riot_level(engine, hud, controls);
    add_super_move_lesson(engine, hud, controls, spawner);
    add_attack_buttons(engine, controls);
    // The group is made here and not inside the lock's helper, because the escape scene uses the
    // same lock without guards.
    auto& firing_guards = holder(engine, "FiringLessonGuards", nullptr, false);
    lesson_guards(engine, firing_guards, spawner, firing_guard_spots);
    add_controls_lock(engine, hud, controls, &firing_guards);
    hand_the_controller_its_hands(hud, inmate);
}

void add_escape_lessons(engine::Engine& engine, HudScript& hud, EnemySpawnManager& spawner) {
    const Controls controls{hud};
    // Both levels' rings are laid around the start of the level being played, so the two sets
    // coincide and only their holders tell them apart.
    const glm::vec3 start = escape_start(engine).value_or(office_prison_start);
    add_first_escape_level(engine, hud, controls, start);
    add_second_escape_level(engine, hud, controls, start);
    add_camera_lesson(engine, hud);
    // The lesson rides on the spawner's bat and is left out when the spawner has none.
    if (auto* bat = spawner.WeaponBat.get()) bat->add_component<DisableTutorialCollider>();
    add_controls_lock(engine, hud, controls, {});
}

}  // namespace hg::content
