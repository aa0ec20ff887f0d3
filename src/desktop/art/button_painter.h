// Bevelled buttons. Their edges are uniform all round so the renderer can stretch them
// as nine slices.
#pragma once

#include <cairo.h>

#include "desktop/art/colour.h"

namespace desktop {

enum class ButtonLook { Green, Blue, Orange, Gray, Red, Round };

void PaintButton(cairo_t* cr, ButtonLook look, double width, double height);
// A settings switch: a pill track, green with the knob on the right when on, grey with it on the left when off.
void PaintSwitch(cairo_t* cr, bool on, double width, double height);
// A raised rounded rectangle in `base`, filling the box.
void BevelRect(cairo_t* cr, double x, double y, double w, double h, double radius, Colour base);

}  // namespace desktop
