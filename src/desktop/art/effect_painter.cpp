/*
 * Paints two white effects, a ring of rays and a soft flash, both fading from the centre of the
 * box to nothing at half its shorter side.
 */
#include "desktop/art/effect_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "desktop/art/colour.h"

namespace desktop {

void PaintRays(cairo_t* cr, double width, double height) {
  const double cx = width / 2, cy = height / 2, r = std::min(width, height) / 2;
  constexpr int kRays = 16;
  constexpr double kStep = 2 * std::numbers::pi / kRays;
  for (int i = 0; i < kRays; ++i) {
    const double a = i * kStep;
    cairo_move_to(cr, cx, cy);
    // A wedge reaches 0.22 of a step to either side of its angle: 9.9 of the 22.5 degrees, leaving
    // gaps of 12.6.
    cairo_line_to(cr, cx + r * std::cos(a - kStep * 0.22), cy + r * std::sin(a - kStep * 0.22));
    cairo_line_to(cr, cx + r * std::cos(a + kStep * 0.22), cy + r * std::sin(a + kStep * 0.22));
    cairo_close_path(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  AddStop(p, 0, Hex(0xffffff, 0.9));
  AddStop(p, 0.55, Hex(0xffffff, 0.45));
  AddStop(p, 1, Hex(0xffffff, 0));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void PaintFlash(cairo_t* cr, double width, double height) {
  const double cx = width / 2, cy = height / 2, r = std::min(width, height) / 2;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  AddStop(p, 0, Hex(0xffffff, 1));
  AddStop(p, 0.25, Hex(0xffffff, 0.8));
  AddStop(p, 0.6, Hex(0xffffff, 0.25));
  AddStop(p, 1, Hex(0xffffff, 0));
  cairo_set_source(cr, p);
  // Paints the whole clip area without a path; beyond r the gradient carries on its last stop,
  // which is fully transparent.
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

}  // namespace desktop
