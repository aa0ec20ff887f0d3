/*
 * Draws four currency icons with cairo. PaintCurrency fits the largest centred square into the
 * caller's box, moves the origin to its corner and hands its side s to one helper, so the helpers
 * measure in fractions of s and know nothing of the real box. They work from back to front:
 * FillVertical keeps the path so that Outline can stroke the same shape, and Outline then uses the
 * path up.
 */
#include "desktop/art/currency_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "desktop/art/colour.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

constexpr double kPi = std::numbers::pi;

void Coin(cairo_t* cr, double s) {
  // The ink width scales with the icon but stops at 1 unit, so the outline does not fade away at
  // small sizes.
  const double cx = s / 2, cy = s / 2, r = s * 0.44, ink = std::max(1.0, s * 0.035);
  Circle(cr, cx, cy, r);
  FillVertical(cr, cy - r, cy + r, Hex(0xffe680), Hex(0xc07a00));
  Outline(cr, ink);
  Circle(cr, cx, cy, r * 0.78);
  // The inner disc runs dark to light, the reverse of the rim, which makes the face look sunk into
  // the coin.
  FillVertical(cr, cy - r, cy + r, Hex(0xe0a010), Hex(0xffe070));
  SetSource(cr, Hex(0x8a5200, 0.6));
  cairo_set_line_width(cr, ink * 0.6);
  cairo_stroke(cr);
  Star(cr, cx, cy + r * 0.04, 5, r * 0.5, r * 0.22);
  FillVertical(cr, cy - r * 0.5, cy + r * 0.5, Hex(0xfff6c0), Hex(0xf0b000));
  SetSource(cr, Hex(0x8a5200, 0.8));
  cairo_set_line_width(cr, ink * 0.5);
  cairo_stroke(cr);
  Ellipse(cr, cx - r * 0.35, cy - r * 0.5, r * 0.22, r * 0.1);
  SetSource(cr, Hex(0xffffff, 0.7));
  cairo_fill(cr);
}

void XCoin(cairo_t* cr, double s) {
  const double cx = s / 2, cy = s / 2, r = s * 0.44, ink = std::max(1.0, s * 0.035);
  // An eight-sided cut gem set in a round rim.
  Circle(cr, cx, cy, r);
  FillVertical(cr, cy - r, cy + r, Hex(0xb48cff), Hex(0x3a1a9a));
  Outline(cr, ink);
  const double g = r * 0.8;
  for (int i = 0; i < 8; ++i) {
    // Facet i is centred on i * 45 degrees; starting half a facet earlier puts its middle, not its
    // edge, on that angle.
    const double a0 = i * kPi / 4 - kPi / 8, a1 = a0 + kPi / 4;
    Polygon(cr,
            {{cx, cy}, {cx + g * std::cos(a0), cy + g * std::sin(a0)}, {cx + g * std::cos(a1), cy + g * std::sin(a1)}});
    // Shades by the facet's middle angle. With y pointing down, i = 5 (225 degrees, upper left)
    // gives cos(360) and light 1, while i = 1 (lower right) gives light 0.
    const double light = 0.5 + 0.5 * std::cos(a0 + kPi / 8 + kPi * 0.75);
    SetSource(cr, Mix(Hex(0x3050e0), Hex(0xc0a0ff), light));
    cairo_fill(cr);
  }
  const double k = r * 0.32, w = r * 0.2;
  Bar(cr, {cx - k, cy - k}, {cx + k, cy + k}, w);
  Bar(cr, {cx - k, cy + k}, {cx + k, cy - k}, w);
  SetSource(cr, kInk);
  cairo_set_line_width(cr, ink);
  // Ink goes down first and the white fill on top, which hides the inner half of the stroke and
  // the lines where the two bars cross.
  cairo_stroke_preserve(cr);
  SetSource(cr, Hex(0xffffff));
  cairo_fill(cr);
  Sparkle(cr, cx + r * 0.5, cy - r * 0.55, r * 0.3);
  SetSource(cr, Hex(0xffffff, 0.95));
  cairo_fill(cr);
}

