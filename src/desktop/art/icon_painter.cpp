/*
 * Draws the small interface symbols. PaintIcon centres a square in the caller's box and passes its
 * side s to one helper, which places its shapes in fractions of s. Padlock is the exception: it
 * takes a centre and a size, so other code can put a lock wherever it likes. The helpers change
 * line widths, caps and joins freely, since PaintIcon saves the state before and restores it after
 * them; a direct caller of Padlock has no such cover.
 */
#include "desktop/art/icon_painter.h"

#include <algorithm>
#include <numbers>

#include "desktop/art/colour.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

void Video(cairo_t* cr, double s) {
  const double ink = s * 0.04;
  // The antenna is drawn before the case, whose top edge at 0.3 s hides the bend at 0.32 s.
  cairo_move_to(cr, s * 0.38, s * 0.22);
  cairo_line_to(cr, s * 0.5, s * 0.32);
  cairo_line_to(cr, s * 0.64, s * 0.16);
  Outline(cr, ink, kInk);
  RoundedRect(cr, s * 0.1, s * 0.3, s * 0.8, s * 0.56, s * 0.1);
  FillVertical(cr, s * 0.3, s * 0.86, Hex(0xff8a3d), Hex(0xc4401a));
  Outline(cr, ink);
  RoundedRect(cr, s * 0.18, s * 0.37, s * 0.64, s * 0.42, s * 0.06);
  FillVertical(cr, s * 0.37, s * 0.79, Hex(0x4aa8ff), Hex(0x1a4a9a));
  Outline(cr, ink * 0.6);
  Polygon(cr, {{s * 0.42, s * 0.45}, {s * 0.62, s * 0.58}, {s * 0.42, s * 0.71}});
  SetSource(cr, Hex(0xffffff));
  cairo_fill_preserve(cr);
  Outline(cr, ink * 0.5);
}

void Close(cairo_t* cr, double s) {
  const double ink = s * 0.045;
  Circle(cr, s / 2, s / 2, s * 0.42);
  FillVertical(cr, s * 0.08, s * 0.92, Hex(0xff6b5a), Hex(0xb81e1e));
  Outline(cr, ink);
  // The shine belongs to the disc alone, so it goes on before the cross.
  Gloss(cr, s * 0.2, s * 0.12, s * 0.6, s * 0.3, s * 0.15, 0.35);
  const double a = s * 0.3, b = s * 0.7, w = s * 0.13;
  Bar(cr, {a, a}, {b, b}, w);
  Bar(cr, {a, b}, {b, a}, w);
  SetSource(cr, kInk);
  cairo_set_line_width(cr, ink);
  // The white fill that follows covers the inner half of this stroke and the lines inside the
  // crossing.
  cairo_stroke_preserve(cr);
  SetSource(cr, Hex(0xffffff));
  cairo_fill(cr);
}

