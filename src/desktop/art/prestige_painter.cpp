/*
 * Paints a tank in side view inside a square centred in the given area, with all measures given as
 * fractions of its side s. The painting order builds the picture: the hull covers the turret's
 * lower edge, and the tracks cover the hull's.
 */
#include "desktop/art/prestige_painter.h"

#include <algorithm>

#include "desktop/art/colour.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {

namespace {

const Colour kHullTop = Hex(0x8fa05a);
const Colour kHullBottom = Hex(0x4e5a2c);

void Tracks(cairo_t* cr, double s, double ink) {
  RoundedRect(cr, s * 0.08, s * 0.62, s * 0.84, s * 0.22, s * 0.11);
  FillVertical(cr, s * 0.62, s * 0.84, Hex(0x4a4d55), Hex(0x24262b));
  Outline(cr, ink);
  for (int i = 0; i < 5; ++i) {
    // Wheel centres run from 0.2 s to 0.8 s in steps of 0.15 s, which centres the row on the
    // track.
    Circle(cr, s * (0.2 + 0.15 * i), s * 0.73, s * 0.065);
    FillVertical(cr, s * 0.67, s * 0.79, Hex(0xc9ccd3), Hex(0x7b7f88));
    Outline(cr, ink * 0.6);
  }
}

void Hull(cairo_t* cr, double s, double ink) {
  Polygon(cr, {{s * 0.1, s * 0.64}, {s * 0.16, s * 0.5}, {s * 0.86, s * 0.5}, {s * 0.92, s * 0.64}});
  FillVertical(cr, s * 0.5, s * 0.64, kHullTop, kHullBottom);
  Outline(cr, ink);
}

void Turret(cairo_t* cr, double s, double ink) {
  // The barrel starts inside the turret body, which is painted next and hides the joint.
  Bar(cr, {s * 0.5, s * 0.4}, {s * 0.95, s * 0.33}, s * 0.06);
  FillVertical(cr, s * 0.3, s * 0.43, Hex(0x7d8a4a), Hex(0x3f4822));
  Outline(cr, ink * 0.8);
  RoundedRect(cr, s * 0.3, s * 0.3, s * 0.36, s * 0.22, s * 0.08);
  FillVertical(cr, s * 0.3, s * 0.52, Lighter(kHullTop, 0.15), kHullBottom);
  Outline(cr, ink);
  Star(cr, s * 0.48, s * 0.41, 5, s * 0.06, s * 0.025);
  SetSource(cr, Hex(0xffd640));
  cairo_fill(cr);
}

}  // namespace

void PaintTank(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  cairo_save(cr);
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  const double ink = s * 0.03;
  Turret(cr, s, ink);
  Hull(cr, s, ink);
  Tracks(cr, s, ink);
  cairo_restore(cr);
}

}  // namespace desktop
