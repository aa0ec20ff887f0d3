/*
 * Paints a round badge in layers from back to front: drop shadow, dark ring, shaded rim, coloured
 * face and a gloss on top. Sizes scale with the shorter side, and the badge stays centred in any
 * rectangle.
 */
#include "desktop/art/badge_painter.h"

#include <algorithm>
#include <array>

#include "desktop/art/colour.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

constexpr std::array<uint32_t, kBadgeColourCount> kBadgeColours = {
    0xe53935, 0xfb8c00, 0xfdd835, 0x7cb342, 0x2e7d32, 0x00897b,
    0x00acc1, 0x1e88e5, 0x3949ab, 0x8e24aa, 0xd81b60, 0x6d4c41,
};

}  // namespace

void PaintBadge(cairo_t* cr, int colourIndex, double width, double height) {
  // An index out of range takes the nearest end: -1 gives the first colour, 12 the last.
  const Colour c = Hex(kBadgeColours[static_cast<size_t>(std::clamp(colourIndex, 0, kBadgeColourCount - 1))]);
  const double s = std::min(width, height);
  // The shadow reaches 0.025 + 0.44 + 0.03 = 0.495 of the side below the centre, just inside the
  // edge.
  const double cx = width / 2, cy = height / 2, r = s * 0.44;
  Circle(cr, cx, cy + s * 0.025, r + s * 0.03);
  SetSource(cr, Hex(0x000000, 0.35));
  cairo_fill(cr);
  Circle(cr, cx, cy, r + s * 0.03);
  SetSource(cr, kInk);
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  FillVertical(cr, cy - r, cy + r, Lighter(c, 0.25), Darker(c, 0.45));
  cairo_new_path(cr);
  const double inner = r * 0.8;
  Circle(cr, cx, cy, inner);
  cairo_pattern_t* face = cairo_pattern_create_radial(cx - inner * 0.3, cy - inner * 0.4, 0, cx, cy, inner * 1.1);
  AddStop(face, 0, Lighter(c, 0.4));
  AddStop(face, 0.6, c);
  AddStop(face, 1, Darker(c, 0.2));
  cairo_set_source(cr, face);
  cairo_fill(cr);
  // Drops only this function's reference; the context holds its own while the pattern is its
  // source.
  cairo_pattern_destroy(face);
  Ellipse(cr, cx, cy - inner * 0.45, inner * 0.7, inner * 0.38);
  FillVertical(cr, cy - inner * 0.85, cy - inner * 0.1, Hex(0xffffff, 0.45), Hex(0xffffff, 0.0));
  cairo_new_path(cr);
}

}  // namespace desktop
