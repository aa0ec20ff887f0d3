/*
 * Paints the upgrade and level icons and the held-down buy buttons. PaintProgressionIcon moves the
 * origin to a centred square of side s and calls one icon function, which draws in fractions of s
 * from back to front. Buttons skip the square and stretch over the full area.
 */
#include "desktop/art/progression_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "desktop/art/button_painter.h"
#include "desktop/art/colour.h"
#include "desktop/art/crate_painter.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

constexpr double kPi = std::numbers::pi;

void Clock(cairo_t* cr, double s) {
  const double ink = s * 0.05;
  Circle(cr, s / 2, s / 2, s * 0.42);
  FillVertical(cr, s * 0.08, s * 0.92, Hex(0xfff3c4), Hex(0xe0b94a));
  Outline(cr, ink);
  Circle(cr, s / 2, s / 2, s * 0.33);
  SetSource(cr, Hex(0xffffff));
  cairo_fill_preserve(cr);
  Outline(cr, ink * 0.6);
  // Both hands start at the exact centre, and the round pin painted last hides where they meet.
  Bar(cr, {s / 2, s / 2}, {s / 2, s * 0.25}, s * 0.07);
  SetSource(cr, kInk);
  cairo_fill(cr);
  Bar(cr, {s / 2, s / 2}, {s * 0.68, s * 0.6}, s * 0.06);
  SetSource(cr, Hex(0xd8342a));
  cairo_fill(cr);
  Circle(cr, s / 2, s / 2, s * 0.05);
  SetSource(cr, kInk);
  cairo_fill(cr);
}

// Adds a closed star of ten corners, 36 degrees apart, switching between the two radii. The start
// angle of -90 degrees points up because y grows downwards: corner 0 is at (cx, cy - outer), and
// corner 1 is on the inner radius at -54 degrees.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -kPi / 2 + i * kPi / 5;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Inside this unnamed namespace the name hides the six-argument Star of shapes.h, so the path
// comes from StarPath.
void Star(cairo_t* cr, double s) {
  // The lower tips reach just 0.81 of the outer radius down, so the centre sits below the middle:
  // the star spans 0.07 s to about 0.90 s.
  StarPath(cr, s / 2, s * 0.53, s * 0.46, s * 0.21);
  FillVertical3(cr, s * 0.07, s * 0.95, Hex(0xfff0a0), Hex(0xffc21a), Hex(0xd9820a));
  Outline(cr, s * 0.05);
  Gloss(cr, s * 0.32, s * 0.22, s * 0.36, s * 0.2, s * 0.1, 0.35);
}

void Double(cairo_t* cr, double s) {
  cairo_save(cr);
  cairo_translate(cr, s * 0.02, s * 0.02);
  PaintCrate(cr, CrateLook::Closed, s * 0.62, s * 0.62);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, s * 0.36, s * 0.36);
  PaintCrate(cr, CrateLook::Closed, s * 0.62, s * 0.62);
  cairo_restore(cr);
}

void ArrowUp(cairo_t* cr, double s) {
  UpArrow(cr, s, s * 0.06, s * 0.94);
  FillVertical(cr, s * 0.06, s * 0.94, Hex(0x8cf06a), Hex(0x2c9a24));
  Outline(cr, s * 0.05);
}

void Moon(cairo_t* cr, double s) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, s * 0.5, s * 0.5, s * 0.4, 0, 2 * kPi);
  // Without a new sub-path, the arc would be joined to the end of the first circle by a straight
  // line.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, s * 0.66, s * 0.38, s * 0.32, 2 * kPi, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillVertical(cr, s * 0.1, s * 0.9, Hex(0xfff6c8), Hex(0xe8c04a));
  Outline(cr, s * 0.04);
  // The fill rule belongs to the cairo state, not to the path, so it is set back here for the
  // fills that follow.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (const auto& [x, y] : {std::pair{0.78, 0.72}, std::pair{0.86, 0.18}}) {
    StarPath(cr, s * x, s * y, s * 0.08, s * 0.035);
    SetSource(cr, Hex(0xffffff));
    cairo_fill(cr);
  }
}

void Storm(cairo_t* cr, double s) {
  Circle(cr, s * 0.36, s * 0.34, s * 0.2);
  Circle(cr, s * 0.6, s * 0.3, s * 0.24);
  cairo_rectangle(cr, s * 0.2, s * 0.3, s * 0.62, s * 0.22);
  FillVertical(cr, s * 0.06, s * 0.52, Hex(0xdfe6f0), Hex(0x8a98ac));
  Polygon(cr, {{s * 0.52, s * 0.42},
               {s * 0.34, s * 0.7},
               {s * 0.48, s * 0.7},
               {s * 0.4, s * 0.96},
               {s * 0.68, s * 0.6},
               {s * 0.54, s * 0.6},
               {s * 0.64, s * 0.42}});
  FillVertical(cr, s * 0.42, s * 0.96, Hex(0xfff27a), Hex(0xf0a010));
  Outline(cr, s * 0.04);
}

}  // namespace

void PaintProgressionIcon(cairo_t* cr, ProgressionIcon icon, double width, double height) {
  const double s = std::min(width, height);
  // The restore at the end undoes the shift along with any line width, source or fill rule an icon
  // has set.
  cairo_save(cr);
  // A 100 by 60 area gives s = 60 and moves the origin to (20, 0).
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  switch (icon) {
    case ProgressionIcon::Clock:
      Clock(cr, s);
      break;
    case ProgressionIcon::Star:
      Star(cr, s);
      break;
    case ProgressionIcon::Double:
      Double(cr, s);
      break;
    case ProgressionIcon::ArrowUp:
      ArrowUp(cr, s);
      break;
    case ProgressionIcon::Moon:
      Moon(cr, s);
      break;
    case ProgressionIcon::Storm:
      Storm(cr, s);
      break;
  }
  cairo_restore(cr);
}

void PaintPressedButton(cairo_t* cr, PressedButton look, double width, double height) {
  const Colour base = look == PressedButton::Green  ? Hex(0x2f8a26)
                      : look == PressedButton::Blue ? Hex(0x2260a8)
                                                    : Hex(0x5e646c);
  BevelRect(cr, 0, 0, width, height, std::min(width, height) * 0.24, base);
}

}  // namespace desktop
