/*
 * Keeps a tree of scene nodes and tells the engine what changes in it. An object counts as active
 * only while it and its ancestors are all switched on and not destroyed. So set_active and
 * set_parent compare that state before and after a change, and pass a difference down the subtree
 * to the components. An object without a parent is listed in its scene's roots, if it has a scene.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scenes.h"

namespace hg::engine {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

void SceneObject::set_name(std::string name) {
    if (name == name_) return;
    // The engine gets the old and the new name, so this call has to come before name_ is
    // overwritten.
    engine_.object_renamed(name_, name);
    name_ = std::move(name);
}

void SceneObject::set_tag(std::string tag) {
    if (tag == tag_) return;
    engine_.object_retagged(*this, tag_, tag);
    tag_ = std::move(tag);
}

SceneObject::~SceneObject() = default;

bool SceneObject::active_in_hierarchy() const {
    for (const SceneObject* node = this; node; node = node->parent_)
        if (!node->active_self_ || node->destroyed_) return false;
    return true;
}

void SceneObject::set_active(bool active) {
    if (active_self_ == active) return;
    bool was_active = active_in_hierarchy();
    active_self_ = active;
    // Under an inactive parent the flag changes but the effective state does not, so no component
    // is told.
    if (bool now_active = active_in_hierarchy(); now_active != was_active)
        on_hierarchy_activation(now_active);
}

void SceneObject::on_hierarchy_activation(bool active) {
    for (auto& component : components_) engine_.component_activation(*component, active);
    // A child switched off itself was inactive before and stays so, and its whole subtree is
    // skipped with it.
    for (SceneObject* child : children_)
        if (child->active_self_) child->on_hierarchy_activation(active);
}

bool SceneObject::is_within(const SceneObject& ancestor) const {
    for (const SceneObject* node = this; node; node = node->parent())
        if (node == &ancestor) return true;
    return false;
}

SceneObject& SceneObject::root() {
    SceneObject* node = this;
    while (node->parent_) node = node->parent_;
    return *node;
}

void SceneObject::set_parent(SceneObject* parent, bool keep_world_pose) {
    if (parent == parent_ || parent == this) return;
    // The pose is read under the old parent and set again under the new one.
    glm::vec3 position = transform_.position();
    glm::quat rotation = transform_.rotation();
    bool was_active = active_in_hierarchy();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (scene_) {
        std::erase(scene_->roots, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        scene_ = parent_->scene_;
    } else if (scene_) {
        scene_->roots.push_back(this);
    }
    if (keep_world_pose) {
        transform_.set_position(position);
        transform_.set_rotation(rotation);
    }
    if (bool now_active = active_in_hierarchy(); now_active != was_active)
        on_hierarchy_activation(now_active);
}

SceneObject* SceneObject::find_child(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (SceneObject* child : children_) {
        if (child->destroyed_ || child->name_ != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: for "a/b", a first "a" without a "b" does not end the search,
        // and the next "a" is tried.
        if (SceneObject* found = child->find_child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::send_message(std::string_view message) {
    bool answered = false;
    // Going by index keeps the loop valid if a handler adds a component and the vector
    // reallocates. The call stands left of || so that an earlier answer does not skip it.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_) answered = components_[i]->receive_message(message) || answered;
    return answered;
}

void SceneObject::keep_across_scenes() { engine_.mark_to_survive(root()); }

void SceneObject::attach(std::unique_ptr<Component> component, FrameHooks hooks) {
    component->object_ = this;
    // The reference stays good after the move, since only the owning pointer changes hands. The
    // owner is set before the engine sees the component.
    Component& added = *component;
    components_.push_back(std::move(component));
    engine_.register_component(added, hooks);
}

void SceneObject::collect_tree(std::vector<SceneObject*>& out, bool include_inactive) const {
    // A destroyed object hides its whole subtree, even when inactive ones are wanted. Otherwise
    // parents come before their children.
    if (destroyed_ || (!include_inactive && !active_in_hierarchy())) return;
    out.push_back(const_cast<SceneObject*>(this));
    for (SceneObject* child : children_) child->collect_tree(out, include_inactive);
}

}  // namespace hg::engine
