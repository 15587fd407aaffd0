#include "engine/navigation/Navigation.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace hg::engine {

namespace {

// Solid, unmoving level geometry: not a trigger, not part of a body, not a walker.
bool is_static_solid(const Collider& collider) {
    if (collider.is_trigger || collider.attached_rigidbody()) return false;
    if (dynamic_cast<const CharacterController*>(&collider)) return false;
    return collider.object().get_component_in_parent<NavMeshAgent>() == nullptr;
}

// Turns a capsule built along local y onto the collider's axis.
glm::mat4 capsule_axis(Axis axis) {
    switch (axis) {
        case Axis::X:
            return glm::rotate(glm::mat4{1.0f}, -glm::half_pi<float>(), glm::vec3{0, 0, 1});
        case Axis::Z:
            return glm::rotate(glm::mat4{1.0f}, glm::half_pi<float>(), glm::vec3{1, 0, 0});
        default:
            return glm::mat4{1.0f};
    }
}

void add_collider(NavGeometry& geometry, const Collider& collider) {
    const glm::mat4 pose = collider.transform().world_matrix();
    const Collider::Shape shape = collider.shape();
    switch (shape.kind) {
        case Collider::Shape::Kind::Box:
            geometry.add_box(pose, collider.center, shape.size);
            break;
        case Collider::Shape::Kind::Sphere:
            geometry.add_sphere(pose, collider.center, shape.size.x);
            break;
        case Collider::Shape::Kind::Capsule:
            geometry.add_capsule(glm::translate(pose, collider.center) * capsule_axis(shape.axis),
                                 glm::vec3{0.0f}, shape.size.x, shape.size.y);
            break;
    }
}

NavGeometry static_geometry(const Engine& engine) {
    NavGeometry geometry;
    for (const Collider* collider : engine.find_objects_of_type<Collider>())
        if (collider->is_active_and_enabled() && is_static_solid(*collider))
            add_collider(geometry, *collider);
    return geometry;
}

}  // namespace

bool Navigation::rebuild() { return mesh_.bake(static_geometry(engine_)); }

}  // namespace hg::engine
