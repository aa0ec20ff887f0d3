// What a sprite without a generator shows: loud enough to be noticed at once.
#pragma once

#include <cairo.h>

namespace desktop {

// A magenta and black checker with a white "?" in the middle.
void PaintPlaceholder(cairo_t* cr, double width, double height);

}  // namespace desktop
