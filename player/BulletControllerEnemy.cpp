/*
 * Hands the shared bullet code its rules: two seconds of life and a fixed damage.
 */
#include "player/BulletControllerEnemy.h"

#include "core/Constants.h"

namespace hg {

const BulletControllerBase::Rules& BulletControllerEnemy::guard_rules() {
    // The base stores a reference, so the rules must outlive each bullet.
    static const Rules rules{
        2.0, Constants::BRASK_TAG_PLAYER, BulletControllerEnemy::hit_damage, {"Wall", "door"}};
    return rules;
}

BulletControllerEnemy::BulletControllerEnemy() : BulletControllerBase(guard_rules()) {}

}  // namespace hg
