/*
 * Plain value data that starts as a SoldierMg with zero stats, to be filled from an asset or from
 * another instance.
 */
#pragma once

namespace hg::engine {
class AssetReader;
}

namespace hg {

// The stats of one kind of pooled enemy unit of the mission levels.
struct EnemyDO {
    // The numbers match positions in the name table behind read_fields, so they must stay
    // contiguous from 0.
    enum class Type { SoldierMg = 0, SoldierRocket = 1, Car = 2, Tank = 3, Helicopter = 4 };

    // Unlike the stats below, the KP_ and CASH_ values are fixed at compile time and not read from
    // the asset.
    static constexpr int KP_SOLDIER = 1;
    static constexpr int KP_COMMANDO = 2;
    static constexpr int KP_COPCAR = 4;
    static constexpr int KP_COPTER = 10;
    static constexpr int KP_TANK = 20;
    static constexpr int CASH_SOLDIER = 10;
    static constexpr int CASH_ROCKET = 15;
    static constexpr int CASH_COPCAR = 65;
    static constexpr int CASH_COPTER = 125;
    static constexpr int CASH_TANK = 365;

    Type type = Type::SoldierMg;
    float health = 0.0f;
    float fireDamage = 0.0f;
    float fireRate = 0.0f;
    float moveSpeed = 0.0f;
    float stopDistance = 0.0f;
    float recycleDelay = 0.0f;

    void copyValues(const EnemyDO& edo);
    void read_fields(engine::AssetReader& reader);
};

}  // namespace hg
