/*
 * Fills an engine with a small showcase of what it can draw and animate: a walled yard of
 * primitive shapes with two figures, looping tweens and a moving camera, then a canvas with one
 * set of widgets. build_desktop_test_scene is the only entry point; it runs the world half and
 * then the interface half, which share nothing but the engine. Both go through small helpers that
 * create an object, place it relative to its parent and hand back a reference for further setup.
 */
#include "content/scenes/GameScenes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VisionCone.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stick.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"

namespace hg::content {

namespace {

using engine::MeshRenderer;
using Shape = MeshRenderer::Shape;

// Returns the mesh rather than the object, so a caller can chain a further setting such as tiles
// or offset, or reach the object through object(). With a parent given, position is relative to
// that parent.
MeshRenderer& shape(engine::Engine& engine, const char* name, Shape kind, glm::vec3 position, glm::vec3 size,
                    glm::vec4 color, engine::SceneObject* parent = nullptr) {
    auto& object = engine.create_object(name, parent);
    object.transform().local_position = position;
    auto& mesh = object.add_component<MeshRenderer>();
    mesh.shape = kind;
    mesh.size = size;
    mesh.color = color;
    return mesh;
}

// A figure standing at its feet: capsule body, sphere head.
engine::SceneObject& figure(engine::Engine& engine, const char* name, glm::vec3 position, glm::vec4 body,
                            glm::vec4 head) {
    auto& root = engine.create_object(name);
    root.transform().local_position = position;
    // The offset is half the 1.5 height, which lifts the capsule so that it stands on the root's
    // origin instead of being sunk halfway into the floor. The head is centred at 1.75, just above
    // the body's top at 1.5.
    shape(engine, "Body", Shape::Capsule, {0.0f, 0.0f, 0.0f}, {0.7f, 1.5f, 0.7f}, body, &root).offset = {0.0f, 0.75f, 0.0f};
    shape(engine, "Head", Shape::Sphere, {0.0f, 1.75f, 0.0f}, glm::vec3{0.45f}, head, &root);
    return root;
}

void build_world(engine::Engine& engine) {
    shape(engine, "Floor", Shape::Plane, {0.0f, 0.0f, 0.0f}, {40.0f, 1.0f, 40.0f}, {0.46f, 0.48f, 0.52f, 1.0f}).tiles = 2.0f;
    const glm::vec4 wall{0.62f, 0.36f, 0.28f, 1.0f};
    // A centre at half the height puts each wall's foot on the floor at y 0. The side walls are 20
    // long around z 2, so they run from -8 to 12 and meet the back wall, leaving the camera's side
    // open.
    shape(engine, "WallBack", Shape::Box, {0.0f, 1.5f, 12.0f}, {24.0f, 3.0f, 0.6f}, wall);
    shape(engine, "WallLeft", Shape::Box, {-12.0f, 1.5f, 2.0f}, {0.6f, 3.0f, 20.0f}, wall);
    shape(engine, "WallRight", Shape::Box, {12.0f, 1.5f, 2.0f}, {0.6f, 3.0f, 20.0f}, wall);
    // Seven bars spaced 0.5 apart run from x -9.0 to -6.0. They all share one name, as the two
    // crates do, so a name does not identify a single object here.
    for (int bar = 0; bar < 7; ++bar)
        shape(engine, "CellBar", Shape::Capsule, {-9.0f + 0.5f * bar, 1.3f, 8.0f}, {0.12f, 2.6f, 0.12f},
              {0.35f, 0.37f, 0.4f, 1.0f});
    shape(engine, "Crate", Shape::Box, {5.0f, 0.5f, 6.0f}, glm::vec3{1.0f}, {0.72f, 0.55f, 0.3f, 1.0f});
    shape(engine, "Crate", Shape::Box, {5.6f, 0.4f, 4.9f}, glm::vec3{0.8f}, {0.66f, 0.5f, 0.27f, 1.0f});

    figure(engine, "Inmate", {0.0f, 0.0f, 0.0f}, {0.95f, 0.5f, 0.12f, 1.0f}, {0.93f, 0.76f, 0.6f, 1.0f});
    auto& guard = figure(engine, "Guard", {-3.5f, 0.0f, 5.0f}, {0.16f, 0.27f, 0.55f, 1.0f}, {0.85f, 0.68f, 0.52f, 1.0f});
    guard.transform().set_euler_angles({0.0f, 150.0f, 0.0f});
    guard.add_component<engine::VisionCone>();
    // Ping-pong tweens run back and forth without end, so the scene keeps moving with no script of
    // its own.
    engine.tweens().rotate_local_y(guard, 210.0f, 3.0f).ping_pong();

    auto& cash = shape(engine, "Cash", Shape::Sphere, {2.5f, 0.45f, 2.0f}, glm::vec3{0.45f}, {1.0f, 0.85f, 0.15f, 1.0f});
    engine.tweens().move_local_y(cash.object(), 0.8f, 0.8f).ping_pong();
    auto& health = shape(engine, "Health", Shape::Box, {-2.5f, 0.4f, 1.5f}, glm::vec3{0.5f}, {0.2f, 0.8f, 0.35f, 1.0f});
    engine.tweens().rotate_local_y(health.object(), 90.0f, 1.0f).ping_pong();

    auto& sign = engine.create_object("Sign");
    sign.transform().local_position = {0.0f, 3.6f, 11.0f};
    auto& title = sign.add_component<engine::Text3D>();
    title.text = "CELL BLOCK A";
    title.font_size = 1.2f;
    title.color = {1.0f, 0.92f, 0.7f, 1.0f};

    // The tween sways the holder while the camera is its child, so the camera's own position and
    // aim are set once and never fought over.
    auto& holder = engine.create_object("cameraholder");
    auto& lens = engine.create_object("Main Camera", &holder);
    lens.set_tag("MainCamera");
    lens.add_component<engine::Camera>();
    lens.transform().local_position = {0.0f, 8.0f, -9.0f};
    // The aim depends on where the camera stands, so this has to follow the position.
    lens.transform().look_at({0.0f, 1.0f, 1.5f});
    engine.tweens().move_local_x(holder, 2.0f, 4.0f).ping_pong();
}

engine::SceneObject& widget_object(engine::Engine& engine, const char* name, engine::SceneObject& parent, glm::vec2 at) {
    auto& object = engine.create_object(name, &parent);
    object.transform().local_position = {at, 0.0f};
    return object;
}

void build_ui(engine::Engine& engine) {
    auto& canvas = engine.create_object("Canvas");
    canvas.add_component<engine::Canvas>();

    auto& bar = widget_object(engine, "HealthBarBack", canvas, {-430.0f, 320.0f});
    auto& back = bar.add_component<engine::Image>();
    back.size = {360.0f, 34.0f};
    back.color = {0.08f, 0.08f, 0.1f, 0.8f};
    // The fill is 8 units smaller than its backing both ways, which leaves a 4 unit border all
    // round. Being a child of the bar, it moves along with it, as the label does.
    auto& fill = widget_object(engine, "healthBar", bar, {0.0f, 0.0f}).add_component<engine::Image>();
    fill.size = {352.0f, 26.0f};
    fill.color = {0.86f, 0.2f, 0.2f, 1.0f};
    fill.fill_amount = 0.7f;
    auto& label = widget_object(engine, "HealthText", bar, {0.0f, -40.0f}).add_component<engine::Text>();
    label.size = {360.0f, 30.0f};
    label.text = "Engine test scene";
    label.font_size = 24.0f;
    label.alignment = engine::Text::Alignment::Left;

    auto& timer = widget_object(engine, "TimerSprite", canvas, {560.0f, 280.0f}).add_component<engine::Image>();
    timer.size = {110.0f, 110.0f};
    timer.color = {0.3f, 0.75f, 1.0f, 0.95f};
    timer.fill = engine::Image::Fill::Radial;
    // The callback outlives this function. The capture stays valid because it refers to the Image
    // component itself, not to a local, so that component must exist for as long as the tween
    // runs.
    engine.tweens().value(timer.object(), 1.0f, 0.0f, 10.0f, [&timer](float left) { timer.fill_amount = left; });

    auto& punch = widget_object(engine, "PunchButton", canvas, {520.0f, -230.0f});
    auto& face = punch.add_component<engine::Image>();
    face.sprite = "button";
    face.size = {150.0f, 150.0f};
    face.color = {0.85f, 0.3f, 0.2f, 0.95f};
    // Button and caption take their size from the face, so resizing the picture keeps all three
    // aligned.
    punch.add_component<engine::Button>().size = face.size;
    auto& caption = widget_object(engine, "PunchText", punch, {0.0f, 0.0f}).add_component<engine::Text>();
    caption.size = face.size;
    caption.text = "PUNCH";
    caption.font_size = 30.0f;

    widget_object(engine, "MovementStick", canvas, {-500.0f, -220.0f}).add_component<engine::Stick>().size = {200.0f, 200.0f};

    auto& volume = widget_object(engine, "Volume", canvas, {0.0f, -320.0f}).add_component<engine::Slider>();
    volume.size = {300.0f, 24.0f};
    volume.set_value_without_notify(0.6f);
}

}  // namespace

void build_desktop_test_scene(engine::Engine& engine) {
    build_world(engine);
    build_ui(engine);
}

}  // namespace hg::content
