/*
 * Bakes the mesh from the level's static colliders and walks the enabled agents over it as one
 * crowd. A step first builds the crowd again if it belongs to another mesh version, then gathers
 * the agents' wishes, updates the crowd, pushes agents out of characters and lets the agents take
 * their new positions. Agents are held as plain pointers, joined when enabled and removed when
 * disabled, so one must leave before it is destroyed.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace hg::engine {

namespace {

// Room for this many walkers at first; a full crowd is built again twice as large.
constexpr int first_capacity = 32;

// Solid, unmoving level geometry: not a trigger, not part of a body, not a walker.
bool is_static_solid(const Collider& collider) {
    if (collider.is_trigger || collider.attached_rigidbody()) return false;
    if (dynamic_cast<const CharacterController*>(&collider)) return false;
    // Looks up through the parents, so a collider on some part of a walker does not count as level
    // geometry either.
    return collider.object().get_component_in_parent<NavMeshAgent>() == nullptr;
}

// Turns a capsule built along local y onto the collider's axis.
glm::mat4 capsule_axis(Axis axis) {
    switch (axis) {
        case Axis::X:
            // A turn of -90 degrees about z takes +y to +x; the +90 about x below takes +y to +z.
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
            // The centre is given in the collider's own axes, so it is applied before the capsule
            // is turned, and add_capsule gets a zero centre. Turning first would swing the offset
            // round as well.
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

// The bottom of the character's capsule, and how wide it is.
glm::vec3 foot_of(const CharacterController& character) {
    return character.transform().transform_point(character.center -
                                                 glm::vec3{0.0f, character.height / 2.0f, 0.0f});
}

float radius_of(const CharacterController& character) {
    const glm::mat4 pose = character.transform().world_matrix();
    // The columns' lengths are the world scale along x and z, and the wider one counts: a radius
    // of 0.5 scaled by 2 and 1 gives 1.
    return character.radius * std::max(glm::length(glm::vec3{pose[0]}), glm::length(glm::vec3{pose[2]}));
}

}  // namespace

Navigation::Navigation(Engine& engine) : engine_(engine) {}

Navigation::~Navigation() = default;

bool Navigation::rebuild() { return mesh_.bake(static_geometry(engine_)); }

void Navigation::step(float dt) {
    // Agents divide by dt when they steer, so a step without time is left out altogether.
    if (dt <= 0.0f) return;
    if (crowd_mesh_version_ != mesh_.version()) rebuild_crowd();
    if (!crowd_) return;
    // Three separate passes: the wishes are in place before the crowd moves anyone, and the agents
    // read their positions after the characters have pushed them aside.
    for (NavMeshAgent* agent : agents_) agent->steer(*crowd_, dt);
    crowd_->update(dt);
    keep_agents_off_characters(dt);
    for (NavMeshAgent* agent : agents_) agent->follow_crowd(*crowd_);
}

void Navigation::join(NavMeshAgent& agent) {
    agents_.push_back(&agent);
    // While the crowd is missing or out of date the agent just waits in the list, and
    // rebuild_crowd adds it.
    if (crowd_ && crowd_mesh_version_ == mesh_.version()) add_to_crowd(agent);
}

void Navigation::leave(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
    if (crowd_ && agent.crowd_slot_) crowd_->remove(*agent.crowd_slot_);
    // The agent's methods check the slot before they touch the crowd, so clearing it takes the
    // agent out of them too.
    agent.crowd_slot_.reset();
}

void Navigation::rebuild_crowd() {
    crowd_.reset();
    // The numbers belong to the crowd just dropped. If the mesh is empty they stay cleared, and
    // agents have no slot to use.
    for (NavMeshAgent* agent : agents_) agent->crowd_slot_.reset();
    // Noted before the early return, so an empty mesh is not tried again at each step.
    crowd_mesh_version_ = mesh_.version();
    const DetourMesh* detour = mesh_.detour();
    if (!detour) return;
    // Twice the present agents, but not below the first size or the last one: 40 agents get room
    // for 80. The spare half also means that adding them below cannot fill the crowd.
    crowd_capacity_ = std::max({first_capacity, crowd_capacity_, 2 * static_cast<int>(agents_.size())});
    crowd_ = std::make_unique<Crowd>(*detour, crowd_capacity_, mesh_.settings.agent_radius,
                                     mesh_.settings.agent_height);
    for (NavMeshAgent* agent : agents_) add_to_crowd(*agent);
}

// A full crowd is built again, larger, at the next step; the agent waits until then.
void Navigation::add_to_crowd(NavMeshAgent& agent) {
    if (crowd_->full()) {
        crowd_capacity_ *= 2;
        // A baked mesh has a version above 0, so the next step sees a difference and rebuilds.
        // Until then join sees it too and leaves newcomers waiting, so a full crowd of 32 doubles
        // once, to 64, however many join meanwhile.
        crowd_mesh_version_ = 0;
        return;
    }
    agent.crowd_slot_ = crowd_->add(agent.foot_position(), mesh_.settings.agent_radius);
    agent.crowd_position_ = crowd_->position(*agent.crowd_slot_);
}

// Characters move themselves and never give way: an agent that walked into one goes round it,
// on the side it was heading for, as far as it walked.
void Navigation::keep_agents_off_characters(float dt) {
    for (const CharacterController* character : engine_.physics().characters()) {
        const glm::vec3 foot = foot_of(*character);
        const float reach = radius_of(*character) + mesh_.settings.agent_radius;
        for (NavMeshAgent* agent : agents_) {
            if (!agent->crowd_slot_) continue;
            // Read afresh for each character, so a push from an earlier one is already counted.
            const glm::vec3 at = crowd_->position(*agent->crowd_slot_);
            const glm::vec2 away{at.x - foot.x, at.z - foot.z};
            const float apart = glm::length(away);
            if (apart >= reach) continue;
            // An agent standing on the character's very centre has no direction away from it, so
            // +x is picked instead of dividing by almost zero.
            const glm::vec2 out = apart > 1e-4f ? away / apart : glm::vec2{1.0f, 0.0f};
            const glm::vec3 velocity = crowd_->velocity(*agent->crowd_slot_);
            // At a right angle to the way out, turned round below if it points against the agent's
            // velocity.
            glm::vec2 round{out.y, -out.x};
            if (glm::dot(round, glm::vec2{velocity.x, velocity.z}) < 0.0f) round = -round;
            // Steps sideways by the distance walked, then scales back to the circle of radius
            // `reach`. With a reach of 1, `out` at (1, 0) and 0.1 m walked along +y, (1, 0.1)
            // becomes about (0.995, 0.0995): clear of the character and still moving on.
            const glm::vec2 to = glm::normalize(out + round * (glm::length(velocity) * dt / reach)) * reach;
            crowd_->slide(*agent->crowd_slot_, {foot.x + to.x, at.y, foot.z + to.y});
        }
    }
}

}  // namespace hg::engine
