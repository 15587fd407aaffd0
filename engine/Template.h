#pragma once

#include <functional>
#include <string>

namespace hg::engine {

class Engine;
class SceneObject;

// A named recipe for an object tree. content/ defines the game's templates; `Engine::instantiate`
// builds one at a pose. Pools tell templates apart by address.
struct Template {
    std::string name;
    std::function<SceneObject&(Engine&)> build;
};

}  // namespace hg::engine
