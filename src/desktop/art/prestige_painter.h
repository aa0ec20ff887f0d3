// The prestige art: the tank built from gun parts.
#pragma once

#include <cairo.h>

namespace desktop {

void PaintTank(cairo_t* cr, double width, double height);

}  // namespace desktop
