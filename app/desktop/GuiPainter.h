#pragma once

#include "engine/ui/Canvas.h"

struct ImDrawList;

namespace hg::engine {
class Gui;
}  // namespace hg::engine

namespace hg::app::desktop {

// Paints the immediate-mode GUI's commands of the frame, in the reference canvas scaled to the
// window like the widgets. The game ships no texture files, so a texture is painted as the flat
// colour its name has in a small table.
void paint_gui(const engine::Gui& gui, const engine::CanvasView& canvas, ImDrawList& list);

}  // namespace hg::app::desktop
