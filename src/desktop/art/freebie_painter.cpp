/*
 * Draws the free-coins button, the balloon with its bag, the golden hand and the sticky-finger
 * box. They are composed from shared parts: Coin places a PaintCurrency icon by its centre, Hand
 * draws the pointing hand for two of the pictures, and the clock comes from the event art. Later
 * shapes cover earlier ones, so the order of the calls decides what lies in front.
 */
#include "desktop/art/freebie_painter.h"

#include <algorithm>

#include "desktop/art/colour.h"
#include "desktop/art/currency_painter.h"
#include "desktop/art/event_painter.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

void Coin(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  PaintCurrency(cr, Currency::Coin, size, size);
  cairo_restore(cr);
}

// A hand pointing up, fitted to a box of side s at (x, y).
void Hand(cairo_t* cr, double x, double y, double s, Colour light, Colour dark) {
  cairo_new_path(cr);
  RoundedRect(cr, x + s * 0.38, y + s * 0.05, s * 0.2, s * 0.55, s * 0.1);    // the finger
  RoundedRect(cr, x + s * 0.22, y + s * 0.45, s * 0.56, s * 0.45, s * 0.14);  // the fist
  // One gradient spans the whole box, so the fingertip is lightest and the fist darkest.
  FillVertical(cr, y, y + s, light, dark);
  Outline(cr, s * 0.05);
  SetSource(cr, Darker(dark, 0.2));
  cairo_set_line_width(cr, s * 0.03);
  for (int i = 1; i < 3; ++i) {
    // The two lines stand at thirds of the fist's width, x = 0.41 s and 0.59 s, and so mark off
    // three folded fingers.
    cairo_move_to(cr, x + s * (0.22 + 0.56 * i / 3), y + s * 0.55);
    cairo_line_to(cr, x + s * (0.22 + 0.56 * i / 3), y + s * 0.7);
  }
  cairo_stroke(cr);
}

}  // namespace

void PaintFreeCoins(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  Coin(cr, width * 0.35, height * 0.62, s * 0.5);
  Coin(cr, width * 0.62, height * 0.66, s * 0.46);
  // Painted after the lower two, so it rests on top of the pile.
  Coin(cr, width * 0.48, height * 0.45, s * 0.5);
  PaintClock(cr, width * 0.74, height * 0.3, s * 0.2);
}

void PaintFlyingItem(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  const double cx = width / 2;
  // Strings from the balloon to the bag.
  SetSource(cr, Hex(0x5a4a3a));
  cairo_set_line_width(cr, s * 0.02);
  // The strings come first so that their ends get hidden: in a square box the balloon reaches down
  // to 0.52 of the height and the bag starts at 0.68, while the strings run from 0.5 to 0.7.
  cairo_move_to(cr, cx - s * 0.08, height * 0.5);
  cairo_line_to(cr, cx - s * 0.14, height * 0.7);
  cairo_move_to(cr, cx + s * 0.08, height * 0.5);
  cairo_line_to(cr, cx + s * 0.14, height * 0.7);
  cairo_stroke(cr);
  Ellipse(cr, cx, height * 0.27, s * 0.27, s * 0.25);
  FillVertical(cr, 0, height * 0.52, Hex(0xff6b6b), Hex(0xc0243a));
  Outline(cr, s * 0.035);
  Ellipse(cr, cx - s * 0.1, height * 0.18, s * 0.06, s * 0.04);
  SetSource(cr, Hex(0xffffff, 0.6));
  cairo_fill(cr);
  // The bag, tied at the top, with a coin on it.
  RoundedRect(cr, cx - s * 0.2, height * 0.68, s * 0.4, s * 0.28, s * 0.1);
  FillVertical(cr, height * 0.68, height * 0.96, Hex(0xd9a35b), Hex(0x8a5a26));
  Outline(cr, s * 0.03);
  Coin(cr, cx, height * 0.82, s * 0.2);
}

void PaintGoldenFinger(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  // The glow has to go down before the hand, or it would tint it.
  RadialGlow(cr, width / 2, height / 2, s / 2, Hex(0xffe680, 0.55));
  Hand(cr, (width - s) / 2, (height - s) / 2, s, Hex(0xfff1a8), Hex(0xd99a12));
  SetSource(cr, Hex(0xffffff, 0.9));
  Sparkle(cr, width / 2 + s * 0.3, height / 2 - s * 0.3, s * 0.1);
  cairo_fill(cr);
}

void PaintStickyFingerBox(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  const double x = (width - s) / 2, y = (height - s) / 2;
  RoundedRect(cr, x + s * 0.1, y + s * 0.42, s * 0.8, s * 0.5, s * 0.06);
  FillVertical(cr, y + s * 0.42, y + s * 0.92, Hex(0x4a4f6a), Hex(0x23263a));
  Outline(cr, s * 0.04);
  RoundedRect(cr, x + s * 0.05, y + s * 0.32, s * 0.9, s * 0.16, s * 0.05);
  FillVertical(cr, y + s * 0.32, y + s * 0.48, Hex(0xffd84a), Hex(0xd99a12));
  Outline(cr, s * 0.04);
  cairo_rectangle(cr, x + s * 0.44, y + s * 0.48, s * 0.12, s * 0.44);
  SetSource(cr, Hex(0xffd84a));
  cairo_fill(cr);
  // The hand's box starts 0.02 s above the square, but the finger begins 5% into that box, so its
  // top is still at about 0.002 s. The fist ends near 0.38 s, over the lid that starts at 0.32 s.
  Hand(cr, x + s * 0.28, y - s * 0.02, s * 0.44, Hex(0xfff1a8), Hex(0xd99a12));
}

}  // namespace desktop
