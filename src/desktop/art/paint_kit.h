// Small drawing steps shared by the flat sprites (not the weapons, which use Sticker).
#pragma once

#include <cairo.h>

#include "desktop/art/colour.h"

namespace desktop {

inline const Colour kInk = Hex(0x15171c);

// Fills the current path with a top-to-bottom gradient and keeps the path.
void FillVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom);
// Fills the current path with three stops top, middle, bottom and keeps the path.
void FillVertical3(cairo_t* cr, double y0, double y1, Colour top, Colour middle, Colour bottom);
// Strokes the current path in the outline ink and clears it.
void Outline(cairo_t* cr, double width, Colour ink = kInk);
// A soft round glow, brightest at the centre.
void RadialGlow(cairo_t* cr, double cx, double cy, double radius, Colour centre);
// A white gloss over the top part of a rounded rectangle.
void Gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double strength);

}  // namespace desktop
