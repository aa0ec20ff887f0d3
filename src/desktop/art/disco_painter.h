// The disco bomb's art: its icon and the light ray that sweeps the board.
#pragma once

#include <cairo.h>

namespace desktop {

void PaintDiscoIcon(cairo_t* cr, double width, double height);
// A white beam widening from its foot at the bottom centre; the game tints it.
void PaintDiscoRay(cairo_t* cr, double width, double height);

}  // namespace desktop
