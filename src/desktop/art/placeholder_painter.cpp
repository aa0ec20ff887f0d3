/*
 * Paints a two-coloured checker with a question mark on top, using paths and flat colours alone.
 * The mark is stroked twice, wide in black and then narrower in white, which leaves a black rim
 * that keeps it readable on both checker colours.
 */
#include "desktop/art/placeholder_painter.h"

#include <algorithm>
#include <numbers>

#include "desktop/art/colour.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

// The question mark is drawn as a path: font text would load fonts for a picture that
// should never be seen.
void QuestionMark(cairo_t* cr, double cx, double cy, double s, double width) {
  constexpr double kPi = std::numbers::pi;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - s * 0.14, s * 0.17, kPi * 1.05, kPi * 2.25);
  cairo_curve_to(cr, cx + s * 0.02, cy - s * 0.02, cx, cy + s * 0.02, cx, cy + s * 0.1);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Circle(cr, cx, cy + s * 0.27, width * 0.6);
  cairo_fill(cr);
}

}  // namespace

void PaintPlaceholder(cairo_t* cr, double width, double height) {
  // An eighth of the shorter side: 8 for a 128 by 64 area. The floor of 2 keeps the loop step
  // above zero.
  const double square = std::max(2.0, std::min(width, height) / 8);
  SetSource(cr, Hex(0x000000));
  cairo_paint(cr);
  SetSource(cr, Hex(0xff00ff));
  for (int row = 0; row * square < height; ++row) {
    // Odd rows start one square in, which makes the checker.
    for (int col = row % 2; col * square < width; col += 2)
      cairo_rectangle(cr, col * square, row * square, square, square);
  }
  cairo_fill(cr);
  const double s = std::min(width, height);
  SetSource(cr, Hex(0x000000));
  QuestionMark(cr, width / 2, height / 2, s, s * 0.16);
  SetSource(cr, Hex(0xffffff));
  QuestionMark(cr, width / 2, height / 2, s, s * 0.09);
}

}  // namespace desktop
