#pragma once

#include <vector>

#include "engine/Template.h"

// The guards. Both lists are indexed by a spawn marker's `prefabID`, and level files are
// written against this table:
//
//   prefabID  attack style (`AIController.type`)  kind
//   0 1 2 3 4 punch, stick, taser, random, gun     normal: `SmartEnemy` false, `isNormalEnemy` true
//   5 6 7 8 9 punch, stick, taser, random, gun     smart: `SmartEnemy` true, `isNormalEnemy` false
//
// `guard_templates()` serves ESCAPE and SURVIVAL: those guards start with `isNeedToChase` set,
// so each one goes for the player who comes within its `runThreshold`. `riot_guard_templates()`
// serves RIOT: those guards stand or patrol until they see the player, are hit or hear an
// alarm, and carry the sneak-kill zone behind them.
//
// Every guard stands with its feet at its origin, tagged "EnemyTank", targets "PlayerTank",
// and carries a body capsule, a navigation agent, the guard animator, its weapon (the spawner
// sets its `hitDamage`), a patrol volume, a detection volume, an eye point, a vision cone and a
// blood pool. Colours: punch blue, stick green, taser yellow, random purple, gun grey; smart
// guards wear a red cap.
namespace hg::content {

const std::vector<const engine::Template*>& guard_templates();
const std::vector<const engine::Template*>& riot_guard_templates();

}  // namespace hg::content
