#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hg::engine {

class Engine;
class SceneObject;

// A loaded scene: its name and its root objects.
struct Scene {
    std::string name;
    std::vector<SceneObject*> roots;
};

// Scene names and the builders that fill a scene with its objects.
class SceneRegistry {
public:
    using Builder = std::function<void(Engine&)>;

    void add(std::string name, Builder builder);
    bool contains(std::string_view name) const;
    const Builder* find(std::string_view name) const;
    std::vector<std::string> names() const;
    // The scene an application starts in.
    void set_first(std::string name) { first_ = std::move(name); }
    const std::string& first() const { return first_; }
    // The tags the scenes' objects may carry. Once a scene of this registry is built, a tag
    // outside them given to an object or looked up is a wiring error; none declared, none is.
    void declare_tags(std::vector<std::string> tags) { tags_ = std::move(tags); }
    const std::vector<std::string>& declared_tags() const { return tags_; }

private:
    std::map<std::string, Builder, std::less<>> builders_;
    std::string first_;
    std::vector<std::string> tags_;
};

// A scene loading in the background: progress runs from 0 to 1 over `frames_to_load` frames;
// the scene replaces the loaded ones at the end of the frame its progress reaches 1, unless
// activation is held back.
class SceneLoad {
public:
    static constexpr int frames_to_load = 10;

    explicit SceneLoad(std::string scene) : scene_(std::move(scene)) {}

    const std::string& scene() const { return scene_; }
    float progress() const { return static_cast<float>(frames_) / frames_to_load; }
    bool done() const { return activated_; }
    bool allow_activation = true;

private:
    friend class Engine;
    std::string scene_;
    int frames_ = 0;
    bool activated_ = false;
};

}  // namespace hg::engine