void GunParts(cairo_t* cr, double s) {
  const double cx = s / 2, cy = s / 2, ink = std::max(1.0, s * 0.035);
  const double outer = s * 0.44, inner = s * 0.34;
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth * 4; ++i) {
    const double a = (i / 4.0) * 2 * kPi / kTeeth;
    // Four points make one tooth: inner, outer, outer, inner. For the first tooth, i = 1 and 2 lie
    // on the outer radius at 11.25 and 22.5 degrees, and i = 3 drops back at 33.75.
    const double r = (i % 4 == 1 || i % 4 == 2) ? outer : inner;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  Circle(cr, cx, cy, s * 0.12);
  // Even-odd filling leaves the centre circle as a hole whichever way the two outlines run. The
  // rule is part of the cairo state, so it is set back to winding straight after.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillVertical(cr, cy - outer, cy + outer, Hex(0xdfe6ee), Hex(0x4e5864));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Outline(cr, ink);
  Circle(cr, cx, cy, s * 0.24);
  Circle(cr, cx, cy, s * 0.12);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillVertical(cr, cy - s * 0.24, cy + s * 0.24, Hex(0xffb060), Hex(0xb0501a));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Outline(cr, ink * 0.7);
}

void Ticket(cairo_t* cr, double s) {
  const double ink = std::max(1.0, s * 0.035);
  cairo_save(cr);
  cairo_translate(cr, s / 2, s / 2);
  cairo_rotate(cr, -0.35);
  // The origin is now the ticket's centre, so the notches sit at y = 0. After the tilt the corners
  // reach about 0.48 s sideways, just inside the square.
  const double w = s * 0.84, h = s * 0.5, notch = h * 0.16;
  const double x0 = -w / 2, y0 = -h / 2;
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x0 + w, y0);
  cairo_line_to(cr, x0 + w, -notch);
  // Going through decreasing angles takes the arc by way of 180 degrees, so it bites into the
  // ticket instead of bulging out. The left notch does the same by way of 0.
  cairo_arc_negative(cr, x0 + w, 0, notch, -kPi / 2, kPi / 2);
  cairo_line_to(cr, x0 + w, y0 + h);
  cairo_line_to(cr, x0, y0 + h);
  cairo_line_to(cr, x0, notch);
  cairo_arc_negative(cr, x0, 0, notch, kPi / 2, -kPi / 2);
  cairo_close_path(cr);
  FillVertical(cr, y0, y0 + h, Hex(0xffd060), Hex(0xf07020));
  Outline(cr, ink);
  const double stub = x0 + w * 0.28;
  SetSource(cr, Hex(0x7a2a00, 0.6));
  const double dash[] = {s * 0.03, s * 0.025};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, ink * 0.7);
  cairo_move_to(cr, stub, y0 + h * 0.12);
  cairo_line_to(cr, stub, y0 + h * 0.88);
  cairo_stroke(cr);
  // Without this reset the star's outline below would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  Star(cr, (stub + x0 + w) / 2, h * 0.03, 5, h * 0.3, h * 0.13);
  SetSource(cr, Hex(0xffffff, 0.95));
  cairo_fill_preserve(cr);
  Outline(cr, ink * 0.6, Hex(0x7a2a00, 0.8));
  cairo_restore(cr);
}

}  // namespace

void PaintCurrency(cairo_t* cr, Currency currency, double width, double height) {
  const double s = std::min(width, height);
  cairo_save(cr);
  // A 120 by 80 box gives s = 80 and a shift of (20, 0).
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  switch (currency) {
    case Currency::Coin:
      Coin(cr, s);
      break;
    case Currency::XCoin:
      XCoin(cr, s);
      break;
    case Currency::GunParts:
      GunParts(cr, s);
      break;
    case Currency::Ticket:
      Ticket(cr, s);
      break;
  }
  cairo_restore(cr);
}

}  // namespace desktop
