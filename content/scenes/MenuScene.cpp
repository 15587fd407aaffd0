/*
 * Builds the menu scene as a small lit-by-colour room of plain boxes with a character who can walk
 * through its door. The entry point adds the ads object, room and camera, then creates the
 * MainMenu component and gives it the door, the character and his animator before the canvas is
 * laid out around it. The character carries everything his walk and his looks need: animator, door
 * script, navigation agent, walk target, and one model of each weapon and outfit.
 */
#include "content/scenes/MenuScene.h"

#include <utility>

#include "content/anim/InmateAnimator.h"
#include "content/scenes/SceneServices.h"
#include "content/templates/Equipment.h"
#include "content/ui/MenuLayout.h"
#include "core/StoreGoods.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "menus/MainMenu.h"
#include "player/Controller3DExample1.h"
#include "player/EnterExitDoor.h"
#include "services/bannerads.h"

namespace hg::content {

namespace {

const glm::vec4 floor_color{0.32f, 0.33f, 0.35f, 1.0f};
const glm::vec4 wall_color{0.55f, 0.52f, 0.48f, 1.0f};
const glm::vec4 door_color{0.35f, 0.22f, 0.12f, 1.0f};
// The character stands before the door and walks through it to a point in the next room.
const glm::vec3 preview_at{0.0f, 0.0f, 2.0f};
const glm::vec3 door_at{0.0f, 1.1f, -1.0f};
const glm::vec3 walk_target{0.0f, 0.0f, -4.0f};
constexpr float preview_height = 1.8f;
constexpr float preview_width = 0.6f;
// The weapon is held up beside the body, where it shows from the front.
const glm::vec3 preview_grip_at{0.42f, 0.95f, 0.2f};
const glm::vec3 preview_grip_turn{-60.0f, 0.0f, 0.0f};

engine::MeshRenderer& look(engine::SceneObject& object, const glm::vec3& size, const glm::vec4& color) {
    auto& renderer = object.add_component<engine::MeshRenderer>();
    renderer.size = size;
    renderer.color = color;
    return renderer;
}

void add_room(engine::Engine& engine) {
    auto& floor = engine.create_object("MenuFloor");
    // The slab is 0.2 thick and centred at -0.1, so its top is at y = 0. It runs from z = -8 to 8,
    // under both the character's place at 2 and his target at -4.
    floor.transform().set_position({0.0f, -0.1f, 0.0f});
    floor.add_component<engine::BoxCollider>().size = {12.0f, 0.2f, 16.0f};
    look(floor, {12.0f, 0.2f, 16.0f}, floor_color);
    // The walls only draw; the floor is the one piece of the room with a collider.
    for (float x : {-2.5f, 2.5f}) {
        auto& wall = engine.create_object("MenuWall");
        wall.transform().set_position({x, 1.5f, -1.0f});
        look(wall, {4.0f, 3.0f, 0.3f}, wall_color);
    }
}

engine::SceneObject& add_door(engine::Engine& engine) {
    auto& hinge = engine.create_object("Door");
    hinge.transform().set_position(door_at);
    auto& leaf = engine.create_object("DoorLeaf", &hinge);
    // The leaf is 1 m wide and set half of that from its parent, so turning the parent swings the
    // door about its edge and not its middle.
    leaf.transform().local_position = {0.5f, 0.0f, 0.0f};
    look(leaf, {1.0f, 2.2f, 0.1f}, door_color);
    return hinge;
}

// One look of every store good on the preview, the equipped ones shown as it wakes.
void dress_preview(engine::Engine& engine, engine::SceneObject& body, Controller3DExample1& preview) {
    auto& grip = engine.create_object("PreviewGrip", &body);
    grip.transform().local_position = preview_grip_at;
    grip.transform().set_local_euler_angles(preview_grip_turn);
    // Weapon numbers start at 1 and the list at 0, so weapon 1 is `weapons[0]`. The models must be
    // added in number order for that to hold, and each is switched off as it is added.
    for (int number = 1; number <= static_cast<int>(StoreGoods::weapon_count); ++number) {
        auto& model = attach_weapon_model(engine, grip, number);
        model.set_active(false);
        preview.weapons.emplace_back(&model);
    }
    auto outfits = attach_outfits(engine, body, preview_height, preview_width);
    preview.Character = std::move(outfits.characters);
    preview.Skins = std::move(outfits.clothes);
}

engine::SceneObject& add_preview_character(engine::Engine& engine) {
    auto& body = engine.create_object("PreviewCharacter");
    body.transform().set_position(preview_at);
    body.add_component<engine::ModelRenderer>().model = "models/Inmate";
    auto& anim = body.add_component<engine::Animator>();
    anim.set_controller(menu_preview_animator());
    // The door script and the MainMenu both refer to this one animator, so they drive the same
    // figure.
    body.add_component<EnterExitDoor>().Anim.reset(&anim);
    auto& preview = body.add_component<Controller3DExample1>();
    dress_preview(engine, body, preview);
    auto& agent = body.add_component<engine::NavMeshAgent>();
    agent.speed = 2.0f;
    preview.Agent = &agent;
    auto& target = engine.create_object("PreviewWalkTarget");
    target.transform().set_position(walk_target);
    preview.Target = &target;
    return body;
}

void add_camera(engine::Engine& engine) {
    auto& view = engine.create_object("MenuCamera");
    // The tag is how other code finds the camera; the lessons look theirs up by the same one.
    view.set_tag("MainCamera");
    view.transform().set_position({0.0f, 1.8f, 6.5f});
    // The view direction is worked out from where the camera stands, so the position has to be set
    // first.
    view.transform().look_at({0.0f, 1.0f, 0.0f});
    view.add_component<engine::Camera>();
}

}  // namespace

void build_menu_scene(engine::Engine& engine) {
    engine.create_object(bannerads::object_name).add_component<bannerads>();
    add_room(engine);
    add_camera(engine);
    auto& menu = engine.create_object("MainMenu").add_component<MainMenu>();
    menu.door = &add_door(engine);
    auto& preview = add_preview_character(engine);
    menu.player = &preview;
    menu.playerAnim = preview.get_component<engine::Animator>();
    build_menu_layout(engine, menu, add_background_music(engine));
}

}  // namespace hg::content
