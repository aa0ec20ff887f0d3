/*
 * Paints reward boxes, cups, a star, a calendar page and a glowing coin, sized from s, the shorter
 * side of the area, and centred in it. Parts are laid back to front: a path is built, a fill keeps
 * it, and Outline strokes and clears it before the next part starts. The box, cup and calendar
 * painters leave the origin moved, so a caller that goes on drawing must save and restore the
 * state around them.
 */
#include "desktop/art/reward_painter.h"

#include <algorithm>
#include <numbers>

#include "desktop/art/colour.h"
#include "desktop/art/currency_painter.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

// The body shades from light to dark, the lid from a lightened light down to light. The ribbon
// colour also paints the bow.
struct BoxColours {
  Colour light, dark, ribbon;
};

BoxColours ColoursFor(RewardBoxLook look) {
  switch (look) {
    case RewardBoxLook::Gift:
      return {Hex(0xff5a6e), Hex(0xb81d3a), Hex(0xffd84a)};
    case RewardBoxLook::Mystery:
      return {Hex(0x9b6bff), Hex(0x4b23a8), Hex(0x4ee6ff)};
    case RewardBoxLook::Coins:
      return {Hex(0x48c774), Hex(0x1d7a3e), Hex(0xffd84a)};
    case RewardBoxLook::Pick:
      return {Hex(0x4aa3ff), Hex(0x1c4fa8), Hex(0xffffff)};
  }
  // Each enumerator returns above, so this is reached just for a value outside the enum.
  return {};
}

// Drawn as a path, not font text: fonts would be loaded (and kept) just for one glyph.
void QuestionMarkPath(cairo_t* cr, double cx, double cy, double s) {
  constexpr double kPi = std::numbers::pi;
  // Drops any path the caller had begun, so the mark is stroked alone.
  cairo_new_path(cr);
  // The arc runs clockwise on screen from 189 to 405 degrees: from the left, over the top, to the
  // lower right. The curve goes on from there into the stem.
  cairo_arc(cr, cx, cy - s * 0.16, s * 0.2, kPi * 1.05, kPi * 2.25);
  cairo_curve_to(cr, cx + s * 0.03, cy - s * 0.02, cx, cy + s * 0.02, cx, cy + s * 0.12);
}

// Draws the mark in black and again, thinner, in the given colour. The strokes are 0.2 and 0.12 of
// size wide, which leaves a black rim of 0.04 on each side; the dot's two radii do the same. Save
// and restore keep the round cap and line width from reaching later drawing.
void QuestionMark(cairo_t* cr, double cx, double cy, double size, Colour c) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, Hex(0x000000));
  QuestionMarkPath(cr, cx, cy, size);
  cairo_set_line_width(cr, size * 0.2);
  cairo_stroke(cr);
  Circle(cr, cx, cy + size * 0.32, size * 0.12);
  cairo_fill(cr);
  SetSource(cr, c);
  // cairo_stroke has cleared the path, so it is built again.
  QuestionMarkPath(cr, cx, cy, size);
  cairo_set_line_width(cr, size * 0.12);
  cairo_stroke(cr);
  Circle(cr, cx, cy + size * 0.32, size * 0.075);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintRewardBox(cairo_t* cr, RewardBoxLook look, double width, double height) {
  const double s = std::min(width, height);
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  const BoxColours c = ColoursFor(look);
  const double ink = s * 0.025;
  const double x0 = s * 0.14, x1 = s * 0.86, bodyTop = s * 0.42, bottom = s * 0.92;
  // The shadow is centred on the bottom edge, and the body painted next hides its upper half.
  Ellipse(cr, s * 0.5, bottom, s * 0.38, s * 0.05);
  SetSource(cr, Hex(0x000000, 0.3));
  cairo_fill(cr);
  RoundedRect(cr, x0, bodyTop, x1 - x0, bottom - bodyTop, s * 0.04);
  FillVertical(cr, bodyTop, bottom, c.light, c.dark);
  Outline(cr, ink);
  const double lidTop = s * 0.3;
  // The lid is 0.04 s wider than the body on each side and reaches 0.02 s below bodyTop, which
  // hides the body's top outline.
  RoundedRect(cr, x0 - s * 0.04, lidTop, x1 - x0 + s * 0.08, bodyTop - lidTop + s * 0.02, s * 0.04);
  FillVertical(cr, lidTop, bodyTop, Lighter(c.light, 0.2), c.light);
  Outline(cr, ink);
  // The ribbon crosses body and lid.
  cairo_rectangle(cr, s * 0.44, lidTop, s * 0.12, bottom - lidTop);
  FillVertical(cr, lidTop, bottom, Lighter(c.ribbon, 0.2), Darker(c.ribbon, 0.2));
  Outline(cr, ink * 0.7);
  if (look == RewardBoxLook::Gift || look == RewardBoxLook::Pick) {
    // The sign mirrors one bow loop about the middle, giving centres at 0.38 s and 0.62 s.
    for (double side : {-1.0, 1.0}) {
      Ellipse(cr, s * (0.5 + side * 0.12), lidTop - s * 0.06, s * 0.12, s * 0.07);
      SetSource(cr, c.ribbon);
      cairo_fill_preserve(cr);
      Outline(cr, ink * 0.7);
    }
  }
  if (look == RewardBoxLook::Mystery) QuestionMark(cr, s * 0.5, s * 0.66, s * 0.34, Hex(0xffffff));
  if (look == RewardBoxLook::Coins) {
    for (int i = 0; i < 3; ++i) {
      cairo_save(cr);
      // Coins are 0.2 s wide but 0.16 s apart, so neighbours overlap by 0.04 s and the row spans
      // 0.26 s to 0.78 s. The middle one sits 0.05 s higher.
      cairo_translate(cr, s * (0.26 + 0.16 * i), s * (0.14 + (i == 1 ? 0 : 0.05)));
      PaintCurrency(cr, Currency::Coin, s * 0.2, s * 0.2);
      cairo_restore(cr);
    }
  }
  // Comes last so that the shine also lies over the ribbon and the mark, on the upper half of the
  // body.
  Gloss(cr, x0, bodyTop, x1 - x0, (bottom - bodyTop) * 0.5, s * 0.04, 0.25);
}

