#include "player/BulletControllerBase.h"

#include "core/Methods.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "player/BlowFeedback.h"
#include "player/HealthController.h"

namespace hg {

namespace {
// Of 30 equally likely draws, 0..14 leave a mark: half of the wall hits.
constexpr int impact_draws = 30;
constexpr int last_marking_draw = 14;
}  // namespace

void BulletControllerBase::awake() {
    register_step("DestroyBullet", [this] { engine().destroy(object()); });
}

void BulletControllerBase::start() { schedule("DestroyBullet", rules_.lifetime); }

void BulletControllerBase::on_collision_enter(const engine::Collision& collision) {
    // Removing the bullet takes its collider out of the world at once, so a second contact of
    // the same step is never delivered.
    engine().destroy(object());
    engine::SceneObject& other = collision.object();
    if (other.compare_tag(rules_.target_tag)) hit_target(other);
    if (is_marked_wall(other)) mark_wall_now_and_then();
}

bool BulletControllerBase::is_marked_wall(const engine::SceneObject& other) const {
    for (std::string_view tag : rules_.marked_walls)
        if (other.compare_tag(tag)) return true;
    return false;
}

void BulletControllerBase::hit_target(engine::SceneObject& target) const {
    auto* health = target.get_component<HealthController>();
    if (!health) return;
    health->getHitWithDamage(rules_.fixed_damage.value_or(damage), bullet_death_type);
    show_landed_blow(target, transform().position());
    if (auto* anim = target.get_component<engine::Animator>()) anim->set_trigger("hitReaction");
}

void BulletControllerBase::mark_wall_now_and_then() const {
    if (Methods::getRandomNumber(impact_draws) > last_marking_draw) return;
    if (!bullet_impact) {
        engine::log::warn("bullet {} has no \"BulletImpact\" template", object().name());
        return;
    }
    engine().instantiate(*bullet_impact, transform().position(), transform().rotation());
}

}  // namespace hg
