/*
 * Keeps scene builders in a map ordered by name, where adding a name again replaces its builder
 * and an unknown name is found as null.
 */
#include "engine/Scenes.h"

namespace hg::engine {

void SceneRegistry::add(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneRegistry::contains(std::string_view name) const { return builders_.find(name) != builders_.end(); }

const SceneRegistry::Builder* SceneRegistry::find(std::string_view name) const {
    auto found = builders_.find(name);
    // The pointer leads into the map, not to a copy.
    return found == builders_.end() ? nullptr : &found->second;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

}  // namespace hg::engine
