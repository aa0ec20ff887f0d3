/*
 * Paints the collection button, the weapon-experience gem and the rarity ribbon. These functions
 * work in the caller's coordinates without a translation, so centring offsets are added to the
 * points themselves. The button and gem scale with the shorter side, while the ribbon stretches to
 * the full width.
 */
#include "desktop/art/collection_painter.h"

#include <algorithm>
#include <array>

#include "desktop/art/colour.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {

void PaintCollectionIcon(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  const double ox = (width - s) / 2, oy = (height - s) / 2;
  const std::array<Colour, 4> fills{Hex(0x9aa3ad), Hex(0xc98a4b), Hex(0xd9dde2), Hex(0xf2c230)};
  for (int i = 0; i < 4; ++i) {
    // The remainder picks the column and the quotient the row: i = 3 gives 0.52 both ways. Frames
    // of 0.34 at a pitch of 0.38 leave a gap of 0.04.
    const double x = ox + s * (0.14 + 0.38 * (i % 2)), y = oy + s * (0.14 + 0.38 * (i / 2));
    RoundedRect(cr, x, y, s * 0.34, s * 0.34, s * 0.06);
    SetSource(cr, Darker(fills[static_cast<size_t>(i)], 0.1));
    cairo_fill_preserve(cr);
    Outline(cr, s * 0.03);
    Star(cr, x + s * 0.17, y + s * 0.17, 5, s * 0.1, s * 0.045);
    SetSource(cr, Lighter(fills[static_cast<size_t>(i)], 0.5));
    cairo_fill(cr);
  }
}

void PaintWExp(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  const double cx = width / 2, cy = height / 2;
  Polygon(cr, {{cx, cy - s * 0.44}, {cx + s * 0.38, cy - s * 0.1}, {cx, cy + s * 0.44}, {cx - s * 0.38, cy - s * 0.1}});
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - s * 0.44, 0, cy + s * 0.44);
  AddStop(g, 0, Hex(0x8ff7e6));
  AddStop(g, 1, Hex(0x0e8f85));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the gradient, so ours can be dropped here.
  cairo_pattern_destroy(g);
  Outline(cr, s * 0.05);
  // A narrower kite with the same top and bottom points reads as the gem's front facet.
  Polygon(cr, {{cx, cy - s * 0.44}, {cx + s * 0.12, cy - s * 0.1}, {cx, cy + s * 0.44}, {cx - s * 0.12, cy - s * 0.1}});
  SetSource(cr, Hex(0xffffff, 0.3));
  cairo_fill(cr);
  Sparkle(cr, cx - s * 0.16, cy - s * 0.2, s * 0.08);
  SetSource(cr, Hex(0xffffff, 0.9));
  cairo_fill(cr);
}

void PaintRarityRibbon(cairo_t* cr, int level, double width, double height) {
  const std::array<Colour, 6> looks{Hex(0x6fbf4a), Hex(0x3f8fe0), Hex(0x8e5ee8),
                                    Hex(0xe05ed0), Hex(0xf29a2e), Hex(0xf2d230)};
  // Clamping before subtracting keeps the index within the six colours.
  const Colour c = looks[static_cast<size_t>(std::clamp(level, 1, 6) - 1)];
  const double notch = height * 0.5;
  // The fifth and last points lie inward by half the height, cutting a V into both ends.
  Polygon(cr, {{0, 0}, {width, 0}, {width - notch, height / 2}, {width, height}, {0, height}, {notch, height / 2}});
  FillVertical(cr, 0, height, Lighter(c, 0.25), Darker(c, 0.2));
  Outline(cr, std::max(1.0, height * 0.08));
  for (int i = 0; i < level; ++i) {
    // Centres the row of stars: level 3 gives offsets of -0.8, 0 and 0.8 heights, level 2 gives
    // -0.4 and 0.4. Dividing by 2.0 keeps the half steps.
    Star(cr, width / 2 + (i - (level - 1) / 2.0) * height * 0.8, height / 2, 5, height * 0.32, height * 0.14);
    SetSource(cr, Hex(0xfff6c8));
    cairo_fill(cr);
  }
}

}  // namespace desktop
