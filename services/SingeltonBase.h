#pragma once

#include <string>
#include <typeinfo>

#include "engine/Engine.h"

namespace hg {

// Base of the persistent single-instance services: the first T lives across every scene
// switch, a later duplicate destroys its own object, and `Instance` makes one when none exists.
template <class T>
class SingeltonBase : public engine::Component {
public:
    static inline T* _instance = nullptr;

    static T& Instance() {
        if (!_instance) _instance = engine::Engine::current().find_object_of_type<T>(true);
        if (!_instance) {
            // While a scene is being built the new T wakes later; it finds itself registered.
            T& made = engine::Engine::current().create_object(hidden_name()).template add_component<T>();
            if (!_instance) _instance = &made;
        }
        return *_instance;
    }

    void awake() override {
        object().keep_across_scenes();
        if (_instance && _instance != this)
            engine().destroy(object());
        else
            _instance = static_cast<T*>(this);
    }

    // The engine (and with it every object) can end before the process does, as in tests.
    void on_destroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static std::string hidden_name() { return std::string{"(singleton) "} + typeid(T).name(); }
};

}  // namespace hg
