/*
 * Hands the shared bullet code its rules: one second of life and no fixed damage.
 */
#include "player/BulletController.h"

#include "core/Constants.h"

namespace hg {

const BulletControllerBase::Rules& BulletController::inmate_rules() {
    // Static, since the base keeps only a reference to the rules.
    static const Rules rules{1.0, Constants::BRASK_TAG_ENEMY, std::nullopt, {"EnvWalls", "door"}};
    return rules;
}

BulletController::BulletController() : BulletControllerBase(inmate_rules()) {}

}  // namespace hg
