/*
 * Mirrors scene objects into Bullet and carries the results back. Each object with a collider or
 * body has one Entry, whose proxies wrap the Bullet objects: changed shapes or layers rebuild
 * them, a changed pose only moves them. A step applies settings and pushes, simulates, writes
 * dynamic poses to the transforms, then queues reports, which flush hands to the components later.
 * Steps and queries look again only at objects built since the last sync, so sync_transforms has
 * to run before them for other moves to count.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPairs.h"
#include "engine/physics/Rigidbody.h"

namespace hg::engine {

namespace {

// Manifold points this close count as touching; Bullet keeps points that are a little apart.
constexpr float touch_distance = 0.005f;
constexpr float default_friction = 0.6f;
constexpr float box_margin = 0.04f;
// Floor for half extents and radii, so a collider of size zero still gives Bullet a shape.
constexpr float smallest_extent = 0.001f;
// Bullet takes mass 0 to mean immovable, so a dynamic body is never given less than this.
constexpr float smallest_mass = 1e-4f;
// A dynamic body slower than these for two seconds sleeps until something wakes it: a resting
// cell door costs nothing then. Far below Bullet's own, so that nothing merely slow is stopped.
constexpr float resting_speed = 0.05f;
constexpr float resting_spin = 0.05f;
constexpr float moving_bounds_slack = 0.3f;

btVector3 to_bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 to_glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The two libraries order a quaternion differently: Bullet's constructor takes w last, glm's takes
// it first.
btQuaternion to_bt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat to_glm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// The lengths of the matrix columns are the scales along the object's own axes. Both paths give
// magnitudes, so a mirrored object has the same scale here as its unmirrored twin.
glm::vec3 world_scale(const SceneObject& object) {
    const Transform& transform = object.transform();
    // Most colliders sit on objects of their own in the scene's root: no matrices needed.
    if (!object.parent()) return glm::abs(transform.local_scale);
    glm::mat4 m = transform.world_matrix();
    return {glm::length(glm::vec3{m[0]}), glm::length(glm::vec3{m[1]}), glm::length(glm::vec3{m[2]})};
}

btTransform object_pose(const SceneObject& object) {
    return btTransform{to_bt(object.transform().rotation()), to_bt(object.transform().position())};
}

btTransform offset(const glm::vec3& local) { return btTransform{btQuaternion::getIdentity(), to_bt(local)}; }

float max_component(const glm::vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

std::unique_ptr<btCollisionShape> make_box(const glm::vec3& size) {
    glm::vec3 half = glm::max(glm::abs(size) * 0.5f, glm::vec3{smallest_extent});
    auto box = std::make_unique<btBoxShape>(to_bt(half));
    // Bullet rounds a box by its margin inside the given extents; a thin box needs a thin margin.
    box->setMargin(std::min(box_margin, std::min({half.x, half.y, half.z}) * 0.5f));
    return box;
}

// Bullet measures a capsule between the centers of its caps, while height here runs end to end.
// Radius 0.5 and height 2 give a cylinder of 1. Height 0.6 with the same radius would give -0.4,
// so it becomes 0 and the capsule is a sphere.
std::unique_ptr<btCollisionShape> make_capsule(float radius, float height, Axis axis) {
    float cylinder = std::max(0.0f, height - 2.0f * radius);
    switch (axis) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

std::unique_ptr<btCollisionShape> make_shape(const Collider::Shape& shape, const glm::vec3& scale) {
    switch (shape.kind) {
        case Collider::Shape::Kind::Sphere:
            // A sphere stays round under uneven scale: the largest axis decides its radius.
            return std::make_unique<btSphereShape>(
                std::max(smallest_extent, std::abs(shape.size.x) * max_component(scale)));
        case Collider::Shape::Kind::Capsule: {
            // Axis X, Y and Z are 0, 1 and 2 and index the scale. The length scales along the
            // axis, the radius by the larger of the other two: scale (1, 3, 2) turns radius 0.5
            // and height 2 along Y into radius 1 and height 6.
            int along = static_cast<int>(shape.axis);
            float across = 0.0f;
            for (int i = 0; i < 3; ++i)
                if (i != along) across = std::max(across, std::abs(scale[i]));
            float radius = std::max(smallest_extent, std::abs(shape.size.x) * across);
            return make_capsule(radius, std::abs(shape.size.y * scale[along]), shape.axis);
        }
        default:
            return make_box(shape.size * scale);
    }
}

// Only weighs colliders against each other for the automatic center of mass; no shape is built
// from it. A capsule counts as a cylinder and a sphere: radius 0.5 and height 2 at scale 1 give
// about 0.785 + 0.524 = 1.309.
float volume(const Collider::Shape& shape, const glm::vec3& scale) {
    constexpr float pi = 3.14159265f;
    switch (shape.kind) {
        case Collider::Shape::Kind::Sphere:
            return 4.0f / 3.0f * pi * std::pow(shape.size.x * max_component(scale), 3.0f);
        case Collider::Shape::Kind::Capsule: {
            float r = shape.size.x * max_component(scale);
            float cylinder = std::max(0.0f, shape.size.y * max_component(scale) - 2.0f * r);
            return pi * r * r * cylinder + 4.0f / 3.0f * pi * r * r * r;
        }
        default: {
            glm::vec3 s = glm::abs(shape.size * scale);
            return s.x * s.y * s.z;
        }
    }
}

// Scales read back from a turning object's matrix wobble in their last bits.
bool scale_changed(const glm::vec3& now, const glm::vec3& built) {
    // The tolerance grows with the scale: built at (1, 1, 1), whose length is about 1.73, a proxy
    // is kept until the scale differs by more than about 0.00017.
    return glm::length(now - built) > 1e-4f * glm::length(built);
}

}  // namespace

SceneObject& RaycastHit::object() const { return collider->object(); }

namespace {

struct Entry;

// A body's proxy is Dynamic or Kinematic by its is_kinematic. Of the colliders outside a body, a
// controller is Character, one whose object has a body is Kinematic, and the others are Static.
enum class ProxyKind { Static, Kinematic, Dynamic, Character };

// One Bullet collision object: a body with all solid colliders of its object, or one collider.
struct Proxy {
    // The entry owns this proxy and itself lives on the heap, so the pointer stays good while the
    // list of entries grows.
    Entry* entry = nullptr;
    ProxyKind kind = ProxyKind::Static;
    bool trigger = false;
    std::vector<Collider*> colliders;  // child i of the compound shape
    // This and the next three lists hold what the colliders said as the proxy was built, index for
    // index with `colliders`. needs_rebuild compares them with the present values.
    std::vector<Collider::Shape> shapes_built;
    std::vector<glm::vec3> centers_built;
    std::vector<bool> triggers_built;
    std::vector<std::pair<LayerMask, LayerMask>> layers_built;
    // Bullet's filter group and mask: every layer of the colliders held, every layer they meet.
    LayerMask layers = 0;
    LayerMask meets = 0;
    glm::vec3 scale_built{1.0f};
    glm::vec3 center_of_mass{0.0f};  // in the object's unscaled frame
    float mass_built = 0.0f;
    // Owns the child shapes of a compound, which holds plain pointers to them; empty when a lone
    // shape moved into `shape`. Members are destroyed in reverse order, so the Bullet object goes
    // first, then the compound, then its children, and none is left with a freed shape.
    std::vector<std::unique_ptr<btCollisionShape>> children;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    // The same object as `object` under its own type, and not owned here. Null when the proxy is a
    // plain collision object, which is how body_proxy tells them apart.
    btRigidBody* body = nullptr;
    // A trigger that meets no collider of the default layer lives apart from the main world:
    // the many rays, sweeps and moves of the main world never pass through it. It looks for what
    // it meets among the stand-ins of the layers it meets, so a guard's senses, which meet the
    // inmate alone, never even look at the crowd of guards round them.
    bool apart = false;
    // One for each layer other than the default that the proxy's colliders are on.
    std::vector<std::pair<int, std::unique_ptr<btCollisionObject>>> stand_ins;
    // The linear velocity the proxy had as the step's contacts were found.
    glm::vec3 step_velocity{0.0f};

    bool moving() const { return kind != ProxyKind::Static; }
    // Turns Bullet's child index into a collider. A shape that is no compound may come with an
    // index such as -1, which falls back to the first collider; a body without colliders gives
    // null.
    Collider* child(int index) const {
        if (colliders.empty()) return nullptr;
        return index >= 0 && static_cast<std::size_t>(index) < colliders.size() ? colliders[index]
                                                                                : colliders.front();
    }
    bool holds(const Collider* collider) const {
        return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
    }
};

// The local pose of an object and of each of its parents, as the last sync saw them.
struct PoseChain {
    struct Link {
        const SceneObject* object;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;

        bool operator==(const Link&) const = default;
    };
    std::vector<Link> links;

    static Link link_of(const SceneObject& object) {
        const Transform& t = object.transform();
        return {&object, t.local_position, t.local_rotation, t.local_scale};
    }

    // Whether the object or any parent moved, turned, scaled or changed parent since the last call.
    bool changed(const SceneObject& object) {
        // Compares and records in one walk from the object up to its root. With no links stored
        // the answer is true, so clearing them makes the next sync look at the entry again.
        bool same = true;
        std::size_t i = 0;
        for (const SceneObject* node = &object; node; node = node->parent(), ++i) {
            const Link now = link_of(*node);
            if (i < links.size() && links[i] == now) continue;
            // The walk goes on after a difference: links left unrecorded would count as a change
            // once more at the next call.
            same = false;
            if (i < links.size())
                links[i] = now;
            else
                links.push_back(now);
        }
        // The chain became shorter, as when a parent was taken away: three links stored and two
        // nodes walked leave i at 2, and the old tail has to go.
        if (i != links.size()) {
            links.resize(i);
            same = false;
        }
        return !same;
    }
};

// Everything physical on one scene object.
struct Entry {
    SceneObject* object = nullptr;
    // Null while no Rigidbody of the object is in the world. Neither it nor the colliders are
    // owned here.
    Rigidbody* body = nullptr;
    std::vector<Collider*> colliders;
    // The body's proxy comes first when there is one, then one for each collider that is not part
    // of the body.
    std::vector<std::unique_ptr<Proxy>> proxies;
    bool kinematic_built = false;
    std::optional<glm::vec3> center_of_mass_built;
    // The pose a dynamic body last wrote, to notice when game code moves the object itself.
    glm::vec3 written_position{0.0f};
    glm::quat written_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // False from a rebuild until the next write_back. Meanwhile the object's transform decides
    // where the body stands.
    bool has_written = false;
    PoseChain synced;

    Proxy* body_proxy() const {
        for (const auto& proxy : proxies)
            if (proxy->body) return proxy.get();
        return nullptr;
    }
};

Proxy* proxy_of(const btCollisionObject* object) {
    return object ? static_cast<Proxy*>(object->getUserPointer()) : nullptr;
}

// A copy of Bullet's point, which the manifold may overwrite later, and whether the pair's lower
// collider was Bullet's first body, which seen_from needs to turn the normal.
struct SeenPoint {
    btManifoldPoint point;
    bool a_is_body0;
};

// A contact that began in this step, gathering its points until queue_contact makes a report of
// it.
struct SeenPair {
    PairKey key;
    Collider* a = nullptr;  // the lower id
    Collider* b = nullptr;
    Proxy* proxy_a = nullptr;
    Proxy* proxy_b = nullptr;
    std::vector<SeenPoint> points;
};

// The generations tell in which stay in the world each collider was when the report was queued.
// Exits caused by a removal or an ignore carry 0, because exits are delivered without that check.
// Only a Contact fills the two Collisions.
struct Report {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, Contact };
    Kind kind;
    Collider* a;
    Collider* b;
    std::uint64_t generation_a;
    std::uint64_t generation_b;
    Collision seen_by_a;
    Collision seen_by_b;
};

constexpr int layer_count = std::numeric_limits<LayerMask>::digits;

// A world that is only searched, never stepped: its bounds are never paired with each other.
struct SearchedWorld {
    btDbvtBroadphase broadphase;
    btCollisionWorld world;

    SearchedWorld(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration)
        : world{&dispatcher, &broadphase, &configuration} {
        // Bullet would otherwise look for overlapping pairs at each insertion and move. Deferred,
        // that work waits for a pair pass, which nothing here runs.
        broadphase.m_deferedcollide = true;
        world.setForceUpdateAllAabbs(false);
    }
};

}  // namespace

// The order of the members matters: the worlds hold pointers to the configuration, dispatchers,
// broadphases and solver, so these are declared first and destroyed last. It is also the filter
// that the main broadphase asks about each new pair.
struct PhysicsWorld::Impl : btOverlapFilterCallback {
    PhysicsWorld& owner;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // The triggers kept apart, there for rays, and for each layer but the default the stand-ins
    // of the colliders on it.
    btCollisionDispatcher apart_dispatcher{&configuration};
    // Searches go through a dispatcher of their own, so that the manifolds they need stay out of
    // the one collect_points reads.
    SearchedWorld apart{apart_dispatcher, configuration};
    btCollisionWorld& apart_world = apart.world;
    std::array<std::unique_ptr<SearchedWorld>, layer_count> layer_worlds;
    std::vector<Proxy*> apart_triggers;
    // The layers some trigger kept apart has met: only these get stand-ins.
    LayerMask searched_layers = 0;

    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<CharacterController*> characters;
    // Plain pointers into `entries`; entry_for and drop_if_empty change both together.
    std::unordered_map<const SceneObject*, Entry*> by_object;
    // Filed by collider id and independent of a stay in the world, so a disabled collider finds
    // its ignored pairs again when it comes back.
    std::set<PairKey> ignored;
    ColliderPairs triggers;
    // Solid contacts under way. They are remembered so that a contact is reported in its first
    // step and not again while it lasts.
    ColliderPairs touching;
    std::deque<Report> reports;
    bool dispatching = false;
    // Starts at 1, so the 0 of a collider that was never added matches no stay.
    std::uint64_t next_generation = 1;
    // Raised before a step's contacts are read, so the first step is 1 and never equals the
    // last_step 0 of a pair just made.
    std::uint64_t steps = 0;
    // Objects whose colliders were built or rebuilt since the last sync: their builders set the
    // fields after adding them, so queries look at these again.
    std::vector<SceneObject*> built_since_sync;
    // Kept from step to step to spare their allocations.
    std::vector<ColliderPairs::Pair*> seen_inside;
    std::vector<SeenPair> new_contacts;

    explicit Impl(PhysicsWorld& world_owner) : owner(world_owner) {
        world.setGravity(btVector3{0.0f, -9.81f, 0.0f});
        // Bullet then refreshes only the bounds of objects that are awake; follow_transform sees
        // to the rest.
        world.setForceUpdateAllAabbs(false);
        // Has to be in place before the first object is added, since pairs are filtered as they
        // are found.
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
        // Bullet's slack around moving bounds (one setting for the library): guards shuffling in a
        // crowd stay inside theirs for a few steps instead of being sorted in again at every one.
        gDbvtMargin = moving_bounds_slack;
    }

    // Takes the Bullet objects out of their worlds while those still exist; the members are
    // destroyed only after this body.
    ~Impl() override {
        for (auto& entry : entries) drop_proxies(*entry);
    }

    // Bullet asks when two bounds begin to overlap and keeps the answer while they do. A change of
    // layers, ignored pairs or kind therefore needs new proxies, which rebuild makes.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        if (!layers_meet(*first, *second)) return false;
        const Proxy* a = proxy_of(static_cast<const btCollisionObject*>(first->m_clientObject));
        const Proxy* b = proxy_of(static_cast<const btCollisionObject*>(second->m_clientObject));
        return a && b && may_meet(*a, *b);
    }

    bool may_meet(const Proxy& a, const Proxy& b) const {
        // Either one may be the whole that the other is part of, so the question is asked both
        // ways round.
        if (part_of(a, b) || part_of(b, a) || all_ignored(a, b)) return false;
        // Two static things never meet, and a kinematic shape against a static one has nothing
        // to solve or report.
        if (a.trigger || b.trigger) return a.moving() || b.moving();
        // Solids without a dynamic side, such as a character and a wall or two kinematic bodies,
        // get no contacts from Bullet and no collision report.
        return a.kind == ProxyKind::Dynamic || b.kind == ProxyKind::Dynamic;
    }

    static bool layers_meet(const btBroadphaseProxy& first, const btBroadphaseProxy& second) {
        // Each side has to accept the other. This is Bullet's own rule, repeated because a filter
        // callback takes its place. The bits are sums over the colliders held, so counts later
        // asks the two colliders themselves.
        return (first.m_collisionFilterGroup & second.m_collisionFilterMask) &&
               (second.m_collisionFilterGroup & first.m_collisionFilterMask);
    }

    // A moving thing never touches its own parts: a body and the colliders of its children, a
    // character and the weapon it holds. A crate placed under a static floor still lands on it.
    static bool part_of(const Proxy& part, const Proxy& whole) {
        return (whole.moving() || part.entry == whole.entry) &&
               part.entry->object->is_within(*whole.entry->object);
    }

    bool is_ignored(const Collider& a, const Collider& b) const { return ignored.contains(key_of(a, b)); }

    // A single pair that is not ignored keeps the two proxies meeting; counts then leaves out the
    // reports of the ignored ones. With nothing ignored at all, the double loop is spared.
    bool all_ignored(const Proxy& a, const Proxy& b) const {
        if (ignored.empty()) return false;
        for (const Collider* first : a.colliders)
            for (const Collider* second : b.colliders)
                if (!is_ignored(*first, *second)) return false;
        return true;
    }

    Entry* entry_of(const SceneObject& object) const {
        auto found = by_object.find(&object);
        return found == by_object.end() ? nullptr : found->second;
    }

    Entry& entry_for(SceneObject& object) {
        if (Entry* found = entry_of(object)) return *found;
        auto entry = std::make_unique<Entry>();
        entry->object = &object;
        Entry& made = *entry;
        entries.push_back(std::move(entry));
        by_object[&object] = &made;
        return made;
    }

    // Frees the entry once it has neither body nor colliders, so the caller must not touch it
    // afterwards.
    void drop_if_empty(Entry& entry) {
        if (entry.body || !entry.colliders.empty()) return;
        drop_proxies(entry);
        by_object.erase(entry.object);
        std::erase_if(entries, [&](const auto& held) { return held.get() == &entry; });
    }

    void drop_proxies(Entry& entry) {
        for (auto& proxy : entry.proxies) {
            for (auto& [layer, stand_in] : proxy->stand_ins)
                layer_worlds[layer]->world.removeCollisionObject(stand_in.get());
            if (proxy->apart) {
                apart_world.removeCollisionObject(proxy->object.get());
                std::erase(apart_triggers, proxy.get());
            } else if (proxy->body) {
                // Comes before the removal, which takes away the broadphase handle that the search
                // for sleepers starts from.
                wake_bodies_touching(*proxy);
                world.removeRigidBody(proxy->body);
            } else {
                wake_bodies_touching(*proxy);
                world.removeCollisionObject(proxy->object.get());
            }
        }
        entry.proxies.clear();
    }

    // Bullet wakes a sleeping body that a body or a moving collider touches; a solid it rests on
    // that goes or is moved by code wakes it here. The broadphase, not the manifolds, says who
    // is near: a manifold may still name a body removed since the last step.
    struct WakeSleepers : btBroadphaseAabbCallback {
        const btCollisionObject* support;
        explicit WakeSleepers(const btCollisionObject* solid) : support(solid) {}
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // Static shapes are marked as sleeping too and may turn up here, but activate leaves
            // static and kinematic objects as they are unless it is forced.
            if (object != support && object->getActivationState() == ISLAND_SLEEPING) object->activate();
            return true;
        }
    };

    void wake_bodies_touching(const Proxy& support) {
        const btBroadphaseProxy* handle = support.object->getBroadphaseHandle();
        // Nothing rests on a trigger, and an object without a handle is in no broadphase to be
        // searched.
        if (support.trigger || !handle) return;
        // The bounds are widened a little, so that a body resting just above the surface is found
        // as well.
        const btVector3 reach{touch_distance, touch_distance, touch_distance};
        WakeSleepers wake{support.object.get()};
        world.getBroadphase()->aabbTest(handle->m_aabbMin - reach, handle->m_aabbMax + reach, wake);
    }

    // The mean of the collider centers, weighted by volume: volume 1 at x = 0 and volume 3 at x =
    // 4 put it at x = 3. The centers stay unscaled. With no colliders or no volume it is the
    // object's origin.
    static glm::vec3 automatic_center_of_mass(const std::vector<Collider*>& solids, const glm::vec3& scale) {
        glm::vec3 sum{0.0f};
        float total = 0.0f;
        for (const Collider* collider : solids) {
            float v = volume(collider->shape(), scale);
            sum += collider->center * v;
            total += v;
        }
        return total > 0.0f ? sum / total : glm::vec3{0.0f};
    }

    // A body without colliders has an empty shape, for which Bullet computes no inertia. It gets
    // that of a solid cube with edge 1, a sixth of the mass about each axis.
    static btVector3 inertia_of(const Proxy& proxy, float mass) {
        btVector3 inertia{mass / 6.0f, mass / 6.0f, mass / 6.0f};
        if (!proxy.colliders.empty()) proxy.shape->calculateLocalInertia(mass, inertia);
        return inertia;
    }

    // Bullet places a body by its center of mass, not by the object's origin. The offset is stored
    // unscaled and takes the scale here; write_back undoes the same step. For a proxy that is no
    // body it is zero.
    static btTransform pose_on(const btTransform& object_at, const Proxy& proxy) {
        return object_at * offset(proxy.center_of_mass * proxy.scale_built);
    }

    static btTransform proxy_pose(const Proxy& proxy) {
        return pose_on(object_pose(*proxy.entry->object), proxy);
    }

    // A lone collider at the body's origin is used as it is: Bullet sweeps fast bodies only
    // when their shape is convex, which a compound never is.
    static std::unique_ptr<btCollisionShape> combine(std::vector<std::unique_ptr<btCollisionShape>>& children,
                                                     const std::vector<glm::vec3>& offsets) {
        // A body with no solid colliders is still simulated, and Bullet needs some shape for it.
        if (children.empty()) return std::make_unique<btEmptyShape>();
        if (children.size() == 1 && offsets.front() == glm::vec3{0.0f}) {
            auto alone = std::move(children.front());
            children.clear();
            return alone;
        }
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(children.size()));
        for (std::size_t i = 0; i < children.size(); ++i)
            compound->addChildShape(offset(offsets[i]), children[i].get());
        return compound;
    }

    // Builds the shape first, then the pose, which needs the center of mass and scale, and adds
    // the object to its world last. A body may come with no colliders, but a proxy that is no body
    // needs one, because its first collider decides whether it is a trigger.
    std::unique_ptr<Proxy> make_proxy(Entry& entry, ProxyKind kind, std::vector<Collider*> colliders,
                                      bool as_body) {
        auto proxy = std::make_unique<Proxy>();
        proxy->entry = &entry;
        proxy->kind = kind;
        proxy->colliders = std::move(colliders);
        // A body holds solid colliders only; every trigger has a proxy of its own.
        proxy->trigger = !as_body && proxy->colliders.front()->is_trigger;
        proxy->scale_built = world_scale(*entry.object);
        // A center of mass set on the body wins over the one worked out from the colliders.
        if (as_body)
            proxy->center_of_mass = entry.body->center_of_mass.value_or(
                automatic_center_of_mass(proxy->colliders, proxy->scale_built));
        std::vector<glm::vec3> offsets;
        for (Collider* collider : proxy->colliders) {
            Collider::Shape shape = collider->shape();
            proxy->shapes_built.push_back(shape);
            proxy->centers_built.push_back(collider->center);
            proxy->triggers_built.push_back(collider->is_trigger);
            proxy->layers_built.emplace_back(collider->layer, collider->mask);
            proxy->layers |= collider->layer;
            proxy->meets |= collider->mask;
            proxy->children.push_back(make_shape(shape, proxy->scale_built));
            // Children are placed relative to the center of mass, which is the body's origin for
            // Bullet: center (0, 1, 0), center of mass (0, 0.5, 0) and scale 2 give the offset (0,
            // 1, 0).
            offsets.push_back((collider->center - proxy->center_of_mass) * proxy->scale_built);
        }
        proxy->shape = combine(proxy->children, offsets);
        // Needs the mask gathered in the loop above, and add_collision_object picks the world by
        // it.
        proxy->apart = kept_apart(*proxy);
        btTransform pose = proxy_pose(*proxy);
        if (as_body)
            add_body(*proxy, pose);
        else
            add_collision_object(*proxy, pose);
        return proxy;
    }

    // The broadphase pairs a new object as it is added, and asks who it is.
    static void prepare(Proxy& proxy, std::unique_ptr<btCollisionObject> object) {
        // Without the pointer in place by then, needBroadphaseCollision would refuse the new
        // object's pairs.
        object->setUserPointer(&proxy);
        object->setFriction(default_friction);
        proxy.object = std::move(object);
    }

    void add_body(Proxy& proxy, const btTransform& pose) {
        bool dynamic = proxy.kind == ProxyKind::Dynamic;
        proxy.mass_built = dynamic ? std::max(smallest_mass, proxy.entry->body->mass) : 0.0f;
        btVector3 inertia = dynamic ? inertia_of(proxy, proxy.mass_built) : btVector3{0, 0, 0};
        // The null is the motion state: poses are written to the body and read from it directly,
        // in follow_transform and write_back.
        btRigidBody::btRigidBodyConstructionInfo info{proxy.mass_built, nullptr, proxy.shape.get(), inertia};
        info.m_startWorldTransform = pose;
        auto body = std::make_unique<btRigidBody>(info);
        proxy.body = body.get();
        // With mass 0 alone the body would be static. The flag makes Bullet work out its velocity
        // from how far it was moved since the last step, and write_back reads that velocity.
        if (!dynamic)
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (dynamic && !proxy.colliders.empty()) sweep_fast_motion(*body);
        // Bullet skips a sleeping kinematic body when it works out such velocities, so only
        // dynamic ones may fall asleep.
        if (dynamic)
            body->setSleepingThresholds(resting_speed, resting_spin);
        else
            body->setActivationState(DISABLE_DEACTIVATION);
        prepare(proxy, std::move(body));
        world.addRigidBody(proxy.body, filter_group(proxy), filter_mask(proxy));
        add_stand_in(proxy, pose);
    }

    // A small fast body (a bullet) would cross a thin wall between two steps; past half its
    // size per step Bullet sweeps it instead.
    static void sweep_fast_motion(btRigidBody& body) {
        // A ball of radius 0.1 has bounds 0.2 wide, so it is swept once it moves more than 0.1 in
        // a step, using a sphere of radius 0.09 that fits inside it.
        btVector3 low;
        btVector3 high;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        btVector3 half = (high - low) * 0.5f;
        float smallest = std::min({half.x(), half.y(), half.z()});
        body.setCcdMotionThreshold(smallest);
        body.setCcdSweptSphereRadius(smallest * 0.9f);
    }

    void add_collision_object(Proxy& proxy, const btTransform& pose) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(proxy.shape.get());
        object->setWorldTransform(pose);
        int flags =
            proxy.moving() ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        // A trigger's overlaps are still found and listed, but the solver does not push anything
        // apart for them.
        if (proxy.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        // Static shapes sleep so the world leaves their bounds alone until they move.
        object->setActivationState(proxy.moving() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        prepare(proxy, std::move(object));
        if (proxy.apart) {
            apart_world.addCollisionObject(proxy.object.get(), filter_group(proxy), filter_mask(proxy));
            apart_triggers.push_back(&proxy);
            search_layers_of(proxy);
        } else {
            world.addCollisionObject(proxy.object.get(), filter_group(proxy), filter_mask(proxy));
        }
        add_stand_in(proxy, pose);
    }

    static bool kept_apart(const Proxy& proxy) { return proxy.trigger && !(proxy.meets & default_layer); }

    SearchedWorld& layer_world(int layer) {
        if (!layer_worlds[layer])
            layer_worlds[layer] = std::make_unique<SearchedWorld>(apart_dispatcher, configuration);
        return *layer_worlds[layer];
    }

    // Whatever is on a layer that a trigger kept apart meets stands in that layer's world; no
    // world is kept of a layer nothing searches (a guard's senses, which no trigger looks for).
    void add_stand_in(Proxy& proxy, const btTransform& pose) { add_stand_ins(proxy, pose, searched_layers); }

    void add_stand_ins(Proxy& proxy, const btTransform& pose, LayerMask layers) {
        for (int layer = 0; layer < layer_count; ++layer) {
            const LayerMask bit = LayerMask{1} << layer;
            if (bit == default_layer || !(proxy.layers & layers & bit)) continue;
            auto stand_in = std::make_unique<btCollisionObject>();
            // Shape and proxy are shared with the original, but the Bullet object is another one;
            // RayCallback tells the two apart by that.
            stand_in->setCollisionShape(proxy.shape.get());
            stand_in->setWorldTransform(pose);
            stand_in->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            stand_in->setUserPointer(&proxy);
            layer_world(layer).world.addCollisionObject(stand_in.get(), filter_group(proxy),
                                                        filter_mask(proxy));
            proxy.stand_ins.emplace_back(layer, std::move(stand_in));
        }
    }

    // A trigger that meets layers nothing searched before gives their colliders stand-ins now.
    void search_layers_of(const Proxy& trigger) {
        const LayerMask fresh = trigger.meets & ~searched_layers & ~default_layer;
        if (!fresh) return;
        searched_layers |= fresh;
        for (auto& entry : entries)
            for (auto& proxy : entry->proxies)
                add_stand_ins(*proxy, proxy->object->getWorldTransform(), fresh);
    }

    // Has to follow each change of the original's pose, from game code or from the simulation.
    // Otherwise triggers kept apart would search the old place.
    void follow_stand_in(Proxy& proxy) {
        const btTransform& pose = proxy.object->getWorldTransform();
        for (auto& [layer, stand_in] : proxy.stand_ins) {
            if (stand_in->getWorldTransform() == pose) continue;
            stand_in->setWorldTransform(pose);
            layer_worlds[layer]->world.updateSingleAabb(stand_in.get());
        }
    }

    // The cast keeps the bits: a collider on the top layer makes the number negative, which does
    // not matter to the bitwise tests.
    static int filter_group(const Proxy& proxy) { return static_cast<int>(proxy.layers); }
    static int filter_mask(const Proxy& proxy) { return static_cast<int>(proxy.meets); }

    // Throws away the entry's proxies and makes them anew from the present settings. A body that
    // was and stays dynamic keeps its velocities; other Bullet state, such as sleep and cached
    // contacts, starts afresh.
    void rebuild(Entry& entry) {
        built_since_sync.push_back(entry.object);
        // New proxies stand where the object stands now, which the next sync looks at again.
        entry.synced.links.clear();
        // Freed by drop_proxies below. Its motion is read before that, and afterwards the pointer
        // is only tested for null.
        Proxy* old_body = entry.body_proxy();
        std::optional<std::pair<btVector3, btVector3>> motion;
        if (old_body && old_body->kind == ProxyKind::Dynamic)
            motion = std::pair{old_body->body->getLinearVelocity(), old_body->body->getAngularVelocity()};
        drop_proxies(entry);
        std::vector<Collider*> solids;
        std::vector<Collider*> alone;
        for (Collider* collider : entry.colliders) {
            // Triggers push nothing and a character moves by its own calls, so neither becomes
            // part of the body's shape.
            bool in_body =
                entry.body && !collider->is_trigger && !dynamic_cast<CharacterController*>(collider);
            (in_body ? solids : alone).push_back(collider);
        }
        if (entry.body) {
            entry.kinematic_built = entry.body->is_kinematic;
            entry.center_of_mass_built = entry.body->center_of_mass;
            ProxyKind kind = entry.body->is_kinematic ? ProxyKind::Kinematic : ProxyKind::Dynamic;
            entry.proxies.push_back(make_proxy(entry, kind, std::move(solids), true));
            btRigidBody* body = entry.proxies.back()->body;
            // Three cases: a body that stays dynamic goes on with its motion, one newly in the
            // world takes the velocities kept in the Rigidbody, and one that was kinematic until
            // now starts at rest.
            if (motion && kind == ProxyKind::Dynamic) {
                body->setLinearVelocity(motion->first);
                body->setAngularVelocity(motion->second);
            } else if (kind == ProxyKind::Dynamic && !old_body) {
                body->setLinearVelocity(to_bt(entry.body->velocity_));
                body->setAngularVelocity(to_bt(entry.body->angular_velocity_));
            }
        }
        for (Collider* collider : alone) {
            ProxyKind kind = ProxyKind::Static;
            // Asked before the body, so a controller is Character even when its object has a
            // Rigidbody.
            if (dynamic_cast<CharacterController*>(collider))
                kind = ProxyKind::Character;
            else if (entry.body)
                kind = ProxyKind::Kinematic;
            entry.proxies.push_back(make_proxy(entry, kind, {collider}, false));
        }
        // The new body stands at the object's pose, so the pose written by its predecessor must
        // not keep the next sync from placing it.
        entry.has_written = false;
    }

    // `moved` must be what PoseChain::changed just returned: the scale is read again only for an
    // object that moved.
    bool needs_rebuild(const Entry& entry, bool moved) const {
        if (entry.body && (entry.body->is_kinematic != entry.kinematic_built ||
                           entry.body->center_of_mass != entry.center_of_mass_built))
            return true;
        // The world matrix walks up the object's parents: read it once for all its proxies.
        std::optional<glm::vec3> scale;
        for (const auto& proxy : entry.proxies) {
            // A body without colliders has no shape for the scale to change.
            if (proxy->colliders.empty()) continue;
            if (moved && !scale) scale = world_scale(*entry.object);
            if (scale && scale_changed(*scale, proxy->scale_built)) return true;
            for (std::size_t i = 0; i < proxy->colliders.size(); ++i) {
                const Collider& collider = *proxy->colliders[i];
                if (collider.shape() != proxy->shapes_built[i] ||
                    collider.center != proxy->centers_built[i] ||
                    collider.is_trigger != proxy->triggers_built[i] ||
                    std::pair{collider.layer, collider.mask} != proxy->layers_built[i])
                    return true;
            }
        }
        return false;
    }

    void follow_transform(Entry& entry, Proxy& proxy) {
        follow_transform(entry, proxy, object_pose(*entry.object));
    }

    void follow_transform(Entry& entry, Proxy& proxy, const btTransform& object_at) {
        btTransform target = pose_on(object_at, proxy);
        if (proxy.kind == ProxyKind::Dynamic) {
            const Transform& transform = entry.object->transform();
            // The exact comparison is intended: write_back kept the values as the transform gave
            // them back, so a difference means that something else has set the pose since.
            if (entry.has_written && transform.position() == entry.written_position &&
                transform.rotation() == entry.written_rotation)
                return;
            // Bullet's bounds for a dynamic body cover its interpolation pose as well. Left
            // behind, they would stretch from the old place to the new one.
            proxy.body->setInterpolationWorldTransform(target);
            proxy.body->activate();
        } else if (proxy.object->getWorldTransform() == target) {
            return;
        } else if (proxy.kind == ProxyKind::Static) {
            // The broadphase still holds the old bounds at this point, and those are what the
            // sleepers rested on.
            wake_bodies_touching(proxy);
        }
        // Bounds are refreshed by hand, since the main world passes over sleeping static shapes
        // and the apart world is never stepped.
        proxy.object->setWorldTransform(target);
        (proxy.apart ? apart_world : world).updateSingleAabb(proxy.object.get());
        follow_stand_in(proxy);
    }

    // Colliders follow their objects once per physics step, never per query: a busy frame casts
    // many rays.
    void sync() {
        for (auto& entry : entries) sync(*entry);
        // A rebuild inside the loop files its object here, but the same pass has already placed
        // the new proxies.
        built_since_sync.clear();
    }

    // Most colliders stand still: those whose object and parents kept their places are left be.
    void sync(Entry& entry) {
        // Runs first, because needs_rebuild uses the answer and a rebuild clears the stored links
        // again.
        const bool moved = entry.synced.changed(*entry.object);
        const bool rebuilt = needs_rebuild(entry, moved);
        if (rebuilt) rebuild(entry);
        std::optional<btTransform> object_at;
        for (auto& proxy : entry.proxies) {
            if (!moved && !rebuilt && proxy->kind != ProxyKind::Dynamic) continue;
            // The pose is worked out at most once for an entry and only if some proxy needs it, as
            // it may depend on the whole chain of parents.
            if (!object_at) object_at = object_pose(*entry.object);
            follow_transform(entry, *proxy, *object_at);
        }
    }

    void sync_built() {
        std::vector<SceneObject*> built;
        // The list is taken out first, because sync may rebuild an entry and so add to it during
        // the loop.
        built.swap(built_since_sync);
        // An object may have left the world since it was filed. Only its address is looked up, and
        // without an entry it is skipped.
        for (SceneObject* object : built)
            if (Entry* entry = entry_of(*object)) sync(*entry);
        // Those rebuilt just now follow already.
        built_since_sync.clear();
    }

    // Places the character's proxy at once instead of at the next sync, so that casts made later
    // in the same frame meet it where it now stands. It only moves the proxy; changed sizes or
    // layers wait for a sync.
    void follow_character(Collider& character) {
        Entry* entry = entry_of(character.object());
        if (!entry || character.world_ != &owner) return;
        for (auto& proxy : entry->proxies)
            if (proxy->holds(&character)) follow_transform(*entry, *proxy);
    }

    // Passes the Rigidbody's fields to Bullet before each step, then the pushes gathered since the
    // last one. The pushes come last because they depend on the mass and the free axes set above
    // them.
    void apply_body_settings(Entry& entry, Proxy& proxy) {
        Rigidbody& settings = *entry.body;
        btRigidBody& body = *proxy.body;
        // Taken before the flags and factors change, so that the comparison below notices a change
        // that a sleeping body must wake for.
        const BodyFreedom before = freedom_of(body);
        float mass = std::max(smallest_mass, settings.mass);
        if (mass != proxy.mass_built) {
            proxy.mass_built = mass;
            // Inertia grows with the mass, so both are replaced together, and the world tensor is
            // worked out again before the torque below uses it.
            body.setMassProps(mass, inertia_of(proxy, mass));
            body.updateInertiaTensor();
            body.activate();
        }
        // Set at each step, which also passes on a gravity changed by set_gravity. With gravity
        // off, the flag keeps the world from giving it back to the body.
        if (settings.use_gravity) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(world.getGravity());
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3{0, 0, 0});
        }
        // Bullet's damping is the share of speed lost in a second, hence the range: 0.5 leaves
        // half the speed after a second, 1 stops the body at once.
        body.setDamping(std::clamp(settings.drag, 0.0f, 1.0f), std::clamp(settings.angular_drag, 0.0f, 1.0f));
        auto factor = [](const glm::bvec3& frozen) {
            return btVector3{frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
        };
        body.setLinearFactor(factor(settings.freeze_position));
        body.setAngularFactor(factor(settings.freeze_rotation));
        // Bullet does not move a sleeping body, so it is woken before the pushes are applied.
        if (freedom_of(body) != before || is_pushed(settings)) body.activate();
        // An impulse is divided by the mass and a velocity change is not: 10 on a mass of 5 adds a
        // speed of 2 as an impulse and 10 as a velocity change. Bullet applies the frozen axes to
        // impulses by itself; the velocity change has to be multiplied by the factor here.
        body.applyCentralImpulse(to_bt(settings.impulse_));
        body.setLinearVelocity(body.getLinearVelocity() +
                               to_bt(settings.velocity_change_) * body.getLinearFactor());
        body.applyTorqueImpulse(to_bt(settings.angular_impulse_));
        body.setAngularVelocity(body.getAngularVelocity() +
                                to_bt(settings.angular_velocity_change_) * body.getAngularFactor());
    }

    // What a sleeping body must wake for when it changes: gravity and the free axes.
    struct BodyFreedom {
        int flags;
        btVector3 linear;
        btVector3 angular;
        bool operator==(const BodyFreedom&) const = default;
    };
    static BodyFreedom freedom_of(const btRigidBody& body) {
        return {body.getFlags(), body.getLinearFactor(), body.getAngularFactor()};
    }

    static bool is_pushed(const Rigidbody& settings) {
        const glm::vec3 none{0.0f};
        return settings.impulse_ != none || settings.velocity_change_ != none ||
               settings.angular_impulse_ != none || settings.angular_velocity_change_ != none;
    }

    static void clear_pushes(Rigidbody& settings) {
        settings.impulse_ = settings.velocity_change_ = glm::vec3{0.0f};
        settings.angular_impulse_ = settings.angular_velocity_change_ = glm::vec3{0.0f};
    }

    void prepare_step() {
        sync_built();
        for (auto& entry : entries) {
            for (auto& proxy : entry->proxies) {
                // The velocity is noted before the solver changes it, so that reports tell how
                // fast the two met and not what was left after the impact. Static and character
                // proxies stay at zero; kinematic bodies get theirs in write_back, since Bullet
                // works it out during the step.
                proxy->step_velocity = glm::vec3{0.0f};
                if (proxy->kind == ProxyKind::Dynamic) {
                    apply_body_settings(*entry, *proxy);
                    proxy->step_velocity = to_glm(proxy->body->getLinearVelocity());
                }
            }
            // Cleared for kinematic bodies too; otherwise pushes gathered meanwhile would all act
            // at once when the body turns dynamic.
            if (entry->body) clear_pushes(*entry->body);
        }
    }

    // Carries the simulated poses back to the scene objects. Kinematic bodies are led by their
    // transforms, so only their velocity is read.
    void write_back() {
        for (auto& entry : entries) {
            Proxy* proxy = entry->body_proxy();
            if (!proxy) continue;
            if (proxy->kind == ProxyKind::Kinematic) {
                proxy->step_velocity = to_glm(proxy->body->getLinearVelocity());
                continue;
            }
            // Undoes pose_on: an unturned body at y = 3 whose center of mass lies 1 above the
            // object's origin puts that origin at y = 2.
            btTransform pose = proxy->body->getWorldTransform() *
                               offset(proxy->center_of_mass * proxy->scale_built).inverse();
            Transform& transform = entry->object->transform();
            transform.set_position(to_glm(pose.getOrigin()));
            transform.set_rotation(glm::normalize(to_glm(pose.getRotation())));
            // Read back from the transform instead of kept from `pose`: a parent or the rounding
            // may alter the last bits, and follow_transform compares exactly.
            entry->written_position = transform.position();
            entry->written_rotation = transform.rotation();
            entry->has_written = true;
            follow_stand_in(*proxy);
        }
    }

    void step() {
        prepare_step();
        // With 0 as the largest number of substeps, Bullet takes one step of just the given length
        // and does not interpolate.
        world.stepSimulation(static_cast<btScalar>(Time::fixed_delta), 0);
        write_back();
        // Only queues the reports. The handlers run later from flush, so they cannot change the
        // world while its manifolds are being read.
        collect_reports();
    }

    // Turns the state after a step into reports. Both sources of overlaps, manifolds and searches,
    // have to be read before report_triggers, or pairs still inside would be taken for ended ones.
    void collect_reports() {
        ++steps;
        seen_inside.clear();
        new_contacts.clear();
        collect_points(dispatcher);
        for (Proxy* trigger : apart_triggers) look_round(*trigger);
        report_triggers();
        // Ended contacts leave without a report. If the two touch again later, they make a new
        // pair and are reported as a new contact.
        touching.drop_unseen(steps);
        // Bullet lists manifolds in an order of its own; sorting by ids fixes the order in which
        // contacts are delivered.
        std::sort(new_contacts.begin(), new_contacts.end(),
                  [](const SeenPair& a, const SeenPair& b) { return a.key < b.key; });
        for (const SeenPair& seen : new_contacts) queue_contact(seen);
    }

    // Reads each manifold point that is close enough and belongs to two colliders that count. A
    // point with a trigger on either side marks an overlap, any other a solid contact.
    void collect_points(btCollisionDispatcher& from) {
        for (int i = 0; i < from.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = from.getManifoldByIndexInternal(i);
            Proxy* first = proxy_of(manifold->getBody0());
            Proxy* second = proxy_of(manifold->getBody1());
            if (!first || !second) continue;
            for (int j = 0; j < manifold->getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold->getContactPoint(j);
                if (point.getDistance() > touch_distance) continue;
                Collider* c0 = first->child(point.m_index0);
                Collider* c1 = second->child(point.m_index1);
                if (!counts(c0, c1)) continue;
                // Triggers are asked about first, since a trigger against a dynamic body also fits
                // the second case but must not report a collision.
                if (first->trigger || second->trigger)
                    see_inside(*c0, *c1);
                else if (first->kind == ProxyKind::Dynamic || second->kind == ProxyKind::Dynamic)
                    see_touching(*c0, *c1, *first, *second, point);
            }
        }
    }

    // The filters before this speak for whole proxies. A body may hold a collider that meets the
    // other side next to one that does not, so the two colliders are asked here.
    bool counts(const Collider* c0, const Collider* c1) const {
        return c0 && c1 && c0->meets(*c1) && !is_ignored(*c0, *c1);
    }

    // What a trigger kept apart finds inside it among the stand-ins of the layers it meets.
    struct LookRound : btCollisionWorld::ContactResultCallback {
        Impl& impl;
        Proxy& trigger;

        LookRound(Impl& world_impl, Proxy& looking) : impl(world_impl), trigger(looking) {
            m_collisionFilterGroup = filter_group(looking);
            m_collisionFilterMask = filter_mask(looking);
            // The same distance as for manifold points, so triggers kept apart notice things as
            // early as those in the main world.
            m_closestDistanceThreshold = touch_distance;
        }

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Proxy* other = proxy_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return other && other != &trigger && ContactResultCallback::needsCollision(proxy) &&
                   impl.may_meet(trigger, *other);
        }

        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                                 int first_index, const btCollisionObjectWrapper* second, int,
                                 int second_index) override {
            // Either side may be the trigger, which see_inside does not mind, since meet puts the
            // two in id order.
            Proxy* proxy0 = proxy_of(first->getCollisionObject());
            Proxy* proxy1 = proxy_of(second->getCollisionObject());
            if (!proxy0 || !proxy1 || point.getDistance() > touch_distance) return 0;
            Collider* c0 = proxy0->child(first_index);
            Collider* c1 = proxy1->child(second_index);
            if (impl.counts(c0, c1)) impl.see_inside(*c0, *c1);
            return 0;
        }
    };

    void look_round(Proxy& trigger) {
        LookRound found{*this, trigger};
        for (int layer = 0; layer < layer_count; ++layer)
            if (layer_worlds[layer] && (trigger.meets & (LayerMask{1} << layer)))
                layer_worlds[layer]->world.contactTest(trigger.object.get(), found);
    }

    void see_inside(Collider& c0, Collider& c1) {
        ColliderPairs::Pair& pair = triggers.meet(c0, c1, steps);
        // Several points, or a thing that stands in several layer worlds, can name a pair more
        // than once in a step. Only the first counts, so each pair is reported once.
        if (pair.last_step == steps) return;
        pair.last_step = steps;
        // The pointer stays good until the reports are made: growth of the map does not move its
        // values, and drop_unseen erases only pairs that were not seen in this step.
        seen_inside.push_back(&pair);
    }

    // A contact reports the step it begins, with that step's points.
    void see_touching(Collider& c0, Collider& c1, Proxy& proxy0, Proxy& proxy1,
                      const btManifoldPoint& point) {
        ColliderPairs::Pair& pair = touching.meet(c0, c1, steps);
        pair.last_step = steps;
        // A contact that began in step 7 keeps first_step 7, so in step 8 its points only refresh
        // last_step and it is not reported again.
        if (pair.first_step != steps) return;
        const PairKey key = pair.key();
        // A plain search is enough, because the list holds only the contacts that began in this
        // step. It gathers points of one pair that come from different manifolds.
        auto seen = std::find_if(new_contacts.begin(), new_contacts.end(),
                                 [&](const SeenPair& fresh) { return fresh.key == key; });
        // Bullet's order of the two need not be their id order. The proxies are swapped to match
        // the pair, and each point remembers which way round it was.
        const bool c0_first = pair.a == &c0;
        if (seen == new_contacts.end())
            seen = new_contacts.insert(
                new_contacts.end(),
                SeenPair{
                    key, pair.a, pair.b, c0_first ? &proxy0 : &proxy1, c0_first ? &proxy1 : &proxy0, {}});
        seen->points.push_back({point, c0_first});
    }

    // Exits first, then enters and stays, each in pair order.
    void report_triggers() {
        // Pairs of a collider that left the world are already gone through end_pairs_of, so both
        // pointers still name colliders in the world.
        for (const ColliderPairs::Pair& ended : triggers.drop_unseen(steps))
            queue_trigger(Report::Kind::TriggerExit, ended.a, ended.b);
        std::sort(seen_inside.begin(), seen_inside.end(),
                  [](const auto* a, const auto* b) { return a->key() < b->key(); });
        for (const ColliderPairs::Pair* pair : seen_inside)
            queue_trigger(pair->first_step == steps ? Report::Kind::TriggerEnter : Report::Kind::TriggerStay,
                          pair->a, pair->b);
    }

    void queue_trigger(Report::Kind kind, Collider* a, Collider* b) {
        reports.push_back({kind, a, b, a->generation_, b->generation_, {}, {}});
    }

    // Describes a contact from one side, with the other's collider and body and with normals
    // pointing into `self`. Called once for each side.
    static Collision seen_from(const SeenPair& pair, bool from_a) {
        Collision collision;
        Collider* self = from_a ? pair.a : pair.b;
        collision.collider = from_a ? pair.b : pair.a;
        const Proxy& mine = from_a ? *pair.proxy_a : *pair.proxy_b;
        const Proxy& theirs = from_a ? *pair.proxy_b : *pair.proxy_a;
        collision.rigidbody = theirs.entry->body;
        // For a body moving at (2, 0, 0) that meets one moving at (-1, 0, 0), the first is told
        // (-3, 0, 0) and the second (3, 0, 0).
        collision.relative_velocity = theirs.step_velocity - mine.step_velocity;
        for (const SeenPoint& seen : pair.points) {
            // Bullet's normal points from its second object to its first.
            bool self_is_body0 = seen.a_is_body0 == from_a;
            // For Bullet's first body this normal already points out of the other collider and
            // into it; for the second it is turned round. Both sides are given the same point,
            // halfway between the two surfaces.
            glm::vec3 normal = to_glm(seen.point.m_normalWorldOnB);
            glm::vec3 middle =
                (to_glm(seen.point.getPositionWorldOnA()) + to_glm(seen.point.getPositionWorldOnB())) * 0.5f;
            collision.contacts.push_back({middle, self_is_body0 ? normal : -normal, seen.point.getDistance(),
                                          self, collision.collider});
        }
        return collision;
    }

    // Both views are made now, while the proxies named in the pair exist. A handler that runs
    // before delivery may cause a rebuild, which frees them.
    void queue_contact(const SeenPair& pair) {
        reports.push_back({Report::Kind::Contact, pair.a, pair.b, pair.a->generation_, pair.b->generation_,
                           seen_from(pair, true), seen_from(pair, false)});
    }

    bool is_live(const Collider& collider, std::uint64_t generation) const {
        return collider.world_ == &owner && collider.generation_ == generation;
    }

    static void notify(SceneObject& object, const std::function<void(Component&)>& call) {
        const auto& components = object.components();
        // Goes by index and reads the size anew each time, because a handler may add components to
        // this object and a growing list would invalidate iterators.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            if (!component.is_active_and_enabled()) continue;
            // A standard exception from one component is logged, and the components after it still
            // get the report.
            try {
                call(component);
            } catch (const std::exception& failure) {
                log::error("a physics report to {} failed: {}", object.name(), failure.what());
            }
        }
    }

    // Reports of a step are dropped once either collider has left the world; one that began
    // goes to both objects, even when the first one's handler switches something off.
    bool still_current(const Report& report) const {
        // Exits pass unchecked, as a collider leaving the world is itself a cause of them. A
        // component that was told of an enter would otherwise not hear of its end.
        return report.kind == Report::Kind::TriggerExit ||
               (is_live(*report.a, report.generation_a) && is_live(*report.b, report.generation_b));
    }

    // Each report is delivered twice with the roles swapped: the components of one object are told
    // about the collider of the other.
    void deliver_half(const Report& report, bool to_a) {
        Collider& self = to_a ? *report.a : *report.b;
        Collider& other = to_a ? *report.b : *report.a;
        switch (report.kind) {
            case Report::Kind::TriggerEnter:
                notify(self.object(), [&](Component& c) { c.on_trigger_enter(other); });
                break;
            case Report::Kind::TriggerStay:
                notify(self.object(), [&](Component& c) { c.on_trigger_stay(other); });
                break;
            case Report::Kind::TriggerExit:
                notify(self.object(), [&](Component& c) { c.on_trigger_exit(other); });
                break;
            case Report::Kind::Contact: {
                const Collision& collision = to_a ? report.seen_by_a : report.seen_by_b;
                notify(self.object(), [&](Component& c) { c.on_collision_enter(collision); });
                break;
            }
        }
    }

    void flush() {
        // A handler that switches off a collider gets here again through remove. The outer loop
        // delivers what was added, so handlers do not nest and reports keep their order.
        if (dispatching) return;
        dispatching = true;
        while (!reports.empty()) {
            // Taken off the queue before the handlers run, since they may add to it.
            Report report = std::move(reports.front());
            reports.pop_front();
            if (!still_current(report)) continue;
            deliver_half(report, true);
            deliver_half(report, false);
        }
        dispatching = false;
    }

    // Pairs that end because a collider left the world report their exit now, once.
    void end_pairs_of(const Collider& collider) {
        for (const ColliderPairs::Pair& ended : triggers.drop_pairs_of(collider))
            reports.push_back({Report::Kind::TriggerExit, ended.a, ended.b, 0, 0, {}, {}});
        // Solid contacts have no exit report, so their pairs just go.
        touching.drop_pairs_of(collider);
    }

    void end_pair(const Collider& a, const Collider& b) {
        const PairKey key = key_of(a, b);
        touching.drop(key);
        const ColliderPairs::Pair* inside = triggers.find(key);
        if (!inside) return;
        // Copied out of the pair first, because drop destroys what `inside` points to.
        Report exit{Report::Kind::TriggerExit, inside->a, inside->b, 0, 0, {}, {}};
        triggers.drop(key);
        reports.push_back(std::move(exit));
    }

    struct RayCallback : btCollisionWorld::RayResultCallback {
        btVector3 from;
        btVector3 to;
        float length;
        bool all;
        bool hit_triggers;
        std::vector<RaycastHit> hits;

        RayCallback(const btVector3& ray_from, const btVector3& ray_to, float ray_length, bool every,
                    bool triggers)
            : from(ray_from), to(ray_to), length(ray_length), all(every), hit_triggers(triggers) {}

        // A stand-in is not there for rays: its original is hit in the main world.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const Proxy* held = proxy_of(object);
            return held && object == held->object.get() && !held->colliders.empty() &&
                   (hit_triggers || !held->trigger);
        }

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normal_in_world) override {
            const Proxy* held = proxy_of(result.m_collisionObject);
            // For a compound Bullet passes the child's number as the triangle index. A plain shape
            // brings no such info, and 0 picks its only collider.
            int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
            btVector3 normal = normal_in_world ? result.m_hitNormalLocal
                                               : result.m_collisionObject->getWorldTransform().getBasis() *
                                                     result.m_hitNormalLocal;
            RaycastHit hit{held->child(child), to_glm(from.lerp(to, result.m_hitFraction)),
                           glm::normalize(to_glm(normal)), result.m_hitFraction * length};
            m_collisionObject = result.m_collisionObject;
            if (all) {
                hits.push_back(hit);
                // The unchanged fraction keeps the ray at full length, so hits behind this one are
                // still reported.
                return m_closestHitFraction;
            }
            // Shortens the ray to this hit. Bullet then reports only nearer ones, each of which
            // replaces the one before.
            m_closestHitFraction = result.m_hitFraction;
            hits.assign(1, hit);
            return result.m_hitFraction;
        }
    };

    // Shared by both raycasts: with `all` the hits come sorted by distance, without it there is at
    // most one. Distances are in world units along the normalized direction.
    std::vector<RaycastHit> cast_ray(const glm::vec3& origin, const glm::vec3& direction, float max_distance,
                                     bool hit_triggers, bool all) {
        float length = std::min(max_distance, max_query_distance);
        // Written as a negation so that a distance that is not a number also ends here, along with
        // zero and negative ones. A direction near zero cannot be normalized.
        if (glm::length(direction) < 1e-6f || !(length > 0.0f)) return {};
        sync_built();
        btVector3 from = to_bt(origin);
        btVector3 to = to_bt(origin + glm::normalize(direction) * length);
        RayCallback callback{from, to, length, all, hit_triggers};
        world.rayTest(from, to, callback);
        // The same callback carries its closest fraction over from the first cast, so a trigger
        // kept apart replaces the hit only if it is nearer.
        if (hit_triggers) apart_world.rayTest(from, to, callback);
        std::sort(callback.hits.begin(), callback.hits.end(),
                  [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return callback.hits;
    }

    struct SweepCallback : btCollisionWorld::ConvexResultCallback {
        const Impl& impl;
        const Collider* ignore;
        btVector3 direction;
        float length;
        std::optional<RaycastHit> hit;

        SweepCallback(const Impl& world_impl, const Collider* ignored_collider, const btVector3& towards,
                      float distance)
            : impl(world_impl), ignore(ignored_collider), direction(towards), length(distance) {}

        // A sweeping collider passes what its layers do not meet.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Proxy* held = proxy_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            // Triggers and bodies without colliders never stop a sweep.
            if (!held || held->colliders.empty() || held->trigger) return false;
            if (!ignore) return true;
            // Tests the layers of the whole proxy first, which saves the exact test for most
            // misses; addSingleResult asks again for the collider hit. Everything on the ignored
            // collider's own object is passed too, or a character would hit itself.
            return (held->layers & ignore->mask) && (ignore->layer & held->meets) &&
                   held->entry != impl.entry_of(ignore->object());
        }

        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normal_in_world) override {
            const Proxy* held = proxy_of(result.m_hitCollisionObject);
            int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
            Collider* collider = held->child(child);
            btVector3 normal = normal_in_world ? result.m_hitNormalLocal
                                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                     result.m_hitNormalLocal;
            // Surfaces the shape moves away from or along do not stop it.
            if (normal.dot(direction) > -1e-4f ||
                (ignore && (!ignore->meets(*collider) || impl.is_ignored(*ignore, *collider))))
                return m_closestHitFraction;
            // Hits may arrive in any order, so a farther one must not replace the nearest so far.
            if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            m_closestHitFraction = result.m_hitFraction;
            // Despite its name, m_hitPointLocal is in world space for a convex sweep and needs no
            // transform.
            hit = RaycastHit{collider, to_glm(result.m_hitPointLocal), glm::normalize(to_glm(normal)),
                             result.m_hitFraction * length};
            return result.m_hitFraction;
        }
    };
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

// Defaulted in this file because unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const { return to_glm(impl_->world.getGravity()); }

// Bodies that use gravity are given the new value at the next step, by apply_body_settings.
void PhysicsWorld::set_gravity(const glm::vec3& gravity) { impl_->world.setGravity(to_bt(gravity)); }

void PhysicsWorld::sync_transforms() { impl_->sync(); }

void PhysicsWorld::simulate_step() { impl_->step(); }

void PhysicsWorld::dispatch_reports() { impl_->flush(); }

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float max_distance, bool hit_triggers) {
    auto hits = impl_->cast_ray(origin, direction, max_distance, hit_triggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(const glm::vec3& origin, const glm::vec3& direction,
                                                  float max_distance, bool hit_triggers) {
    return impl_->cast_ray(origin, direction, max_distance, hit_triggers, true);
}

// Sweeps an upright capsule, turned by `rotation`, in a straight line and returns the nearest
// solid surface that it moves against. Radius and height are world sizes, with no scale applied.
std::optional<RaycastHit> PhysicsWorld::capsule_cast(const glm::vec3& center, const glm::quat& rotation,
                                                     float radius, float height, const glm::vec3& direction,
                                                     float max_distance, const Collider* ignore) {
    float length = std::min(max_distance, max_query_distance);
    if (glm::length(direction) < 1e-6f || !(length > 0.0f)) return std::nullopt;
    impl_->sync_built();
    glm::vec3 unit = glm::normalize(direction);
    auto shape = make_capsule(radius, height, Axis::Y);
    btTransform from{to_bt(rotation), to_bt(center)};
    btTransform to{to_bt(rotation), to_bt(center + unit * length)};
    Impl::SweepCallback callback{*impl_, ignore, to_bt(unit), length};
    // Sweeping the main world is enough: the apart world holds only triggers, which a sweep passes
    // anyway.
    impl_->world.convexSweepTest(static_cast<btConvexShape*>(shape.get()), from, to, callback);
    return callback.hit;
}

void PhysicsWorld::ignore_collision(const Collider& a, const Collider& b, bool ignore) {
    if (&a == &b) return;
    PairKey key = key_of(a, b);
    // The pair is already as asked, so the rebuild below is spared.
    if (ignore == impl_->ignored.contains(key)) return;
    if (ignore) {
        impl_->ignored.insert(key);
        // Ends the pair at once: a trigger overlap queues its exit here, while a solid contact
        // just goes.
        impl_->end_pair(a, b);
    } else {
        impl_->ignored.erase(key);
    }
    // New proxies drop the pair's contacts, or let the broadphase find the pair again.
    for (const Collider* collider : {&a, &b})
        if (Entry* entry = impl_->entry_of(collider->object()); entry && collider->world_ == this)
            impl_->rebuild(*entry);
    // Handlers may run before this call returns, unless it was itself made by one, in which case
    // the flush under way delivers the exit.
    impl_->flush();
}

const std::vector<CharacterController*>& PhysicsWorld::characters() const { return impl_->characters; }

bool PhysicsWorld::is_ignoring(const Collider& a, const Collider& b) const { return impl_->is_ignored(a, b); }

void PhysicsWorld::add(Collider& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    if (auto* character = dynamic_cast<CharacterController*>(&collider))
        impl_->characters.push_back(character);
    // A new number for each stay, which makes reports queued in an earlier one fail is_live.
    collider.generation_ = impl_->next_generation++;
    Entry& entry = impl_->entry_for(collider.object());
    entry.colliders.push_back(&collider);
    // The whole entry is built again, because a solid collider may join the shape that the
    // object's body already has.
    impl_->rebuild(entry);
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider.world_ != this) return;
    // Cleared first: queued reports about this collider other than exits are now dropped, and a
    // handler that removes it again returns at the check above.
    collider.world_ = nullptr;
    std::erase(impl_->characters, &collider);
    if (Entry* entry = impl_->entry_of(collider.object())) {
        // Has to leave the list before the rebuild, which calls shape() on each collider in it.
        // This one may be in its destructor, where its own shape() is already gone.
        std::erase(entry->colliders, &collider);
        impl_->rebuild(*entry);
        // May free the entry, so `entry` is not used after this.
        impl_->drop_if_empty(*entry);
    }
    impl_->end_pairs_of(collider);
    impl_->flush();
}

void PhysicsWorld::move_character(Collider& character) { impl_->follow_character(character); }

// For a collider that is destroyed for good. Its id can be on either side of a key, so the whole
// set is searched.
void PhysicsWorld::forget(const Collider& collider) {
    std::erase_if(impl_->ignored, [&](const PairKey& key) {
        return key.first == collider.physics_id() || key.second == collider.physics_id();
    });
}

void PhysicsWorld::add(Rigidbody& body) {
    if (body.world_) return;
    body.world_ = this;
    Entry& entry = impl_->entry_for(body.object());
    entry.body = &body;
    // Solid colliders that stood alone until now move into the new body's shape.
    impl_->rebuild(entry);
}

void PhysicsWorld::remove(Rigidbody& body) {
    if (body.world_ != this) return;
    if (Entry* entry = impl_->entry_of(body.object())) {
        if (Proxy* proxy = entry->body_proxy(); proxy && proxy->kind == ProxyKind::Dynamic) {
            // Kept in the Rigidbody so that the body takes up its motion again when it is added
            // later; rebuild reads them when there was no body before.
            body.velocity_ = to_glm(proxy->body->getLinearVelocity());
            body.angular_velocity_ = to_glm(proxy->body->getAngularVelocity());
        }
        // Cleared before the rebuild, which then gives each remaining collider a proxy of its own.
        entry->body = nullptr;
        impl_->rebuild(*entry);
        impl_->drop_if_empty(*entry);
    }
    body.world_ = nullptr;
}

// The accessors below use the entry and its body proxy without a check, so they may be called only
// while this is true.
bool PhysicsWorld::body_is_live(const Rigidbody& body) const {
    Entry* entry = impl_->entry_of(body.object());
    return body.world_ == this && entry && entry->body_proxy();
}

glm::vec3 PhysicsWorld::body_velocity(const Rigidbody& body) const {
    return to_glm(impl_->entry_of(body.object())->body_proxy()->body->getLinearVelocity());
}

glm::vec3 PhysicsWorld::body_angular_velocity(const Rigidbody& body) const {
    return to_glm(impl_->entry_of(body.object())->body_proxy()->body->getAngularVelocity());
}

void PhysicsWorld::set_body_velocity(Rigidbody& body, const glm::vec3& velocity) {
    btRigidBody& simulated = *impl_->entry_of(body.object())->body_proxy()->body;
    simulated.setLinearVelocity(to_bt(velocity));
    // Setting a velocity does not wake a sleeping body, and without that it would not move.
    simulated.activate();
}

void PhysicsWorld::set_body_angular_velocity(Rigidbody& body, const glm::vec3& velocity) {
    btRigidBody& simulated = *impl_->entry_of(body.object())->body_proxy()->body;
    simulated.setAngularVelocity(to_bt(velocity));
    simulated.activate();
}

glm::vec3 PhysicsWorld::body_center_of_mass(const Rigidbody& body) const {
    const Proxy* proxy = impl_->entry_of(body.object())->body_proxy();
    // The center is stored in the object's unscaled frame, so it goes through the transform to
    // reach world space.
    return body.transform().transform_point(proxy->center_of_mass);
}

}  // namespace hg::engine
