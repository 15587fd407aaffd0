/*
 * Drives the player controller through whole engine frames and checks what comes out: animator
 * parameters and states, weapon flags, HUD objects, static flags and stored preferences. A fixture
 * builds an inmate with its parts wired by hand, and the tests press buttons by calling the
 * controller's methods or push sticks by setting input axes, then let frames run. Attacks pass
 * from the controller to the animator, whose events arm and disarm the weapons through the
 * receiver and end the attack. Flags in Constants outlive an inmate, so table tests that build a
 * new one destroy the old body, reset the shared state, set preferences and then create the next.
 * Two smaller groups cover the preview character and the menu animator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/anim/InmateAnimator.h"
#include "content/templates/Gun.h"
#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "core/SharedState.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Stick.h"
#include "player/AttackAnimationEventReciever.h"
#include "player/Controller3DExample.h"
#include "player/Controller3DExample1.h"
#include "player/FireController.h"
#include "player/WeaponCollisionCheck.h"

namespace hg {
namespace {

namespace anim_names = content::inmate_anim;

// The waiting loops count this much time for each single frame they run. Tests also add one or two
// of these to a delay so that their check falls after the timer and not on it.
constexpr double frame = 1.0 / 60.0;

// True when the points lie strictly closer than the tolerance. For unit direction vectors the
// default of 0.001 allows a turn of about 0.06 degrees.
bool near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    return glm::length(a - b) < tolerance;
}

// The inmate as content builds it, with the gun, three hand weapons in store order, a leg and
// plain objects for the HUD pieces and cameras the controller shows and hides.
struct Inmate {
    // These pointers own nothing; the engine holds the objects. After a test destroys the body,
    // the struct has to be replaced by the result of a new make_inmate() before it is used again.
    engine::SceneObject* body = nullptr;
    engine::Animator* anim = nullptr;
    Controller3DExample* controller = nullptr;
    AttackAnimationEventReciever* receiver = nullptr;
    // Index 0 holds item 1, so an equipped item n is found at n - 1.
    std::vector<WeaponCollisionCheck*> weapons;
    WeaponCollisionCheck* leg = nullptr;
    FireController* gun = nullptr;
    engine::Stick* stick = nullptr;
    engine::Animator* victim = nullptr;
};

// Gives each test its own engine with a floor, a camera and one inmate that has lived for one
// frame. Helpers move the sticks, start sneaking or a purchase, and wait for an attack to end.
class ControllerTest : public ::testing::Test {
protected:
    ControllerTest() {
        engine::log::capture();
        // Stored before the inmate is made, because the equipped item decides which weapon he
        // holds from his first frame. Item 1 puts weapons[0] in his hand, which is the one most of
        // the tests look at.
        PreferenceManager::setItemEquipped(1);
        camera.set_tag("MainCamera");
        auto& floor = engine.create_object("Floor");
        floor.transform().set_position({0.0f, -0.5f, 0.0f});
        // The box is 1 high and centred at -0.5, so its top lies at height 0, where the inmate
        // stands.
        floor.add_component<engine::BoxCollider>().size = {200.0f, 1.0f, 200.0f};
        inmate = make_inmate();
        engine.run_frames(1);
    }

    // Makes a named object and sets its starting visibility in one go. A null parent leaves it
    // outside the body, as for the HUD pieces.
    engine::SceneObject& part(const std::string& name, engine::SceneObject* parent, bool shown) {
        auto& made = engine.create_object(name, parent);
        made.set_active(shown);
        return made;
    }

    Inmate make_inmate() {
        Inmate made;
        // Components and references are wired inside one build callback, and callers run the first
        // frame after it has returned, so no frame sees a half-wired controller.
        engine.build([&] {
            auto& body = engine.create_object("Inmate");
            body.set_tag(Constants::BRASK_TAG_PLAYER);
            body.add_component<engine::CharacterController>().center = {0.0f, 1.0f, 0.0f};
            made.body = &body;
            made.anim = &body.add_component<engine::Animator>();
            // With root motion the clips themselves carry the body, which the locomotion test
            // measures as distance covered.
            made.anim->apply_root_motion = true;
            made.anim->set_controller(content::inmate_animator());
            made.receiver = &body.add_component<AttackAnimationEventReciever>();
            // The weapons start hidden, so one that is visible after the first frame was shown by
            // the controller.
            for (int item = 1; item <= 3; ++item)
                made.weapons.push_back(&part("Weapon" + std::to_string(item), &body, false)
                                            .add_component<WeaponCollisionCheck>());
            made.leg = &part("Leg", &body, true).add_component<WeaponCollisionCheck>();
            // The leg is given to the receiver here, but the receiver's hand weapon is not: that
            // one has to come from the equipped item, and a later test checks that it does.
            made.receiver->LegWeapon = made.leg;
            auto& gun = content::attach_gun(engine, body);
            made.gun = gun.get_component<FireController>();
            // The victim starts hidden, so finding it active later proves that the special sneak
            // kill brought it in.
            auto& victim = part("DummyEnemy", &body, false);
            made.victim = &victim.add_component<engine::Animator>();
            made.stick = &part("Joystick", nullptr, true).add_component<engine::Stick>();

            auto& c = body.add_component<Controller3DExample>();
            made.controller = &c;
            for (auto* weapon : made.weapons) c.weapons.push_back(weapon);
            c.Gun = &gun;
            c.fireControl = made.gun;
            c.playerAnim = made.anim;
            c.playerjoystick = made.stick;
            auto& steps = body.add_component<engine::AudioSource>();
            steps.clip = {"footsteps", 0.5f};
            // Looping keeps the sound from running out by itself, so when it is silent in a test,
            // something stopped it.
            steps.loop = true;
            c.footsteps = &steps;
            c.SuperMoveBar = &part("SuperMoveBar", nullptr, true).add_component<engine::Image>();
            c.DummyEnemy1 = &victim;
            c.dummyEnemyAnim1 = made.victim;
            // The starting visibility from here on is that of a standing inmate: normal camera and
            // HUD on, special camera off, StandButton on and SneakButton off. Tests rely on these
            // values to tell a change from an object that was already in that state.
            c.SpecialSneakCamera = &part("SpecialSneakCamera", nullptr, false);
            c.NormalCamera = &part("NormalCamera", nullptr, true);
            c.HudItems = &part("HudItems", nullptr, true);
            c.knife = &part("Knife", &body, true);
            c.knife->transform().local_position = {0.3f, 1.1f, 0.5f};
            c.bloodSplat = &blood;
            c.SneakButton = &part("SneakButton", nullptr, false);
            c.StandButton = &part("StandButton", nullptr, true);
            c.SneakParent = &part("SneakParent", nullptr, false);
            c.PunchButton = &part("PunchButton", nullptr, false);
            c.KickButton = &part("KickButton", nullptr, false);
            c.HandAnim = &part("HandAnim", nullptr, true);
            c.PunchAnim = &part("PunchAnim", nullptr, true);
            c.SneakHandANim = &part("SneakHandANim", nullptr, true);
            c.purchaseSneak = &part("purchaseSneak", nullptr, false);
            c.failPurchase = &part("failPurchase", nullptr, false);
        });
        return made;
    }

    // Sets both sticks on each call. Leaving out the firing values therefore returns the right
    // stick to zero and does not keep its last position.
    void sticks(float h, float v, float fire_x = 0.0f, float fire_y = 0.0f) {
        auto& input = engine.input();
        input.set_axis("Horizontal", h);
        input.set_axis("Vertical", v);
        input.set_axis("FiringX", fire_x);
        input.set_axis("FiringY", fire_y);
    }

    // Sneaking, with the toggle's cooldown over.
    void sneak() {
        // This is a toggle, so calling the helper on an inmate who already sneaks would make him
        // stand up.
        inmate.controller->OnSneakMode();
        // The toggle still refuses a press 0.65 s after the last one and takes it at 0.75 s, so
        // this wait leaves the next press free to work.
        engine.run_for(0.75);
    }

    // Buys the run-time sneak attack from its panel and waits until it starts.
    void buy_sneak_attack() {
        // Overwrites the balance with exactly one coin, enough for a single purchase and leaving
        // zero. Whether he sneaks is up to the caller, and that decides which attack results.
        PreferenceManager::setPlayerCoins(1);
        inmate.controller->onRunTimeSneak();
        engine.run_for(Controller3DExample::sneak_attack_delay + 2 * frame);
    }

    // Both halves are needed. After a super move isAttacking is already false while the animator
    // still plays the recovery state, so the flag alone would report him free too early.
    bool free_and_idle() const {
        return !inmate.controller->isAttacking && inmate.anim->is_in_state(anim_names::Idle);
    }

    // Frames until the inmate is free again; false when it never gets free within `limit` s.
    bool run_until_free(double limit, const std::function<void()>& each_frame = {}) {
        // A frame runs before the first check, so an attack started just before the call has time
        // to reach the animator. The callback also sees the last frame, as it comes before the
        // return. A limit of 2 s allows about 120 frames.
        for (double t = 0.0; t < limit; t += frame) {
            engine.run_frames(1);
            if (each_frame) each_frame();
            if (free_and_idle()) return true;
        }
        return false;
    }

    // Frames while `condition` holds; false when it still holds after `limit` s.
    bool run_while(const std::function<bool()>& condition, double limit) {
        // Here the condition is checked before a frame is run: if it is false from the start, the
        // call returns true without moving time on.
        for (double t = 0.0; t < limit; t += frame) {
            if (!condition()) return true;
            engine.run_frames(1);
        }
        // The last frame of the loop has not been checked yet, so the condition is read once more.
        return !condition();
    }

    // Looks the length up in the animator's own controller, so a test that waits for a part of a
    // clip follows the clip when its length changes. The name has to be a state of that
    // controller.
    float length_of(const char* state) const {
        const auto* controller = inmate.anim->controller();
        return controller->state(controller->find_state(state)).state.length;
    }

    // Declared first because members are built in order of declaration: the camera's initialiser
    // already calls the engine. In return the engine is destroyed last, after the members that
    // refer to its objects.
    engine::Engine engine;
    engine::SceneObject& camera = engine.create_object("Main Camera");
    // The name given here is what the stab test searches the scene for, so both have to change
    // together.
    engine::Template blood{
        "Blood", [](engine::Engine& e) -> engine::SceneObject& { return e.create_object("Blood"); }};
    Inmate inmate;
};

// The dead zone applies to each axis by itself and not to the length of the stick: (0.19, -0.19)
// is about 0.27 long and still leaves the weapon in hand. A value of exactly 0.2, in either
// direction, is enough to draw the gun.
TEST_F(ControllerTest, RightStickDeadZoneSwapsTheWeaponInHandForTheGun) {
    struct Case {
        float x, y;
        bool gun;
    };
    for (auto [x, y, gun] : {Case{0.0f, 0.0f, false},
                             {0.19f, -0.19f, false},
                             {0.2f, 0.0f, true},
                             {0.0f, -0.2f, true},
                             {-0.5f, 0.7f, true}}) {
        // Read anew for each row, since the rows share one gun and earlier ones have used up
        // ammunition.
        const float ammo = inmate.gun->ammoCount;
        sticks(0.0f, 0.0f, x, y);
        // A full second gives the gun time to come out and fire at least once, which the
        // ammunition check needs.
        engine.run_for(1.0);
        const std::string label = std::to_string(x) + "," + std::to_string(y);
        EXPECT_EQ(Constants::playerHasGun, gun) << label;
        EXPECT_EQ(inmate.anim->get_bool("Fire"), gun) << label;
        EXPECT_EQ(inmate.gun->object().active_self(), gun) << label;
        EXPECT_EQ(inmate.weapons[0]->object().active_self(), !gun) << label;
        if (gun)
            EXPECT_LT(inmate.gun->ammoCount, ammo) << label;
        else
            EXPECT_EQ(inmate.gun->ammoCount, ammo) << label;
    }
}

// Movement has priority over firing for the facing, and both are read relative to the camera. The
// rows share one inmate, so their order matters.
TEST_F(ControllerTest, FacesTheMovementWhileMovingAndTheFiringWhileStanding) {
    struct Case {
        const char* name;
        glm::vec3 camera_euler;
        glm::vec2 move, fire;
        glm::vec3 forward;
    };
    // With the camera unturned, stick up means +z. A yaw of 90 degrees turns that to +x and stick
    // right to -z. The pitched row shows that the camera's tilt is dropped, as the result has no y
    // part. The last row expects +x because the row before it left him facing that way.
    const Case cases[] = {
        {"walking", {0, 0, 0}, {1, 0}, {0, 0}, {1, 0, 0}},
        {"standing and firing", {0, 0, 0}, {0, 0}, {0, -1}, {0, 0, -1}},
        {"walking and firing", {0, 0, 0}, {-1, 0}, {0, 1}, {-1, 0, 0}},
        {"stick up is the camera's forward", {0, 90, 0}, {0, 1}, {0, 0}, {1, 0, 0}},
        {"stick right is the camera's right", {0, 90, 0}, {1, 0}, {0, 0}, {0, 0, -1}},
        {"a camera looking down still turns him level", {30, 90, 0}, {0, 0.5f}, {0, 0}, {1, 0, 0}},
        {"firing through a turned camera", {0, 90, 0}, {0, 0}, {0, 1}, {1, 0, 0}},
        {"no input keeps the last facing", {0, 0, 0}, {0, 0}, {0, 0}, {1, 0, 0}},
    };
    for (const auto& [name, camera_euler, move, fire, forward] : cases) {
        camera.transform().set_euler_angles(camera_euler);
        sticks(move.x, move.y, fire.x, fire.y);
        engine.run_frames(2);
        EXPECT_TRUE(near(inmate.body->transform().forward(), forward)) << name;
    }
}

// Translate is six times the stick length from 0.4 upward and zero below: 0.39 gives 0, 0.4 gives
// 2.4 and 0.6 gives 3.6. The length is not clamped to 1, so a full diagonal gives 6 x 1.414, about
// 8.49. That row alone reaches State 1, while a straight full push at 6.0 stays at 0.
TEST_F(ControllerTest, TranslateAndStateFollowTheStickLength) {
    struct Case {
        float h, v, translate;
        int state;
        bool footsteps_on;
    };
    for (auto [h, v, translate, state, footsteps_on] : {Case{0.0f, 0.0f, 0.0f, 0, false},
                                                        {0.39f, 0.0f, 0.0f, 0, false},
                                                        {0.0f, -0.4f, 2.4f, 0, false},
                                                        {0.0f, -1.0f, 6.0f, 0, false},
                                                        {-0.6f, 0.0f, 3.6f, 0, false},
                                                        {1.0f, 1.0f, 6.0f * std::sqrt(2.0f), 1, true}}) {
        // Started before each row so that silence afterwards means the controller stopped it. In
        // the diagonal row it has to be left running.
        inmate.controller->footsteps->play();
        sticks(h, v);
        engine.run_frames(1);
        const std::string label = std::to_string(h) + "," + std::to_string(v);
        EXPECT_FLOAT_EQ(inmate.anim->get_float("Translate"), translate) << label;
        EXPECT_EQ(inmate.anim->get_integer("State"), state) << label;
        EXPECT_EQ(inmate.controller->footsteps->is_playing(), footsteps_on) << label;
    }
}

// Checks the way from stick to ground: the stick sets Translate, Translate picks the state, and
// the state's clip moves the body along z without drifting in x.
TEST_F(ControllerTest, LocomotionCarriesTheBodyByTranslate) {
    struct Case {
        float stick;
        const char* state;
        float speed;
    };
    for (auto [stick, state, speed] : {Case{0.39f, anim_names::Idle, 0.0f},
                                       {0.5f, anim_names::Walk, anim_names::walk_speed},
                                       {1.0f, anim_names::Run, anim_names::run_speed}}) {
        const glm::vec3 from = inmate.body->transform().position();
        sticks(0.0f, stick);
        // Over one second the distance equals the speed, so the two can be compared directly. The
        // tolerance of 0.1 leaves room for getting under way.
        engine.run_for(1.0);
        const glm::vec3 moved = inmate.body->transform().position() - from;
        EXPECT_TRUE(inmate.anim->is_in_state(state)) << state;
        EXPECT_NEAR(moved.z, speed, 0.1f) << state;
        EXPECT_NEAR(moved.x, 0.0f, 1e-3f) << state;
        // Lets him come to rest so that the next row starts from standing and not from the
        // previous gait.
        sticks(0.0f, 0.0f);
        engine.run_frames(2);
    }
}

// While he attacks or is dead, the controller leaves Translate, Fire, the gun and his facing as
// they were. The same four things are checked for both reasons.
TEST_F(ControllerTest, SticksAreIgnoredDuringAttacksAndAfterDeath) {
    struct Case {
        const char* name;
        std::function<void(Controller3DExample&)> stop;
    };
    const Case cases[] = {{"punching", [](Controller3DExample& c) { c.OnAtackStart(); }},
                          {"dead", [](Controller3DExample& c) { c.isDead = true; }}};
    for (const auto& [name, stop] : cases) {
        // Sets up values that differ from what the later stick position would give: Translate is 6
        // x 0.5 = 3, Fire is true and he faces +z.
        sticks(0.0f, 0.5f, 0.5f, 0.0f);
        engine.run_frames(10);
        stop(*inmate.controller);
        const float ammo = inmate.gun->ammoCount;
        const glm::vec3 forward = inmate.body->transform().forward();
        // If this were read, Translate would become 6, Fire would turn false and he would face +x.
        sticks(1.0f, 0.0f, 0.0f, 0.0f);
        // Twenty frames are a third of a second. The punch has to last longer than that, or the
        // sticks would be read again before the checks.
        engine.run_frames(20);
        EXPECT_FLOAT_EQ(inmate.anim->get_float("Translate"), 3.0f) << name;
        EXPECT_TRUE(inmate.anim->get_bool("Fire")) << name;
        EXPECT_TRUE(Constants::playerHasGun) << name;
        EXPECT_EQ(inmate.gun->ammoCount, ammo) << name;
        EXPECT_TRUE(near(inmate.body->transform().forward(), forward)) << name;
        // The punching row has to end before the next row begins. A dead inmate need not become
        // free, so isDead lets that row pass; it comes last because the flag is not cleared.
        ASSERT_TRUE(run_until_free(2.0) || inmate.controller->isDead) << name;
    }
}

// Every attack kind, started as its control starts it and ended by its own animation's events.
TEST_F(ControllerTest, EachAttackKindRunsThroughItsAnimationAndItsEndHandlerFreesTheInmate) {
    // Which weapon the animation's events switch on. Hand and leg are watched through canHit,
    // while DownDefense sets isDownAnnim on the hand weapon and arms nothing.
    enum class Window { Hand, Leg, HandAndLeg, DownDefense, None };
    struct Case {
        const char* name;
        std::function<void()> start;
        int type;
        const char* state;
        Window window;
    };
    // The number is the AttackType that selects the animator state, and the situation can change
    // it for the same button: a kick is 1 when standing and 6 when sneaking. A bought sneak attack
    // is 7, or 9 when isSpecialSneakAttack is set.
    const Case cases[] = {
        {"punch", [this] { inmate.controller->OnAtackStart(); }, 0, anim_names::Punch, Window::Hand},
        {"kick", [this] { inmate.controller->OnKickAtackStart(); }, 1, anim_names::Kick, Window::Leg},
        {"down defense", [this] { inmate.controller->OnDownDefenseStart(); }, 2, anim_names::DownDefense,
         Window::DownDefense},
        {"super move", [this] { inmate.controller->OnSuperMoveStart(); }, 3, anim_names::SuperMove,
         Window::HandAndLeg},
        {"sneak kick",
         [this] {
             sneak();
             inmate.controller->OnKickAtackStart();
         },
         6, anim_names::SneakKick, Window::Leg},
        {"bought sneak attack",
         [this] {
             sneak();
             buy_sneak_attack();
         },
         7, anim_names::SneakAttack, Window::Hand},
        {"knife sneak kill", [this] { inmate.controller->OnSpecailSneakStart(); }, 8,
         anim_names::KnifeSneakKill, Window::None},
        {"special sneak kill",
         [this] {
             sneak();
             Constants::isSpecialSneakAttack = true;
             buy_sneak_attack();
         },
         9, anim_names::SpecialSneakKill, Window::None},
    };
    for (const auto& [name, start, type, state, window] : cases) {
        // Each row gets a new inmate, since sneaking, hidden weapons and a switched camera would
        // carry over. The shared flags are reset between the two, so the new one starts from
        // default values.
        engine.destroy(*inmate.body);
        reset_shared_state();
        inmate = make_inmate();
        engine.run_frames(1);
        // A marker value: reading 0 after the attack then proves that the end of the attack wrote
        // it.
        inmate.anim->set_float("AttackVal", 5.0f);

        start();
        engine.run_frames(1);
        EXPECT_TRUE(inmate.anim->get_bool("Attacking")) << name;
        EXPECT_EQ(inmate.anim->get_integer("AttackType"), type) << name;
        EXPECT_TRUE(inmate.anim->is_in_state(state)) << name;

        WeaponCollisionCheck* hand = inmate.weapons[0];
        // The weapons are armed for just part of a clip and are disarmed again by the end. These
        // flags remember whether it happened in any frame, which a single look afterwards would
        // miss.
        bool hand_armed = false, leg_armed = false, ducked = false;
        const bool freed = run_until_free(5.0, [&] {
            hand_armed = hand_armed || hand->canHit;
            leg_armed = leg_armed || inmate.leg->canHit;
            ducked = ducked || hand->isDownAnnim;
        });
        ASSERT_TRUE(freed) << name << " never ended";
        EXPECT_FALSE(inmate.anim->get_bool("Attacking")) << name;
        EXPECT_FLOAT_EQ(inmate.anim->get_float("AttackVal"), 0.0f) << name;
        EXPECT_EQ(hand_armed, window == Window::Hand || window == Window::HandAndLeg) << name;
        EXPECT_EQ(leg_armed, window == Window::Leg || window == Window::HandAndLeg) << name;
        EXPECT_EQ(ducked, window == Window::DownDefense) << name;
        // Whatever the clip switched on must be off again, or the weapon could still land hits
        // while he stands idle.
        EXPECT_FALSE(hand->canHit || inmate.leg->canHit || hand->isDownAnnim)
            << name << " left a weapon armed";
    }
}

// A refused start must not leave traces in the animator either. A changed AttackType would matter
// even without an attack, because a later one may run with the number it finds there.
TEST_F(ControllerTest, RefusedStartsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void()> attempt;
    };
    const Case cases[] = {
        {"super move before the bar is full",
         [this] {
             Constants::isSupermoveEnabled = false;
             inmate.controller->OnSuperMoveStart();
         }},
        {"knife sneak kill while sneaking",
         [this] {
             sneak();
             inmate.controller->OnSpecailSneakStart();
         }},
        {"punch while the super move is pressed",
         [this] {
             Constants::isSuperMovePressed = true;
             inmate.controller->OnAtackStart();
         }},
        {"kick while the super move is pressed",
         [this] {
             Constants::isSuperMovePressed = true;
             inmate.controller->OnKickAtackStart();
         }},
    };
    for (const auto& [name, attempt] : cases) {
        reset_shared_state();
        // None of the attacks in these rows uses 5, so finding it unchanged shows that the
        // parameter was never written.
        inmate.anim->set_integer("AttackType", 5);
        attempt();
        engine.run_frames(2);
        EXPECT_FALSE(inmate.controller->isAttacking) << name;
        EXPECT_FALSE(inmate.anim->get_bool("Attacking")) << name;
        EXPECT_EQ(inmate.anim->get_integer("AttackType"), 5) << name;
        // This also holds for the row that sneaks: sneaking is carried by the SneakMode parameter
        // and has no animator state of its own.
        EXPECT_TRUE(inmate.anim->is_in_state(anim_names::Idle)) << name;
    }
}

// The super move ends in two steps. First isAttacking and isSuperMovePressed are cleared, then the
// animator's Attacking follows after attacking_update_delay, and in between the recovery state
// plays.
TEST_F(ControllerTest, SuperMoveIgnoresPunchesUntilItEndsAndFreesAttackingASecondLater) {
    Controller3DExample& c = *inmate.controller;
    c.OnSuperMoveStart();
    EXPECT_FALSE(Constants::isSupermoveEnabled);
    EXPECT_TRUE(Constants::isSuperMovePressed);
    EXPECT_FLOAT_EQ(c.SuperMoveBar->fill_amount, 0.0f);
    EXPECT_FALSE(c.HandAnim->active_self());
    // These three were created hidden and HandAnim visible, so the super move itself must have
    // swapped them.
    for (auto* shown : {c.SneakParent.get(), c.PunchButton.get(), c.KickButton.get()})
        EXPECT_TRUE(shown->active_self()) << shown->name();

    engine.run_frames(1);
    // Both presses come in the middle of the super move. Taken, they would set AttackType to 0 or
    // 1; it has to stay at 3.
    c.OnAtackStart();
    c.OnKickAtackStart();
    engine.run_frames(1);
    EXPECT_EQ(inmate.anim->get_integer("AttackType"), 3);
    EXPECT_TRUE(inmate.anim->is_in_state(anim_names::SuperMove));

    ASSERT_TRUE(run_while([&] { return c.isAttacking; }, 3.0));
    EXPECT_FALSE(Constants::isSuperMovePressed);
    EXPECT_TRUE(inmate.anim->get_bool("Attacking"));
    // The checks lie on both sides of the delay: this one 0.05 s before it ends, the next one 0.1
    // s later and so 0.05 s after it.
    engine.run_for(Controller3DExample::attacking_update_delay - 0.05);
    EXPECT_TRUE(inmate.anim->get_bool("Attacking"));
    EXPECT_TRUE(inmate.anim->is_in_state(anim_names::SuperMoveRecover));
    engine.run_for(0.1);
    EXPECT_FALSE(inmate.anim->get_bool("Attacking"));
    engine.run_frames(1);
    EXPECT_TRUE(inmate.anim->is_in_state(anim_names::Idle));

    // A punch that is accepted now shows that the block was lifted together with the super move.
    c.OnAtackStart();
    engine.run_frames(1);
    EXPECT_EQ(inmate.anim->get_integer("AttackType"), 0);
}

// The bar being full and the move being ready are two separate moments: at 10.05 s the fill is
// already 1 but the flag is still false, and by 10.15 s it has turned true.
TEST_F(ControllerTest, SuperMoveBarRefillsOverAboutTenSeconds) {
    inmate.controller->OnSuperMoveStart();
    struct Case {
        double at;
        float fill;
        bool ready;
    };
    double now = 0.0;
    for (auto [at, fill, ready] : {Case{5.02, 0.5f, false}, {10.05, 1.0f, false}, {10.15, 1.0f, true}}) {
        // The times in the table count from the start of the super move, so each row runs just the
        // difference: 5.02 s, then 5.03 s, then 0.10 s.
        engine.run_for(at - now);
        now = at;
        EXPECT_NEAR(inmate.controller->SuperMoveBar->fill_amount, fill, 0.011f) << at;
        EXPECT_EQ(Constants::isSupermoveEnabled, ready) << at;
    }
}

TEST_F(ControllerTest, SneakToggleIgnoresPressesWithinItsCooldown) {
    Controller3DExample& c = *inmate.controller;
    struct Case {
        double at;
        std::function<void()> press;
        bool sneaking;
    };
    // Refused presses do not restart the cooldown: the one at 0.65 s is ignored, yet 0.75 s works
    // because it counts from the press at 0. DummyMethod starts the same cooldown without
    // toggling, so after 1.6 s the press at 2.0 s (0.4 s later) is ignored and the one at 2.35 s
    // (0.75 s later) is taken.
    const Case cases[] = {
        {0.0, [&] { c.OnSneakMode(); }, true},  {0.35, [&] { c.OnSneakMode(); }, true},
        {0.65, [&] { c.OnSneakMode(); }, true}, {0.75, [&] { c.OnSneakMode(); }, false},
        {1.6, [&] { c.DummyMethod(); }, false}, {2.0, [&] { c.OnSneakMode(); }, false},
        {2.35, [&] { c.OnSneakMode(); }, true},
    };
    double now = 0.0;
    for (const auto& [at, press, sneaking] : cases) {
        engine.run_for(at - now);
        now = at;
        press();
        EXPECT_EQ(c.ifSneakMode, sneaking) << at;
        // The mode is kept in three places, the controller's flag, this integer and the animator's
        // float, and they have to agree after each press, whether it was taken or not.
        EXPECT_EQ(Constants::isSneakMode, sneaking ? 1 : 0) << at;
        EXPECT_FLOAT_EQ(inmate.anim->get_float("SneakMode"), sneaking ? 1.0f : 0.0f) << at;
        EXPECT_EQ(c.SneakButton->active_self(), sneaking) << at;
        EXPECT_EQ(c.StandButton->active_self(), !sneaking) << at;
    }
}

// Buying has two parts: the payment happens at once, and the attack starts after
// sneak_attack_delay. The checks before and after the wait keep them apart.
TEST_F(ControllerTest, BuyingASneakAttackSpendsACoinOnlyWhenThereIsOne) {
    struct Case {
        const char* name;
        int coins;
        bool cooldown_running;
        int coins_after;
        bool failed;
        bool attacks;
    };
    // Coins below zero stand for a balance never stored: the starting coins the menu shows.
    constexpr int never_stored = -1000;
    // A balance that was never stored counts as BASE_COINS, so one less remains. Zero and negative
    // balances are refused and stay as they are. In the cooldown row the payment goes through, 3
    // to 2, but no attack follows.
    const Case cases[] = {
        {"never stored", never_stored, false, PreferenceManager::BASE_COINS - 1, false, true},
        {"no coins", 0, false, 0, true, false},
        {"in debt", -2, false, -2, true, false},
        {"one coin", 1, false, 0, false, true},
        {"during the click cooldown", 3, true, 2, false, false},
    };
    for (const auto& [name, coins, cooldown_running, coins_after, failed, attacks] : cases) {
        engine.destroy(*inmate.body);
        reset_shared_state();
        inmate = make_inmate();
        engine.run_frames(1);
        Controller3DExample& c = *inmate.controller;
        sneak();
        // Starts the click cooldown without leaving sneak mode, so the missing attack in that row
        // can be put down to the cooldown alone.
        if (cooldown_running) c.DummyMethod();
        if (coins == never_stored)
            engine.settings().delete_key(PreferenceManager::K_PlayerCoins);
        else
            PreferenceManager::setPlayerCoins(coins);
        c.purchaseSneak->set_active(true);
        // Stands for the game being paused behind the purchase panel. A purchase has to set time
        // running again, while a refused one leaves it stopped.
        engine.time().set_time_scale(0.0f);
        // Drops lines logged while the row was set up, so that the balance found below comes from
        // this purchase.
        engine::log::clear_recent();

        c.onRunTimeSneak();
        const auto lines = engine::log::recent();
        // The log carries the balance from before the payment, not the one that is left.
        const int balance = coins == never_stored ? PreferenceManager::BASE_COINS : coins;
        const std::string logged = "PlayerCoins==" + std::to_string(balance);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(logged) != std::string::npos;
        })) << name;
        EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins_after) << name;
        // The panel closes in both outcomes; a refusal opens failPurchase in its place.
        EXPECT_FALSE(c.purchaseSneak->active_self()) << name;
        EXPECT_EQ(c.failPurchase->active_self(), failed) << name;
        EXPECT_EQ(engine.time().time_scale(), failed ? 0.0f : 1.0f) << name;
        EXPECT_EQ(c.isPurchaseSneak, !failed) << name;

        engine.run_for(Controller3DExample::sneak_attack_delay + 2 * frame);
        EXPECT_EQ(c.isAttacking, attacks) << name;
        if (attacks) {
            EXPECT_EQ(inmate.anim->get_integer("AttackType"), 7) << name;
        }
        // A refused row leaves time stopped, and the next row needs it running to get through its
        // sneak cooldown.
        engine.time().set_time_scale(1.0f);
    }
}

// Bought while standing, the attack sets Attacking but leaves AttackType alone. The kick before it
// left 1 there, so the kick's animation runs once more, and its end event is what frees him.
TEST_F(ControllerTest, ABoughtAttackAfterSneakModeWasLeftKeepsTheLastAttackAndStillEnds) {
    Controller3DExample& c = *inmate.controller;
    c.OnKickAtackStart();
    ASSERT_TRUE(run_until_free(2.0));
    buy_sneak_attack();
    EXPECT_TRUE(c.isAttacking);
    EXPECT_TRUE(inmate.anim->get_bool("Attacking"));
    EXPECT_EQ(inmate.anim->get_integer("AttackType"), 1);
    EXPECT_TRUE(c.canclick);
    EXPECT_TRUE(run_until_free(2.0));
}

TEST_F(ControllerTest, SpecialSneakKillHandsTheSceneToTheVictimAndFreesTheInmateQuickly) {
    Controller3DExample& c = *inmate.controller;
    sneak();
    Constants::isSpecialSneakAttack = true;
    // The stick is pushed before the purchase so that the zero read afterwards shows that the kill
    // reset the input.
    engine.input().set_axis("Horizontal", 0.8f);
    PreferenceManager::setPlayerCoins(1);
    c.onRunTimeSneak();
    // Half a frame past the delay catches the scene just after the kill has begun and well before
    // it is over.
    engine.run_for(Controller3DExample::sneak_attack_delay + 0.5 * frame);

    EXPECT_TRUE(Constants::killedBySpecialSneak);
    EXPECT_TRUE(Constants::sneakAttackStart);
    EXPECT_EQ(engine.input().axis("Horizontal"), 0.0f);
    EXPECT_EQ(inmate.anim->get_integer("AttackType"), 9);
    EXPECT_FALSE(inmate.weapons[0]->object().active_self());
    EXPECT_FALSE(c.HudItems->active_self());
    EXPECT_FALSE(c.NormalCamera->active_self());
    EXPECT_TRUE(c.SpecialSneakCamera->active_self());
    EXPECT_TRUE(c.DummyEnemy1->active_self());
    EXPECT_TRUE(inmate.victim->get_bool("Death"));
    EXPECT_TRUE(c.isAttacking);

    engine.run_for(Controller3DExample::special_sneak_end_delay + frame);
    // He is freed by a timer and not by the end of the clip: isAttacking is already false while
    // the animator is still in SpecialSneakKill.
    EXPECT_FALSE(c.isAttacking);
    EXPECT_FALSE(inmate.anim->get_bool("Attacking"));
    EXPECT_TRUE(inmate.anim->is_in_state(anim_names::SpecialSneakKill));
    sticks(0.0f, 0.0f);
    // With isAttacking false the controller updates him again, and these frames show that this
    // does not bring the weapon back. The sneakAttackStart flag is what holds it away.
    engine.run_frames(2);
    EXPECT_FALSE(inmate.weapons[0]->object().active_self()) << "the weapon stays away while the kill plays";
}

// The fixture has no SoundManager, so the test brings its own with the two sources that the stab
// uses.
TEST_F(ControllerTest, StabPlaysItsSoundsAndLeavesBloodAtTheKnifeForTwoSeconds) {
    auto& holder = engine.create_object("SoundManager");
    auto& sounds = holder.add_component<SoundManager>();
    sounds.StabbingSound = &holder.add_component<engine::AudioSource>();
    sounds.HitEffect = &engine.create_object("hit", &holder).add_component<engine::AudioSource>();
    engine.run_frames(1);

    inmate.controller->OnSpecailSneakStart();
    // The stab comes 0.4 of the way through the clip. For a clip of 2 s this would wait 0.8 s,
    // plus two frames so that the event has been handled.
    engine.run_for(length_of(anim_names::KnifeSneakKill) * 0.4 + 2 * frame);
    EXPECT_EQ(sounds.StabbingSound->plays(), 1);
    EXPECT_EQ(sounds.HitEffect->plays(), 1);
    engine::SceneObject* splat = engine.find("Blood");
    ASSERT_NE(splat, nullptr);
    EXPECT_TRUE(near(splat->transform().position(), inmate.controller->knife->transform().position(), 0.1f));
    engine.run_for(Controller3DExample::blood_lifetime + frame);
    EXPECT_EQ(engine.find("Blood"), nullptr);
}

// GotHits leads to the hit reaction from idle, but an attack goes on in its own state. Cutting it
// off would also skip the end event that clears isAttacking.
TEST_F(ControllerTest, HitsShakeAFreeInmateButNeverCutAnAttackShort) {
    struct Case {
        const char* name;
        bool attacking;
        const char* state;
    };
    for (auto [name, attacking, state] :
         {Case{"standing", false, anim_names::HitReaction}, {"punching", true, anim_names::Punch}}) {
        if (attacking) inmate.controller->OnAtackStart();
        engine.run_frames(1);
        inmate.anim->set_bool("GotHits", true);
        engine.run_frames(2);
        // Dropped before the wait; left on, it could start the reaction again and keep him from
        // becoming free.
        inmate.anim->set_bool("GotHits", false);
        EXPECT_TRUE(inmate.anim->is_in_state(state)) << name;
        EXPECT_TRUE(run_until_free(2.0)) << name;
    }
}

// Death leaves the swing before its end, so the clip's own disarming event cannot be counted on.
// The weapon has to be disarmed all the same.
TEST_F(ControllerTest, DeathInMidSwingDisarmsTheWeapon) {
    inmate.controller->OnAtackStart();
    WeaponCollisionCheck* hand = inmate.weapons[0];
    // Waits for the moment the weapon becomes armed. Dying earlier would prove nothing, since
    // canHit would be false anyway.
    ASSERT_TRUE(run_while([&] { return !hand->canHit; }, 1.0));
    inmate.controller->isDead = true;
    // Locomotion gives State the values 0 and 1; 2 leads to Death. The controller is marked dead
    // first, which stops it from driving the animator.
    inmate.anim->set_integer("State", 2);
    engine.run_frames(2);
    EXPECT_TRUE(inmate.anim->is_in_state(anim_names::Death));
    EXPECT_FALSE(hand->canHit);
}

// Item numbers start at 1 and list positions at 0, so item 3 is weapons[2]. The promo weapon
// replaces the equipped item when a retry is flagged: with promo 2 that gives weapons[1]. Numbers
// that match no weapon, here 0 and 9, leave the hand empty and both references null.
TEST_F(ControllerTest, WeaponInHandIsTheEquippedItemOrThePromoWeapon) {
    struct Case {
        const char* name;
        int equipped;
        bool retry;
        std::optional<int> promo;
        int weapon;
    };
    const Case cases[] = {
        {"item 1", 1, false, {}, 0},
        {"item 3", 3, false, {}, 2},
        {"retrying with the promo weapon", 1, true, 2, 1},
        {"promo offered but not retried", 3, false, 2, 2},
        {"nothing equipped", 0, false, {}, -1},
        {"past the last weapon", 9, false, {}, -1},
    };
    for (const auto& [name, equipped, retry, promo, weapon] : cases) {
        engine.destroy(*inmate.body);
        reset_shared_state();
        // These values have to come after the reset, which could undo them, and before
        // make_inmate(), which builds the inmate that reads them.
        PreferenceManager::setItemEquipped(equipped);
        Constants::retryWithPromoTank = retry;
        if (promo) Constants::discountedWeaponInfo = WeaponInfo{.id = *promo};
        inmate = make_inmate();
        engine.run_frames(1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(inmate.weapons[static_cast<std::size_t>(i)]->object().active_self(), i == weapon)
                << name << " weapon " << i;
        WeaponCollisionCheck* held = weapon < 0 ? nullptr : inmate.weapons[static_cast<std::size_t>(weapon)];
        // The receiver and the controller must name the same weapon. Otherwise the animation's
        // events would arm a different one from the weapon that is shown and hidden.
        EXPECT_EQ(inmate.receiver->weapon.get(), held) << name;
        EXPECT_EQ(inmate.controller->weaponInHand.get(), held ? &held->object() : nullptr) << name;
    }
}

// EnableHandWeapon decides anew on each call and does not merely show: in the last row the weapon
// is visible beforehand and gets hidden. No frame runs in between, so the result is that of the
// call alone.
TEST_F(ControllerTest, ShowingTheWeaponInHandDefersToTheGunAndTheSneakKill) {
    struct Case {
        bool gun, kill_running, shown_before, shown;
    };
    for (auto [gun, kill_running, shown_before, shown] :
         {Case{false, false, false, true}, {true, false, false, false}, {false, true, true, false}}) {
        inmate.weapons[0]->object().set_active(shown_before);
        Constants::playerHasGun = gun;
        Constants::sneakAttackStart = kill_running;
        inmate.controller->EnableHandWeapon();
        EXPECT_EQ(inmate.weapons[0]->object().active_self(), shown) << gun << kill_running;
    }
}

// The hooks need riot mode and the right level: level 1 for the punch, and for the sneak level 2
// with the stored riot level also at 2. When one runs, it enables the stick, clears its input,
// hides its own hint and clears its flag, once or once2.
TEST_F(ControllerTest, TutorialHooksRunOnceInTheirLevels) {
    struct Case {
        const char* name;
        Constants::GAME_MODE mode;
        int level, stored_riot_level;
        bool sneak_press;
        bool hooked;
    };
    using Mode = Constants::GAME_MODE;
    const Case cases[] = {
        {"punch in riot level 1", Mode::RIOT, 1, 1, false, true},
        {"punch in riot level 2", Mode::RIOT, 2, 1, false, false},
        {"punch in escape level 1", Mode::ESCAPE, 1, 1, false, false},
        {"sneak in riot level 2", Mode::RIOT, 2, 2, true, true},
        {"sneak in riot level 2 stored as 3", Mode::RIOT, 2, 3, true, false},
        {"sneak in riot level 1", Mode::RIOT, 1, 2, true, false},
    };
    for (const auto& [name, mode, level, stored_riot_level, sneak_press, hooked] : cases) {
        engine.destroy(*inmate.body);
        reset_shared_state();
        inmate = make_inmate();
        engine.run_frames(1);
        Controller3DExample& c = *inmate.controller;
        Constants::SelectedGameMode = mode;
        Constants::Selected_Level = level;
        PreferenceManager::setRiotLevel(stored_riot_level);
        // The stick is pushed and then disabled, so that both effects of a hook on it can be seen.
        engine.input().set_axis("Horizontal", 0.5f);
        inmate.stick->disable();
        // The sneak hook ends by showing the punch hint, so that hint is hidden first in the sneak
        // rows. In the punch rows it starts visible because the hook has to hide it.
        c.PunchAnim->set_active(!sneak_press);

        sneak_press ? c.OnSneakMode() : c.OnAtackStart();
        EXPECT_EQ(inmate.stick->enabled(), hooked) << name;
        if (hooked) {
            EXPECT_EQ(engine.input().axis("Horizontal"), 0.0f) << name << ": the stick was not reset";
        }
        if (sneak_press) {
            EXPECT_EQ(c.SneakHandANim->active_self(), !hooked) << name;
            EXPECT_EQ(c.PunchAnim->active_self(), hooked) << name;
            EXPECT_EQ(Constants::isSneakPressedFirstTime, hooked) << name;
            EXPECT_EQ(c.once2, !hooked) << name;
        } else {
            EXPECT_EQ(c.PunchAnim->active_self(), !hooked) << name;
            EXPECT_EQ(c.once, !hooked) << name;
            // He has to be free before the second punch, so that it is a new attack and not a
            // press during the first.
            ASSERT_TRUE(run_until_free(2.0)) << name;
            // Shown again by hand: if the hook ran a second time, it would hide the hint once
            // more.
            c.PunchAnim->set_active(true);
            c.OnAtackStart();
            EXPECT_TRUE(c.PunchAnim->active_self()) << name << ": the hook ran twice";
        }
    }
}

// A preview character with three items in each of its three lists and no animator. Item 2 is
// stored as equipped before it is created, so the first check can tell whether that choice is
// taken up without any call.
class PreviewTest : public ::testing::Test {
protected:
    PreviewTest() {
        PreferenceManager::setItemEquipped(2);
        engine.build([&] {
            auto& body = engine.create_object("PreviewCharacter");
            preview = &body.add_component<Controller3DExample1>();
            for (auto* list : {&preview->weapons, &preview->Character, &preview->Skins})
                for (int i = 0; i < 3; ++i) list->push_back(&engine.create_object("item", &body));
        });
        engine.run_frames(1);
    }
    // Turns a list into its visibility flags, so one comparison covers both the chosen item and
    // those that must be hidden.
    static std::vector<bool> shown(const std::vector<engine::Ref<engine::SceneObject>>& items) {
        std::vector<bool> result;
        for (const auto& item : items) result.push_back(item->active_self());
        return result;
    }

    engine::Engine engine;
    Controller3DExample1* preview = nullptr;
};

// Numbers start at 1 here as well. The rows build on each other: 0 and 4 match no item and must
// leave weapon 3 from the first row visible, not clear the list.
TEST_F(PreviewTest, ShowsOnlyTheChosenItemOfEachArray) {
    EXPECT_EQ(shown(preview->weapons), (std::vector<bool>{false, true, false})) << "equipped at creation";
    struct Case {
        const char* name;
        std::function<void()> choose;
        // Held as a pointer so that the visibility is read after the choice has been made.
        const std::vector<engine::Ref<engine::SceneObject>>* items;
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {"weapon 3", [&] { preview->PreviewWeapon(3); }, &preview->weapons, {false, false, true}},
        {"weapon 0 changes nothing",
         [&] { preview->PreviewWeapon(0); },
         &preview->weapons,
         {false, false, true}},
        {"weapon 4 is not there",
         [&] { preview->PreviewWeapon(4); },
         &preview->weapons,
         {false, false, true}},
        {"character 1", [&] { preview->PreviewChar(1); }, &preview->Character, {true, false, false}},
        {"equipped clothes",
         [&] {
             PreferenceManager::setClothEquipped(2);
             preview->refreshSkins();
         },
         &preview->Skins,
         {false, true, false}},
        {"equipped character",
         [&] {
             PreferenceManager::setCharEquipped(3);
             preview->refreshChar();
         },
         &preview->Character,
         {false, false, true}},
    };
    for (const auto& [name, choose, items, expected] : cases) {
        choose();
        EXPECT_EQ(shown(*items), expected) << name;
    }
}

// The mesh is baked before the agent is added and the walk begins, as the agent needs it to find a
// way. The target lies about 4.5 units from the start, and the walk has 5 s to cover that. Height
// is not compared.
TEST_F(PreviewTest, WalksToItsTarget) {
    engine::NavGeometry floor;
    floor.add_plane({0.0f, 0.0f, 0.0f}, glm::quat{1, 0, 0, 0}, {20.0f, 20.0f});
    ASSERT_TRUE(engine.navigation().mesh().bake(floor));
    auto& target = engine.create_object("Door");
    target.transform().set_position({4.0f, 0.0f, 2.0f});
    preview->Target = &target;
    preview->Agent = &preview->object().add_component<engine::NavMeshAgent>();
    engine.run_frames(1);

    preview->togglePosition();
    engine.run_for(5.0);
    const glm::vec3 at = preview->object().transform().position();
    EXPECT_NEAR(at.x, 4.0f, 0.2f);
    EXPECT_NEAR(at.z, 2.0f, 0.2f);
}

// Sets the parameters directly, without a controller. Attacking wins over walking when both are
// set, and clearing both leads from the attack back to idle. The order of the rows matters, since
// each starts in the state the one before it reached.
TEST(InmateAnimator, PreviewWalksWhileTheDoorHoldsTranslateAndAttacksWhileAttacking) {
    engine::Engine engine;
    auto& anim = engine.create_object("Preview").add_component<engine::Animator>();
    anim.set_controller(content::menu_preview_animator());
    struct Case {
        float translate;
        bool attacking;
        const char* state;
    };
    for (auto [translate, attacking, state] : {Case{0.0f, false, content::preview_anim::Idle},
                                               {1.0f, false, content::preview_anim::Walk},
                                               {1.0f, true, content::preview_anim::Attack},
                                               {0.0f, false, content::preview_anim::Idle}}) {
        anim.set_float("Translate", translate);
        anim.set_bool("Attacking", attacking);
        engine.run_frames(2);
        EXPECT_TRUE(anim.is_in_state(state)) << state;
    }
}

}  // namespace
}  // namespace hg
