// The ammo crate that lands on a cell: closed, with its lid thrown open, and a golden one.
#pragma once

#include <cairo.h>

namespace desktop {

enum class CrateLook { Closed, Open, Golden };

void PaintCrate(cairo_t* cr, CrateLook look, double width, double height);

}  // namespace desktop
