/*
 * Builds and blends colours and passes them to cairo, with channels as fractions of 1.
 */
#include "desktop/art/colour.h"

#include <algorithm>
#include <cmath>

namespace desktop {

Colour Hex(uint32_t rgb, double alpha) {
  // Reads 0xRRGGBB: 0xff8000 becomes 1, about 0.5 and 0. Bits above the low 24 are ignored.
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Colour Mix(Colour from, Colour to, double t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// The white takes the alpha of c, so blending leaves the opacity unchanged.
Colour Lighter(Colour c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }

Colour Darker(Colour c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }

Colour WithAlpha(Colour c, double alpha) { return {c.r, c.g, c.b, alpha}; }

Colour FromHsv(double hue, double saturation, double value, double alpha) {
  // The double fmod wraps negative hues too: -30 becomes 330, then h = 5.5, the last sector.
  const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
  const double c = value * saturation;
  // At hue 30 with full saturation and value, h = 0.5 and x = 0.5, giving 1, 0.5, 0: orange.
  const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  const double m = value - c;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {std::clamp(r + m, 0.0, 1.0), std::clamp(g + m, 0.0, 1.0), std::clamp(b + m, 0.0, 1.0), alpha};
}

void SetSource(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void AddStop(cairo_pattern_t* pattern, double offset, Colour c) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

}  // namespace desktop
