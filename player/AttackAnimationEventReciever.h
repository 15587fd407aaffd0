#pragma once

#include "engine/SceneObject.h"

namespace hg::engine {
class AudioSource;
}

namespace hg {

class WeaponCollisionCheck;

// Arms and disarms a fighter's weapons when its attack animations say the swing starts and ends.
class AttackAnimationEventReciever : public engine::Component {
public:
    bool isPlayer = true;
    engine::Ref<engine::AudioSource> swingSound;
    engine::Ref<engine::AudioSource> PunchSound;
    engine::Ref<WeaponCollisionCheck> weapon;
    engine::Ref<WeaponCollisionCheck> LegWeapon;

    void OnWeaponAttackStart();
    void OnWeaponAttackEnd();
    void OnKickAttackStart();
    void OnKickAttackEnd();
    void OnDownDefenseStart();
    void OnDownDefenseEnd();
    void playAttackSound();
    void disableWeaponObject();

    void awake() override;
    void start() override;
};

}  // namespace hg
