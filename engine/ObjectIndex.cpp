#include "engine/ObjectIndex.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {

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
    return lookup(names_, name, &SceneObject::name, objects);
}

const std::vector<SceneObject*>& ObjectIndex::with_tag(std::string_view tag, const Objects& objects) {
    return lookup(tags_, tag, &SceneObject::tag, objects);
}

const std::vector<SceneObject*>& ObjectIndex::lookup(ByKey& index, std::string_view key, KeyOf key_of,
                                                     const Objects& objects) {
    auto found = index.find(key);
    if (found == index.end()) found = index.emplace(std::string{key}, KeyEntry{}).first;
    KeyEntry& entry = found->second;
    if (!entry.stale) return entry.objects;
    entry.objects.clear();
    for (const auto& object : objects)
        if (((*object).*key_of)() == key) entry.objects.push_back(object.get());
    entry.stale = false;
    return entry.objects;
}

void ObjectIndex::object_added(const SceneObject& object) {
    changed(names_, {}, object.name());
    changed(tags_, {}, object.tag());
}

void ObjectIndex::component_added(const Component& component) {
    for (auto& [type, entry] : types_)
        if (!entry.stale && entry.is_of_type(component)) entry.stale = true;
}

void ObjectIndex::name_changed(std::string_view from, std::string_view to) { changed(names_, from, to); }

void ObjectIndex::tag_changed(std::string_view from, std::string_view to) { changed(tags_, from, to); }

void ObjectIndex::changed(ByKey& index, std::string_view from, std::string_view to) {
    for (std::string_view key : {from, to})
        if (auto found = index.find(key); found != index.end()) found->second.stale = true;
}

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
    if (!declared_tags_.empty()) declared_tags_.emplace("Untagged");
}

bool ObjectIndex::first_use_of_unknown_tag(std::string_view tag) {
    if (declared_tags_.empty() || declared_tags_.contains(tag)) return false;
    return reported_tags_.emplace(tag).second;
}

}  // namespace hg::engine