void PaintCup(cairo_t* cr, CupLook look, double width, double height) {
  const double s = std::min(width, height);
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  // Any look other than Gold or Silver gets the bronze colour.
  const Colour base = look == CupLook::Gold ? Hex(0xffcf3a) : look == CupLook::Silver ? Hex(0xd9e2ea) : Hex(0xd08a4a);
  const double ink = s * 0.03;
  // Handles behind the bowl.
  for (double side : {-1.0, 1.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, s * (0.5 + side * 0.3), s * 0.32, s * 0.11, 0, 6.2832);
    cairo_new_sub_path(cr);
    // The inner circle runs against the outer one, so their windings cancel and the handle's hole
    // stays open under the default winding rule.
    cairo_arc_negative(cr, s * (0.5 + side * 0.3), s * 0.32, s * 0.06, 6.2832, 0);
    SetSource(cr, Darker(base, 0.15));
    cairo_fill_preserve(cr);
    Outline(cr, ink * 0.8);
  }
  cairo_move_to(cr, s * 0.22, s * 0.14);
  cairo_line_to(cr, s * 0.78, s * 0.14);
  cairo_curve_to(cr, s * 0.78, s * 0.46, s * 0.64, s * 0.58, s * 0.5, s * 0.6);
  cairo_curve_to(cr, s * 0.36, s * 0.58, s * 0.22, s * 0.46, s * 0.22, s * 0.14);
  cairo_close_path(cr);
  FillVertical3(cr, s * 0.14, s * 0.6, Lighter(base, 0.35), base, Darker(base, 0.3));
  Outline(cr, ink);
  // The stem starts 0.02 s above the bowl's lowest point, so no gap shows between them.
  cairo_rectangle(cr, s * 0.45, s * 0.58, s * 0.1, s * 0.16);
  FillVertical(cr, s * 0.58, s * 0.74, base, Darker(base, 0.3));
  Outline(cr, ink * 0.8);
  RoundedRect(cr, s * 0.3, s * 0.74, s * 0.4, s * 0.14, s * 0.03);
  FillVertical(cr, s * 0.74, s * 0.88, Hex(0x5a3a22), Hex(0x2e1c10));
  Outline(cr, ink * 0.8);
  Star(cr, s * 0.5, s * 0.32, 5, s * 0.1, s * 0.045);
  SetSource(cr, Lighter(base, 0.6));
  cairo_fill(cr);
}

void PaintGoldStar(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  // Shifted down by 0.04 s because a five-pointed star reaches less far down than up: it spans
  // 0.44 s above the middle and about 0.43 s below.
  Star(cr, width / 2, height / 2 + s * 0.04, 5, s * 0.48, s * 0.22);
  FillVertical(cr, 0, height, Hex(0xfff08a), Hex(0xf0a010));
  Outline(cr, s * 0.05);
}

void PaintCalendar(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  const double ink = s * 0.03;
  RoundedRect(cr, s * 0.14, s * 0.2, s * 0.72, s * 0.68, s * 0.07);
  FillVertical(cr, s * 0.2, s * 0.88, Hex(0xffffff), Hex(0xdfe4ea));
  Outline(cr, ink);
  // The header shares the page's top edge, width and corner radius, so the upper corners coincide.
  RoundedRect(cr, s * 0.14, s * 0.2, s * 0.72, s * 0.2, s * 0.07);
  FillVertical(cr, s * 0.2, s * 0.4, Hex(0xff6a5a), Hex(0xc8302a));
  Outline(cr, ink);
  for (double x : {0.32, 0.68}) {
    RoundedRect(cr, s * (x - 0.035), s * 0.12, s * 0.07, s * 0.16, s * 0.03);
    SetSource(cr, Hex(0x5a6270));
    cairo_fill_preserve(cr);
    Outline(cr, ink * 0.6);
  }
  Star(cr, s * 0.5, s * 0.64, 5, s * 0.17, s * 0.08);
  FillVertical(cr, s * 0.47, s * 0.81, Hex(0xffe066), Hex(0xf0a010));
  Outline(cr, ink * 0.7);
}

void PaintGlowingCoin(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  RadialGlow(cr, width / 2, height / 2, s * 0.5, Hex(0xfff2a0, 0.9));
  cairo_save(cr);
  // The coin takes 0.7 s and is painted over the glow, leaving a halo 0.15 s wide around it.
  cairo_translate(cr, (width - s * 0.7) / 2, (height - s * 0.7) / 2);
  PaintCurrency(cr, Currency::Coin, s * 0.7, s * 0.7);
  cairo_restore(cr);
}

}  // namespace desktop