void Shop(cairo_t* cr, double s) {
  const double ink = s * 0.04;
  cairo_move_to(cr, s * 0.06, s * 0.2);
  cairo_line_to(cr, s * 0.2, s * 0.2);
  cairo_line_to(cr, s * 0.32, s * 0.68);
  cairo_line_to(cr, s * 0.82, s * 0.68);
  SetSource(cr, kInk);
  cairo_set_line_width(cr, s * 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The path is kept for a second, thinner stroke: 0.05 s of light metal over 0.1 s of ink leaves
  // a dark edge of 0.025 s on either side.
  cairo_stroke_preserve(cr);
  SetSource(cr, Hex(0xdfe6ee));
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
  Polygon(cr, {{s * 0.22, s * 0.28}, {s * 0.92, s * 0.28}, {s * 0.84, s * 0.6}, {s * 0.3, s * 0.6}});
  FillVertical(cr, s * 0.28, s * 0.6, Hex(0xffd54a), Hex(0xf08c00));
  Outline(cr, ink);
  for (double x : {0.42, 0.57, 0.72}) {
    cairo_move_to(cr, s * x, s * 0.31);
    cairo_line_to(cr, s * (x - 0.02), s * 0.57);
  }
  cairo_move_to(cr, s * 0.26, s * 0.44);
  cairo_line_to(cr, s * 0.88, s * 0.44);
  // The bars of the basket are stroked as one path, so the half-transparent ink does not get
  // darker where they cross.
  Outline(cr, ink * 0.6, WithAlpha(kInk, 0.6));
  for (double x : {0.36, 0.76}) {
    Circle(cr, s * x, s * 0.8, s * 0.08);
    FillVertical(cr, s * 0.72, s * 0.88, Hex(0x8a939e), Hex(0x3a4048));
    Outline(cr, ink);
  }
}

void Upgrade(cairo_t* cr, double s) {
  const double ink = s * 0.045;
  UpArrow(cr, s, s * 0.06, s * 0.92);
  FillVertical(cr, s * 0.06, s * 0.92, Hex(0x9cff6a), Hex(0x1e9a2a));
  Outline(cr, ink);
  // A pale band just inside the arrowhead serves as its highlight.
  Polygon(cr, {{s * 0.5, s * 0.14}, {s * 0.76, s * 0.43}, {s * 0.5, s * 0.32}, {s * 0.24, s * 0.43}});
  SetSource(cr, Hex(0xffffff, 0.4));
  cairo_fill(cr);
}

void Finger(cairo_t* cr, double s) {
  const double ink = s * 0.04;
  const Colour skin = Hex(0xffd9b8), shade = Hex(0xe8a57c);
  // Folded fingers and palm, then the index finger pointing up, then the thumb over the palm.
  RoundedRect(cr, s * 0.3, s * 0.46, s * 0.5, s * 0.44, s * 0.14);
  FillVertical(cr, s * 0.46, s * 0.9, skin, shade);
  Outline(cr, ink);
  for (int i = 0; i < 3; ++i) {
    // The folded fingers are 0.13 s wide but only 0.12 s apart, so they overlap slightly and leave
    // no gap.
    const double x = s * (0.47 + i * 0.12);
    RoundedRect(cr, x, s * 0.44, s * 0.13, s * 0.22, s * 0.065);
    FillVertical(cr, s * 0.44, s * 0.66, skin, shade);
    Outline(cr, ink * 0.8);
  }
  RoundedRect(cr, s * 0.3, s * 0.06, s * 0.17, s * 0.56, s * 0.085);
  FillVertical(cr, s * 0.06, s * 0.62, Lighter(skin, 0.3), skin);
  Outline(cr, ink);
  RoundedRect(cr, s * 0.33, s * 0.09, s * 0.11, s * 0.09, s * 0.04);
  SetSource(cr, Hex(0xffffff, 0.6));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, s * 0.3, s * 0.68);
  cairo_rotate(cr, -0.6);
  RoundedRect(cr, -s * 0.1, -s * 0.07, s * 0.26, s * 0.14, s * 0.07);
  // Cairo stores path points already transformed, so the thumb stays tilted after this restore
  // while the gradient below runs straight down in icon coordinates.
  cairo_restore(cr);
  FillVertical(cr, s * 0.58, s * 0.8, skin, shade);
  Outline(cr, ink * 0.9);
  // The cuff comes last and covers the lower edge of the palm, which ends at 0.9 s.
  RoundedRect(cr, s * 0.26, s * 0.86, s * 0.58, s * 0.1, s * 0.03);
  FillVertical(cr, s * 0.86, s * 0.96, Hex(0x4a90e2), Hex(0x1e4f9a));
  Outline(cr, ink * 0.9);
}

}  // namespace

