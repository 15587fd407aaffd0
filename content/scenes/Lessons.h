#pragma once

#include "engine/Engine.h"

namespace hg {
class EnemySpawnManager;
class HudScript;
}  // namespace hg

// The lessons of the first levels, the hint sequence and the bribe, as the gameplay scenes hold
// them: the lessons' volumes, barriers and guards, and their components wired to the HUD's
// pieces (content/ui/LessonHud.h). Each lesson switches itself on for its level and first play.
namespace hg::content {

// What every gameplay scene has: the hint sequence over the spawner's hint spots, the bribe's
// quiet spot and conversation, and the lock on the controls (the gun lesson's component).
void add_hints_and_bribe(engine::Engine& engine, HudScript& hud, engine::SceneObject& inmate,
                         EnemySpawnManager& spawner);
// The riot block's lessons: the first level's walk, sneak and punch, the second level's sneak,
// the fourth's super move and the seventh's gun, and the riot levels' attack buttons.
void add_riot_lessons(engine::Engine& engine, HudScript& hud, engine::SceneObject& inmate,
                      EnemySpawnManager& spawner);
// The office prison's lessons: the first escape level's walk, the second's sneak, punch and kick,
// the fourth's bat and the camera lesson.
void add_escape_lessons(engine::Engine& engine, HudScript& hud, EnemySpawnManager& spawner);

}  // namespace hg::content
