#pragma once

#include <string>
#include <vector>

#include "core/PoolHandler.h"
#include "engine/Routine.h"

namespace hg {

// A pooled flame sprite: flies straight on, shrinking to nothing, then goes back to its pool.
class FireEffectParticleScript : public engine::Component, public FireableEffect {
public:
    // The sprite's material, known by the texture it shows.
    struct Material {
        std::string texture;
    };

    float recycleTime = 1.0f;
    float movementSpeed = 0.0f;
    Material currentMaterial;
    std::vector<std::string> fireTextures;

    void fire(const glm::vec3& angle, int matId) override;

private:
    void show_texture(int matId);
    engine::Routine burn();

    engine::RoutineHandle burning_;
};

}  // namespace hg