// Draws the shackle first and the body over it, so the body hides where the shackle goes in.
// Source, line width and join stay changed in cr afterwards.
void Padlock(cairo_t* cr, double cx, double cy, double size, bool open) {
  const double ink = std::max(1.0, size * 0.05);
  const double w = size * 0.7, h = size * 0.52;
  const double bodyTop = cy - h / 2 + size * 0.12;
  // An open lock's shackle is lifted out of the body on its right leg and swung left.
  const double lift = open ? size * 0.16 : 0, swing = open ? -w * 0.3 : 0;
  // Keeps cairo from joining the arc to an earlier current point with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx + swing, bodyTop - lift, w * 0.3, std::numbers::pi, 2 * std::numbers::pi);
  // The arc runs from left over the top to right, so it ends at the right leg, which is drawn down
  // to the body at x = cx. The left leg stays hanging in the air.
  if (open) cairo_line_to(cr, cx + swing + w * 0.3, bodyTop);
  SetSource(cr, kInk);
  cairo_set_line_width(cr, size * 0.15);
  cairo_stroke_preserve(cr);
  SetSource(cr, Hex(0xc8d0d8));
  cairo_set_line_width(cr, size * 0.07);
  cairo_stroke(cr);
  RoundedRect(cr, cx - w / 2, bodyTop, w, h, size * 0.08);
  FillVertical3(cr, bodyTop, bodyTop + h, Hex(0xffe27a), Hex(0xf0b020), Hex(0xa06a00));
  Outline(cr, ink);
  Circle(cr, cx, bodyTop + h * 0.4, size * 0.07);
  cairo_rectangle(cr, cx - size * 0.03, bodyTop + h * 0.4, size * 0.06, h * 0.35);
  SetSource(cr, Hex(0x3a2600));
  cairo_fill(cr);
}

// A coin with a down arrow over it: drop a weapon here for coins.
void Sell(cairo_t* cr, double s) {
  const double ink = std::max(1.0, s * 0.04);
  Circle(cr, s * 0.5, s * 0.64, s * 0.27);
  FillVertical3(cr, s * 0.37, s * 0.91, Hex(0xfff09a), Hex(0xf4c430), Hex(0xb07a08));
  Outline(cr, ink);
  Circle(cr, s * 0.5, s * 0.64, s * 0.17);
  SetSource(cr, Hex(0xb07a08, 0.6));
  cairo_set_line_width(cr, s * 0.035);
  cairo_stroke(cr);
  // The arrow's tip at 0.44 s reaches past the coin's top at 0.37 s, so it has to be painted after
  // the coin.
  Polygon(cr, {{s * 0.4, s * 0.06},
               {s * 0.6, s * 0.06},
               {s * 0.6, s * 0.24},
               {s * 0.72, s * 0.24},
               {s * 0.5, s * 0.44},
               {s * 0.28, s * 0.24},
               {s * 0.4, s * 0.24}});
  FillVertical(cr, s * 0.06, s * 0.44, Hex(0xffffff), Hex(0xc8d6e4));
  Outline(cr, ink);
}

void PaintIcon(cairo_t* cr, Icon icon, double width, double height) {
  const double s = std::min(width, height);
  cairo_save(cr);
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  switch (icon) {
    case Icon::Video:
      Video(cr, s);
      break;
    case Icon::Close:
      Close(cr, s);
      break;
    case Icon::Shop:
      Shop(cr, s);
      break;
    case Icon::Upgrade:
      Upgrade(cr, s);
      break;
    case Icon::Lock:
      Padlock(cr, s / 2, s * 0.52, s * 0.9);
      break;
    case Icon::Unlock:
      // Smaller and lower than the closed lock because the lifted shackle needs height: its top
      // comes to about 0.07 s here, but would poke just above the square with the closed lock's
      // placement.
      Padlock(cr, s / 2, s * 0.56, s * 0.84, true);
      break;
    case Icon::Sell:
      Sell(cr, s);
      break;
    case Icon::Finger:
      Finger(cr, s);
      break;
  }
  cairo_restore(cr);
}

}  // namespace desktop
