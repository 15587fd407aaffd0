#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace hg::engine {

class Component;
class SceneObject;

// The engine's lookups by component type, by name and by tag, kept between frames: components,
// billboards and the autopilot ask every frame, while objects come, go and change name or tag
// far less often. Each list keeps the order of the objects' creation, live or not; the engine
// filters at the lookup.
class ObjectIndex {
public:
    using Objects = std::vector<std::shared_ptr<SceneObject>>;
    using TypeTest = bool (*)(const Component&);

    const std::vector<Component*>& of_type(std::type_index type, TypeTest is_of_type, const Objects& objects);
    const std::vector<SceneObject*>& named(std::string_view name, const Objects& objects);
    const std::vector<SceneObject*>& with_tag(std::string_view tag, const Objects& objects);

    void object_added(const SceneObject& object);
    void component_added(const Component& component);
    void name_changed(std::string_view from, std::string_view to);
    void tag_changed(const SceneObject& object, std::string_view from, std::string_view to);
    // Before the destroyed objects are freed.
    void forget_destroyed();

    // Once tags are declared, a tag outside them given to an object or looked up is a wiring
    // error, reported once: a misspelt tag would find nothing, or tag an object nothing finds.
    void declare_tags(const std::vector<std::string>& tags);

private:
    struct TypeEntry {
        TypeTest is_of_type;
        bool stale = true;
        std::vector<Component*> components;
    };
    struct KeyEntry {
        bool stale = true;
        bool tag_checked = false;
        std::vector<SceneObject*> objects;
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using ByKey = std::unordered_map<std::string, KeyEntry, StringHash, std::equal_to<>>;
    using KeyOf = const std::string& (SceneObject::*)() const;

    static KeyEntry& entry_of(ByKey& index, std::string_view key);
    static const std::vector<SceneObject*>& listed(KeyEntry& entry, std::string_view key, KeyOf key_of,
                                                   const Objects& objects);
    static void changed(ByKey& index, std::string_view from, std::string_view to);
    void check_tag(std::string_view tag, std::string_view used);

    std::unordered_map<std::type_index, TypeEntry> types_;
    ByKey names_;
    ByKey tags_;
    std::unordered_set<std::string, StringHash, std::equal_to<>> declared_tags_;
    std::unordered_set<std::string, StringHash, std::equal_to<>> reported_tags_;
};

}  // namespace hg::engine
