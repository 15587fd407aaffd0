#pragma once

#include "engine/Template.h"

// The people of a level who are not fighters: the inmate's partners (wife and girlfriend), who
// walk with him on escape levels, and the prisoners idling in the cells. Each stands with its
// feet at the object's origin.
namespace hg::content {

const engine::Template& wife_template();
const engine::Template& girlfriend_template();
// A prisoner starts inactive; the cell block's InmateController wakes some. Its cell door is
// scene data, set on its `Inmates` by the scene.
const engine::Template& prisoner_template();

}  // namespace hg::content
