// Light effects, white so the renderer can tint them: sunburst rays and a radial flash.
#pragma once

#include <cairo.h>

namespace desktop {

void PaintRays(cairo_t* cr, double width, double height);
void PaintFlash(cairo_t* cr, double width, double height);

}  // namespace desktop
