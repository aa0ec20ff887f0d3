// The board: its steel backdrop, the cell slots (plain, highlighted, locked) and the
// cardboard box that can block a cell.
#pragma once

#include <cairo.h>

namespace desktop {

enum class CellLook { Plain, Glow, Locked };

void PaintCell(cairo_t* cr, CellLook look, double width, double height);
void PaintRemovableBox(cairo_t* cr, double width, double height);
void PaintBackground(cairo_t* cr, double width, double height);

}  // namespace desktop
