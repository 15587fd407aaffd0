/*
 * Turns named animation messages into calls on the hand and leg weapons. Awake binds the names to
 * their handlers and start tells both weapons whose side they are on; after that the messages
 * drive everything. An attack's start message switches a collider and canHit on and its end
 * message switches them off, so the two have to come as a pair. The player's hand attack also
 * raises a global flag, while for other fighters the weapon itself is told of the attack.
 */
#include "player/AttackAnimationEventReciever.h"

#include "core/Constants.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "player/WeaponCollisionCheck.h"

namespace hg {

void AttackAnimationEventReciever::awake() {
    register_message("OnWeaponAttackStart", [this] { OnWeaponAttackStart(); });
    register_message("OnWeaponAttackEnd", [this] { OnWeaponAttackEnd(); });
    register_message("OnKickAttackStart", [this] { OnKickAttackStart(); });
    register_message("OnKickAttackEnd", [this] { OnKickAttackEnd(); });
    register_message("OnDownDefenseStart", [this] { OnDownDefenseStart(); });
    register_message("OnDownDefenseEnd", [this] { OnDownDefenseEnd(); });
    register_message("playAttackSound", [this] { playAttackSound(); });
    register_message("disableWeaponObject", [this] { disableWeaponObject(); });
}

void AttackAnimationEventReciever::start() {
    if (auto* hand = weapon.get()) hand->SetIsPlayer(isPlayer);
    if (auto* leg = LegWeapon.get()) leg->SetIsPlayer(isPlayer);
}

void AttackAnimationEventReciever::OnWeaponAttackStart() {
    auto* hand = weapon.get();
    // Without a hand weapon the whole attack is skipped, the global flag and the sound included.
    if (!hand) return;
    hand->enableCollider();
    hand->canHit = true;
    if (!isPlayer) {
        hand->setEnemyAttack(true);
        return;
    }
    Constants::isAttackStart = true;
    // Only an equipped value of 1 picks the swing sound; other values pick the punch.
    Methods::playSound(PreferenceManager::getWeaponEquipped() == 1 ? swingSound.get() : PunchSound.get());
}

void AttackAnimationEventReciever::OnWeaponAttackEnd() {
    auto* hand = weapon.get();
    if (!hand) return;
    hand->disableCollider();
    hand->canHit = false;
    // Clears the mark that the start handler set for this side: the global flag or the weapon's
    // own.
    if (isPlayer)
        Constants::isAttackStart = false;
    else
        hand->setEnemyAttack(false);
}

void AttackAnimationEventReciever::OnKickAttackStart() {
    if (auto* leg = LegWeapon.get()) {
        leg->enableCollider();
        leg->canHit = true;
        if (!isPlayer) leg->setEnemyAttack(true);
    }
    // Stands outside the leg check, so the player's kick sounds even with no leg weapon. A kick
    // does not touch the global attack flag.
    if (isPlayer) Methods::playSound(PunchSound.get());
}

void AttackAnimationEventReciever::OnKickAttackEnd() {
    auto* leg = LegWeapon.get();
    if (!leg) return;
    leg->disableCollider();
    leg->canHit = false;
    if (!isPlayer) leg->setEnemyAttack(false);
}

void AttackAnimationEventReciever::OnDownDefenseStart() {
    if (auto* hand = weapon.get()) {
        // Only the collider and the down mark change here; canHit keeps the value the attack
        // handlers gave it.
        hand->disableCollider();
        hand->SetIsDownAnim(true);
    }
}

void AttackAnimationEventReciever::OnDownDefenseEnd() {
    if (auto* hand = weapon.get()) {
        hand->enableCollider();
        hand->SetIsDownAnim(false);
    }
}

void AttackAnimationEventReciever::playAttackSound() { Methods::playSound(swingSound.get()); }

void AttackAnimationEventReciever::disableWeaponObject() {
    auto* hand = weapon.get();
    if (!hand) return;
    hand->canHit = false;
    // Destroys the object that carries the weapon, not this fighter.
    engine().destroy(hand->object());
}

}  // namespace hg
