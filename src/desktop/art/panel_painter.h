// Panels, bars and the plain shapes the renderer tints: backdrops for dialogs, progress
// bars, solid white and a white disc.
#pragma once

#include <cairo.h>

namespace desktop {

enum class PanelLook { Panel, Header, Dark, BarBackground, BarFill, White, Circle };

void PaintPanel(cairo_t* cr, PanelLook look, double width, double height);

}  // namespace desktop
