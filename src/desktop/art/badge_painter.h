// The round badges behind a cell's tier number, one of 12 colours.
#pragma once

#include <cairo.h>

namespace desktop {

inline constexpr int kBadgeColourCount = 12;

void PaintBadge(cairo_t* cr, int colourIndex, double width, double height);

}  // namespace desktop
