/*
 * Draws a mirror ball icon and a white light beam. The icon is laid out in a centred square and
 * built from back to front: shaded ball, clipped tiles, rim, cap and sparkle. The beam instead
 * stretches over the full width and height it is given.
 */
#include "desktop/art/disco_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "desktop/art/colour.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {

void PaintDiscoIcon(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  cairo_save(cr);
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  const double r = s * 0.4;
  Circle(cr, s / 2, s * 0.55, r);
  FillVertical(cr, s * 0.15, s * 0.95, Hex(0xeef2ff), Hex(0x6f7ba8));
  // This inner save exists for the clip alone: the tiles are cut off at the ball's edge, and the
  // matching restore lets the rim and cap be drawn outside it.
  cairo_save(cr);
  Circle(cr, s / 2, s * 0.55, r);
  cairo_clip(cr);
  // Mirror tiles in a few bright hues.
  const Colour tiles[] = {Hex(0xff5db1), Hex(0x5de1ff), Hex(0xffe45d), Hex(0x8d5dff)};
  const double step = s * 0.13;
  int n = 0;
  // n runs on from row to row. A row holds seven tiles, so the next one starts at n = 7, with
  // colour 3, and the colours and the bright every-third tiles shift instead of forming columns.
  for (double y = s * 0.15; y < s; y += step)
    for (double x = s * 0.1; x < s * 0.9; x += step, ++n) {
      RoundedRect(cr, x + step * 0.08, y + step * 0.08, step * 0.84, step * 0.84, step * 0.15);
      SetSource(cr, WithAlpha(tiles[n % 4], n % 3 == 0 ? 0.85 : 0.35));
      cairo_fill(cr);
    }
  cairo_restore(cr);
  Circle(cr, s / 2, s * 0.55, r);
  Outline(cr, s * 0.04);
  RoundedRect(cr, s * 0.44, s * 0.05, s * 0.12, s * 0.12, s * 0.03);
  SetSource(cr, Hex(0x9aa0ad));
  cairo_fill_preserve(cr);
  Outline(cr, s * 0.025);
  Sparkle(cr, s * 0.3, s * 0.38, s * 0.09);
  SetSource(cr, Hex(0xffffff));
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintDiscoRay(cairo_t* cr, double width, double height) {
  // The gradient runs upwards, so stop 0 is the foot at y = height and the beam has faded out by
  // the top.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, height, 0, 0);
  AddStop(fade, 0, WithAlpha(Hex(0xffffff), 0.9));
  AddStop(fade, 0.7, WithAlpha(Hex(0xffffff), 0.35));
  AddStop(fade, 1, WithAlpha(Hex(0xffffff), 0));
  Polygon(cr, {{width * 0.45, height}, {width * 0.55, height}, {width, 0}, {0, 0}});
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

}  // namespace desktop
