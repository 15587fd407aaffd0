#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameHooks.h"
#include "engine/Transform.h"

namespace hg::engine {

class Engine;
struct Scene;

// A node of a scene: name, tag, active flag, parent and children, transform, components.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Engine& engine() const { return engine_; }
    Scene* scene() const { return scene_; }

    const std::string& name() const { return name_; }
    void set_name(std::string name);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag);
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const;
    void set_active(bool active);
    bool destroyed() const { return destroyed_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject& root();
    // This object or one below `ancestor`.
    bool is_within(const SceneObject& ancestor) const;
    // Keeps the world pose unless told otherwise.
    void set_parent(SceneObject* parent, bool keep_world_pose = true);
    // A child by name; "a/b" walks down the path.
    SceneObject* find_child(std::string_view path) const;

    template <class T, class... Args>
    T& add_component(Args&&... args);
    template <class T>
    T* get_component() const;
    template <class T>
    std::vector<T*> get_components() const;
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const;
    template <class T>
    T* get_component_in_parent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every component that registered the message; false when none did.
    bool send_message(std::string_view message);

    // The object (its whole tree) outlives every later scene switch.
    void keep_across_scenes();

private:
    friend class Engine;

    void attach(std::unique_ptr<Component> component, FrameHooks hooks);
    void on_hierarchy_activation(bool active);
    void collect_tree(std::vector<SceneObject*>& out, bool include_inactive) const;

    Engine& engine_;
    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_self_ = true;
    bool destroyed_ = false;
    Transform transform_{*this};
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& SceneObject::add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component), frame_hooks_of<T>());
    return ref;
}

template <class T>
T* SceneObject::get_component() const {
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyed_) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::get_components() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyed_)
            found.push_back(typed);
    return found;
}

template <class T>
T* SceneObject::get_component_in_children(bool include_inactive) const {
    std::vector<SceneObject*> tree;
    collect_tree(tree, include_inactive);
    for (SceneObject* node : tree)
        if (T* found = node->get_component<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::get_components_in_children(bool include_inactive) const {
    std::vector<SceneObject*> tree;
    collect_tree(tree, include_inactive);
    std::vector<T*> found;
    for (SceneObject* node : tree)
        for (T* component : node->get_components<T>()) found.push_back(component);
    return found;
}

template <class T>
T* SceneObject::get_component_in_parent() const {
    for (const SceneObject* node = this; node; node = node->parent_)
        if (T* found = node->get_component<T>()) return found;
    return nullptr;
}

// A reference that notices when its object is destroyed, as a handle to scene content must.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) { reset(target); }  // NOLINT: converts like the pointer it guards

    void reset(T* target) {
        target_ = target;
        owner_ = target ? owner_of(*target).weak_from_this() : std::weak_ptr<SceneObject>{};
    }
    T* get() const {
        auto owner = owner_.lock();
        return owner && !owner->destroyed() ? target_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    static SceneObject& owner_of(T& target) {
        if constexpr (std::is_base_of_v<Component, T>)
            return target.object();
        else
            return target;
    }

    T* target_ = nullptr;
    std::weak_ptr<SceneObject> owner_;
};

// For what a scene may leave unset or have destroyed: nothing happens when the object is gone.
// Templates, so that a file's own helper of the same name is still chosen over them.
template <class Object>
void show(const Ref<Object>& object, bool shown) {
    if (auto* target = object.get()) target->set_active(shown);
}
template <class Label>
void set_text(const Ref<Label>& label, std::string text) {
    if (auto* widget = label.get()) widget->text = std::move(text);
}

}  // namespace hg::engine
