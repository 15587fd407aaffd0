/*
 * Caches lists of components by type and of objects by name and tag. A lookup refills its list
 * from the engine's objects only when the list is stale, and the change notifications mark just
 * the lists they can affect. Entries start stale, so a key nobody has looked up needs no upkeep.
 * Lists hold raw pointers, so forget_destroyed has to run while the destroyed objects still exist.
 */
#include "engine/ObjectIndex.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"

namespace hg::engine {

// The test is stored with the entry, so that component_added can later ask whether a new component
// belongs in it. The returned reference outlives lookups of other types, but a refill changes the
// same vector in place.
const std::vector<Component*>& ObjectIndex::of_type(std::type_index type, TypeTest is_of_type,
                                                    const Objects& objects) {
    TypeEntry& entry = types_.try_emplace(type, TypeEntry{is_of_type}).first->second;
    if (!entry.stale) return entry.components;
    entry.components.clear();
    for (const auto& object : objects)
        for (const auto& component : object->components())
            if (is_of_type(*component)) entry.components.push_back(component.get());
    entry.stale = false;
    return entry.components;
}

const std::vector<SceneObject*>& ObjectIndex::named(std::string_view name, const Objects& objects) {
    return listed(entry_of(names_, name), name, &SceneObject::name, objects);
}

// Once tags are declared, a tag is checked at its first lookup, not at every lookup of the frame.
const std::vector<SceneObject*>& ObjectIndex::with_tag(std::string_view tag, const Objects& objects) {
    KeyEntry& entry = entry_of(tags_, tag);
    // A lookup made before any tags are declared leaves tag_checked false, so the tag is still
    // checked at a later lookup.
    if (!entry.tag_checked && !declared_tags_.empty()) {
        entry.tag_checked = true;
        check_tag(tag, "looked up");
    }
    return listed(entry, tag, &SceneObject::tag, objects);
}

ObjectIndex::KeyEntry& ObjectIndex::entry_of(ByKey& index, std::string_view key) {
    // Searches with the string_view itself; a string is built only for a new key.
    auto found = index.find(key);
    if (found == index.end()) found = index.emplace(std::string{key}, KeyEntry{}).first;
    return found->second;
}

const std::vector<SceneObject*>& ObjectIndex::listed(KeyEntry& entry, std::string_view key, KeyOf key_of,
                                                     const Objects& objects) {
    if (!entry.stale) return entry.objects;
    entry.objects.clear();
    for (const auto& object : objects)
        if (((*object).*key_of)() == key) entry.objects.push_back(object.get());
    entry.stale = false;
    return entry.objects;
}

// A new object leaves no earlier key, so only its present name and tag go stale. Lists by type are
// left to component_added.
void ObjectIndex::object_added(const SceneObject& object) {
    changed(names_, {}, object.name());
    changed(tags_, {}, object.tag());
}

void ObjectIndex::component_added(const Component& component) {
    for (auto& [type, entry] : types_)
        if (!entry.stale && entry.is_of_type(component)) entry.stale = true;
}

void ObjectIndex::name_changed(std::string_view from, std::string_view to) { changed(names_, from, to); }

void ObjectIndex::tag_changed(const SceneObject& object, std::string_view from, std::string_view to) {
    check_tag(to, fmt::format("given to {}", object.name()));
    changed(tags_, from, to);
}

// A rename from "A" to "B" makes both lists stale, since one loses the object and the other gains
// it.
void ObjectIndex::changed(ByKey& index, std::string_view from, std::string_view to) {
    for (std::string_view key : {from, to})
        if (auto found = index.find(key); found != index.end()) found->second.stale = true;
}

// Removal keeps the order, so fresh lists stay fresh. Stale lists are pruned too: a freed pointer
// left in one would be read here the next time.
void ObjectIndex::forget_destroyed() {
    for (auto& [type, entry] : types_)
        std::erase_if(entry.components,
                      [](const Component* component) { return component->object().destroyed(); });
    for (ByKey* index : {&names_, &tags_})
        for (auto& [key, entry] : *index)
            std::erase_if(entry.objects, [](const SceneObject* object) { return object->destroyed(); });
}

void ObjectIndex::declare_tags(const std::vector<std::string>& tags) {
    declared_tags_ = {tags.begin(), tags.end()};
    // An empty set means that tags are not checked, so the built-in tag joins only a declared
    // list.
    if (!declared_tags_.empty()) declared_tags_.emplace("Untagged");
}

void ObjectIndex::check_tag(std::string_view tag, std::string_view used) {
    // The insertion comes last, so that only undeclared tags are recorded, and its failure means
    // the tag was already reported.
    if (declared_tags_.empty() || declared_tags_.contains(tag) || !reported_tags_.emplace(tag).second) return;
    report_wiring_error(fmt::format("tag \"{}\" {} is not one of the game's tags", tag, used));
}

}  // namespace hg::engine
