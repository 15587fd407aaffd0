#pragma once

#include "engine/SceneObject.h"

namespace hg {

// The escape objects lock the attack controls while a panel asks something of the player, through
// the firing tutorial's two steps: the tutorial object answers "disabelButtons" and
// "enableButtons". Nothing happens where the scene has no such tutorial.
void lock_attack_controls(const engine::Ref<engine::SceneObject>& tutorial, bool locked);

}  // namespace hg
