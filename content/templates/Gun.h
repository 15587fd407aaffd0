#pragma once

#include "engine/Engine.h"

// The inmate's gun. The inmate's template attaches it with `attach_gun(engine, inmate)`, then
// sets `Controller3DExample.Gun` to the returned object and `fireControl` to its
// FireController. It starts hidden (the right stick shows it) and sits at chest height ahead of
// the inmate; its bullets never touch the colliders of the object tree that holds it.
namespace hg::content {

const engine::Template& gun_template();
engine::SceneObject& attach_gun(engine::Engine& engine, engine::SceneObject& holder);

}  // namespace hg::content
