// Colour arithmetic for the art generators.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace desktop {

// In doubles, as cairo takes them; opaque white until set, as engine::Color is.
struct Colour {
  double r = 1, g = 1, b = 1, a = 1;
};

Colour Hex(uint32_t rgb, double alpha = 1.0);
Colour Mix(Colour from, Colour to, double t);
Colour Lighter(Colour c, double t);
Colour Darker(Colour c, double t);
Colour WithAlpha(Colour c, double alpha);
// Hue in degrees, saturation and value in 0..1.
Colour FromHsv(double hue, double saturation, double value, double alpha = 1.0);

void SetSource(cairo_t* cr, Colour c);
void AddStop(cairo_pattern_t* pattern, double offset, Colour c);

}  // namespace desktop
