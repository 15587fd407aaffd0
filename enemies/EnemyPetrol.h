#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class NavMeshAgent;
}

namespace hg {

class AIController;

// Walks a guard along its patrol route while it is not chasing, resting at every point. It
// sits on the guard's root; its trigger volume is a child object carrying `EnemyPetrol::Volume`,
// since trigger reports reach only the volume's own object.
class EnemyPetrol : public engine::Component {
public:
    static constexpr double first_walk_delay = 2.0;
    static constexpr float arrived_within = 0.01f;
    static constexpr double look_around_seconds = 2.0;
    static constexpr double rest_seconds = 4.0;
    static constexpr double set_off_seconds = 0.3;

    // Tells the patrol whether the player is inside the guard's volume.
    class Volume : public engine::Component {
    public:
        void on_trigger_stay(engine::Collider& other) override;
        void on_trigger_exit(engine::Collider& other) override;

    private:
        void report(engine::Collider& other, bool inside);
    };

    std::vector<glm::vec3> points;
    int destPoint = 0;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<AIController> AiController;
    float movementSpeed = 0.01f;
    bool flag = true;
    bool flag2 = false;
    bool CollideToPlayer = false;

    void startPetrolling();
    void GotoNextPoint();

    void awake() override;
    void update() override;

private:
    engine::Routine pause_at_point();
    bool arrived() const;
    void set_translate(float value) const;
};

}  // namespace hg
