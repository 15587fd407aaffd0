#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg::engine {
struct Collision;
}

namespace hg {

// What the inmate's and the guards' bullets share: a bullet lives a short while, ends at its
// first contact, hurts a fighter of its target tag and now and then marks the wall it hit.
class BulletControllerBase : public engine::Component {
public:
    // Death kind passed with every bullet hit.
    static constexpr int bullet_death_type = 1;

    engine::Ref<engine::SceneObject> body;
    engine::Ref<engine::SceneObject> explosionParticle;
    float damage = 3.0f;
    float timeOut = 5.0f;
    bool IsBullet = false;
    // The wall mark; content finds it by its name, "BulletImpact".
    const engine::Template* bullet_impact = nullptr;

    void awake() override;
    void start() override;
    void on_collision_enter(const engine::Collision& collision) override;

protected:
    struct Rules {
        double lifetime;
        std::string_view target_tag;
        std::optional<float> fixed_damage;  // none: the bullet's own `damage`
        std::array<std::string_view, 2> marked_walls;
    };

    explicit BulletControllerBase(const Rules& rules) : rules_(rules) {}

private:
    bool is_marked_wall(const engine::SceneObject& other) const;
    void hit_target(engine::SceneObject& target) const;
    void mark_wall_now_and_then() const;

    const Rules& rules_;
};

}  // namespace hg
