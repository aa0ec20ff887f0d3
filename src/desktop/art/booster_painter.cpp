/*
 * Draws booster symbols, event boxes and progress rings as cairo paths. The public functions take
 * the shorter side as s, move the origin so that an s by s square sits in the middle of the given
 * area, and express coordinates as fractions of s, so the art scales without distortion. An event
 * box gets its colours from ColoursOf and its front picture from Emblem, which reuses Icon or
 * another painter at a smaller size. The helpers change line caps, joins and the current path
 * freely, relying on the save and restore in the public functions to give the caller its state
 * back.
 */
#include "desktop/art/booster_painter.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "desktop/art/colour.h"
#include "desktop/art/currency_painter.h"
#include "desktop/art/disco_painter.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"
#include "desktop/art/weapon_painter.h"

namespace desktop {
namespace {

constexpr double kPi = std::numbers::pi;

// With s = 100 the legs run down x = 24 and x = 76 from y = 14 to y = 50, and the bend of radius
// 26 joins them below. The 20-wide red stroke then reaches down to y = 86, as far from the bottom
// edge as the poles are from the top.
void Magnet(cairo_t* cr, double s) {
  const double cx = s / 2, cy = s * 0.5, r = s * 0.26, w = s * 0.2, top = s * 0.14;
  // A horseshoe open at the top, white poles on its ends.
  auto shoe = [&] {
    cairo_move_to(cr, cx - r, top);
    cairo_line_to(cr, cx - r, cy);
    // Angles grow clockwise on screen because y points down, so going backwards from pi to 0
    // passes through the bottom. A plain cairo_arc would bend over the top instead.
    cairo_arc_negative(cr, cx, cy, r, kPi, 0);
    cairo_line_to(cr, cx + r, top);
  };
  // Butt caps end the legs exactly at top, level with the poles; other caps would stick out above
  // them.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  shoe();
  SetSource(cr, kInk);
  cairo_set_line_width(cr, w + s * 0.07);
  cairo_stroke(cr);
  // The stroke consumed the path, so the shoe is laid again for the narrower red pass. At s = 100
  // ink 27 wide lies under red 20 wide, which leaves a rim of 3.5 on each side.
  shoe();
  SetSource(cr, Hex(0xe02c2c));
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  for (double x : {cx - r, cx + r}) {
    cairo_rectangle(cr, x - w / 2, top, w, s * 0.14);
    FillVertical(cr, top, top + s * 0.14, Hex(0xffffff), Hex(0xb8c4d0));
    Outline(cr, s * 0.035);
  }
}

// The point (x, y) is the middle of the flat left edge, not the centre: the triangle is s tall and
// reaches s / 2 to the right.
void Arrow(cairo_t* cr, double x, double y, double s, Colour top, Colour bottom) {
  Polygon(cr, {{x, y - s * 0.5}, {x + s * 0.5, y}, {x, y + s * 0.5}});
  FillVertical(cr, y - s * 0.5, y + s * 0.5, top, bottom);
  Outline(cr, s * 0.08);
}

void Faster(cairo_t* cr, double s) {
  // A crate with speed lines.
  RoundedRect(cr, s * 0.3, s * 0.3, s * 0.56, s * 0.5, s * 0.06);
  FillVertical(cr, s * 0.3, s * 0.8, Hex(0xd89a50), Hex(0x8a5420));
  Outline(cr, s * 0.045);
  // The seam at 0.55 halves the crate, which spans 0.3 to 0.8 in height. The middle speed line
  // below has the same y.
  cairo_move_to(cr, s * 0.3, s * 0.55);
  cairo_line_to(cr, s * 0.86, s * 0.55);
  Outline(cr, s * 0.035);
  for (int i = 0; i < 3; ++i) {
    const double y = s * (0.38 + i * 0.17);
    Bar(cr, {s * 0.06, y}, {s * 0.24, y}, s * 0.06);
    SetSource(cr, Hex(0x59d0ff));
    cairo_fill(cr);
  }
}

void FastForward(cairo_t* cr, double s) {
  Circle(cr, s / 2, s / 2, s * 0.44);
  FillVertical(cr, s * 0.06, s * 0.94, Hex(0x6ad0ff), Hex(0x1f62c8));
  Outline(cr, s * 0.045);
  // The first arrow spans 0.36 to 0.54 of the width and the second 0.58 to 0.76, so a gap of 0.04
  // keeps their outlines apart.
  Arrow(cr, s * 0.36, s / 2, s * 0.36, Hex(0xffffff), Hex(0xd8e4f0));
  Arrow(cr, s * 0.58, s / 2, s * 0.36, Hex(0xffffff), Hex(0xd8e4f0));
}

void Speed(cairo_t* cr, double s) {
  Circle(cr, s / 2, s / 2, s * 0.44);
  FillVertical(cr, s * 0.06, s * 0.94, Hex(0xfff07a), Hex(0xf09a10));
  Outline(cr, s * 0.045);
  Polygon(cr, {{s * 0.56, s * 0.14},
               {s * 0.3, s * 0.54},
               {s * 0.48, s * 0.54},
               {s * 0.42, s * 0.86},
               {s * 0.72, s * 0.42},
               {s * 0.53, s * 0.42}});
  SetSource(cr, Hex(0xffffff));
  // The fill must preserve the path, since Outline takes no shape of its own and works on the
  // current one.
  cairo_fill_preserve(cr);
  Outline(cr, s * 0.035);
}

// "x2" or "x3" in thick strokes (no font: the sprites draw without one).
void Multiplier(cairo_t* cr, double s, int factor, Colour top, Colour bottom) {
  Circle(cr, s / 2, s / 2, s * 0.44);
  FillVertical(cr, s * 0.06, s * 0.94, top, bottom);
  Outline(cr, s * 0.045);
  // The digit is two stacked circles of radius h / 4 around cy: at s = 100 it is 40 tall, from y =
  // 30 to y = 70, with r = 10.
  const double h = s * 0.4, cx = s * 0.62, cy = s * 0.5, r = h / 4;
  auto glyphs = [&] {
    cairo_move_to(cr, s * 0.2, s * 0.4);
    cairo_line_to(cr, s * 0.38, s * 0.6);
    cairo_move_to(cr, s * 0.38, s * 0.4);
    cairo_line_to(cr, s * 0.2, s * 0.6);
    // Without a new sub-path cairo_arc would draw a line from the end of the x to the start of the
    // digit.
    cairo_new_sub_path(cr);
    if (factor == 3) {
      // The upper bowl ends at its lowest point, (cx, cy), which is where the lower bowl starts,
      // so the two halves of the 3 meet. A factor other than 3 takes the other branch and gives a
      // 2.
      cairo_arc(cr, cx, cy - r, r, -kPi * 0.85, kPi / 2);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy + r, r, -kPi / 2, kPi * 0.85);
    } else {
      // The top of the 2 runs from the left over the crown to just past the right side; the next
      // two lines add the diagonal and the foot.
      cairo_arc(cr, cx, cy - r, r, -kPi, 0.2);
      cairo_line_to(cr, cx - r, cy + h / 2);
      cairo_line_to(cr, cx + r * 1.1, cy + h / 2);
    }
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  glyphs();
  SetSource(cr, kInk);
  cairo_set_line_width(cr, s * 0.13);
  cairo_stroke(cr);
  // The x and the digit are inked completely before the white pass, so no ink falls over white
  // where strokes cross.
  glyphs();
  SetSource(cr, Hex(0xffffff));
  cairo_set_line_width(cr, s * 0.075);
  cairo_stroke(cr);
}

// Paints into the square from the origin to (s, s), so callers translate first. Line caps set by
// the symbols stay in force until the caller restores its context.
void Icon(cairo_t* cr, BoosterIcon icon, double s) {
  switch (icon) {
    case BoosterIcon::Magnet:
      Magnet(cr, s);
      break;
    case BoosterIcon::Faster:
      Faster(cr, s);
      break;
    case BoosterIcon::FastForward:
      FastForward(cr, s);
      break;
    case BoosterIcon::X2:
      Multiplier(cr, s, 2, Hex(0x7ee06a), Hex(0x2a8a20));
      break;
    case BoosterIcon::X3:
      Multiplier(cr, s, 3, Hex(0xffd060), Hex(0xe05a10));
      break;
    case BoosterIcon::Speed:
      Speed(cr, s);
      break;
  }
}

struct BoxColours {
  Colour top, bottom, ribbon;
};

BoxColours ColoursOf(EventBoxLook look) {
  switch (look) {
    case EventBoxLook::Magnet:
      return {Hex(0x9a6cff), Hex(0x4a2aa8), Hex(0xffd040)};
    case EventBoxLook::Coins:
      return {Hex(0x5ad070), Hex(0x1e7a34), Hex(0xffd040)};
    case EventBoxLook::Speed:
      return {Hex(0x5ab8ff), Hex(0x1a52b0), Hex(0xffe070)};
    case EventBoxLook::Weapons:
      return {Hex(0x9aa8b8), Hex(0x485464), Hex(0xff6040)};
    case EventBoxLook::GoldenWeapons:
      return {Hex(0xffe27a), Hex(0xc07a10), Hex(0xff4040)};
    case EventBoxLook::Tickets:
      return {Hex(0xff8ac0), Hex(0xc0306a), Hex(0xffffff)};
    case EventBoxLook::Disco:
      return {Hex(0x3a2a6a), Hex(0x140a30), Hex(0xff5db1)};
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return {Hex(0xffffff), Hex(0x888888), Hex(0xffffff)};
}

void Emblem(cairo_t* cr, EventBoxLook look, double size) {
  switch (look) {
    case EventBoxLook::Magnet:
      Icon(cr, BoosterIcon::Magnet, size);
      break;
    case EventBoxLook::Coins:
      PaintCurrency(cr, Currency::Coin, size, size);
      break;
    case EventBoxLook::Speed:
      Icon(cr, BoosterIcon::Speed, size);
      break;
    case EventBoxLook::Weapons:
    case EventBoxLook::GoldenWeapons:
      // Both weapon looks share this painter and differ only in the tier shown, 4 for the plain
      // box and 9 for the golden one.
      WeaponPainter::PaintTier(cr, look == EventBoxLook::Weapons ? 4 : 9, size);
      break;
    case EventBoxLook::Tickets:
      PaintCurrency(cr, Currency::Ticket, size, size);
      break;
    case EventBoxLook::Disco:
      PaintDiscoIcon(cr, size, size);
      break;
  }
}

}  // namespace

void PaintBoosterIcon(cairo_t* cr, BoosterIcon icon, double width, double height) {
  const double s = std::min(width, height);
  cairo_save(cr);
  // A 200 by 100 area gives s = 100 and moves the origin to (50, 0).
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  Icon(cr, icon, s);
  cairo_restore(cr);
}

// Paints from back to front: glow, body, lid, ribbon, bow, gloss, emblem, sparkles. Changing the
// order changes what covers what.
void PaintEventBox(cairo_t* cr, EventBoxLook look, double width, double height) {
  const double s = std::min(width, height);
  const BoxColours c = ColoursOf(look);
  cairo_save(cr);
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  const double ink = s * 0.035;
  if (look == EventBoxLook::GoldenWeapons) RadialGlow(cr, s / 2, s / 2, s * 0.5, Hex(0xfff2a0, 0.7));
  RoundedRect(cr, s * 0.12, s * 0.34, s * 0.76, s * 0.58, s * 0.07);
  FillVertical(cr, s * 0.34, s * 0.92, c.top, c.bottom);
  Outline(cr, ink);
  // The lid starts 0.06 further out than the body on both sides and overlaps its top edge, 0.4
  // against 0.34, so no gap shows between them.
  RoundedRect(cr, s * 0.06, s * 0.22, s * 0.88, s * 0.18, s * 0.05);
  FillVertical(cr, s * 0.22, s * 0.4, Lighter(c.top, 0.2), c.top);
  Outline(cr, ink);
  cairo_rectangle(cr, s * 0.44, s * 0.22, s * 0.12, s * 0.7);
  SetSource(cr, c.ribbon);
  cairo_fill_preserve(cr);
  Outline(cr, ink * 0.7);
  // The bow on the lid.
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, s / 2 + side * s * 0.12, s * 0.15, s * 0.12, s * 0.07);
    SetSource(cr, c.ribbon);
    cairo_fill_preserve(cr);
    Outline(cr, ink * 0.7);
  }
  Gloss(cr, s * 0.14, s * 0.36, s * 0.72, s * 0.16, s * 0.06, 0.3);
  cairo_save(cr);
  // The emblem's square spans 0.28 to 0.72 across, centred over the ribbon, and 0.44 to 0.88 down,
  // within the body. The inner save keeps this shift away from the sparkles.
  cairo_translate(cr, s * 0.28, s * 0.44);
  Emblem(cr, look, s * 0.44);
  cairo_restore(cr);
  if (look == EventBoxLook::GoldenWeapons)
    for (auto [x, y] : {std::pair{0.12, 0.12}, {0.9, 0.3}, {0.84, 0.88}}) {
      Sparkle(cr, s * x, s * y, s * 0.07);
      SetSource(cr, Hex(0xffffff));
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

void PaintRing(cairo_t* cr, BoosterIcon icon, double width, double height) {
  const double s = std::min(width, height);
  const Colour colour = icon == BoosterIcon::Magnet  ? Hex(0x9a6cff)
                        : icon == BoosterIcon::Speed ? Hex(0x5ab8ff)
                                                     : Hex(0xffc840);
  cairo_save(cr);
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  cairo_new_path(cr);
  cairo_arc(cr, s / 2, s / 2, s * 0.46, 0, 2 * kPi);
  // The inner edge runs back from the same angle, making one closed band 0.1 of s wide. A point in
  // the hole is enclosed twice, so the even-odd rule leaves it unpainted.
  cairo_arc_negative(cr, s / 2, s / 2, s * 0.36, 2 * kPi, 0);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillVertical(cr, s * 0.04, s * 0.96, Lighter(colour, 0.25), Darker(colour, 0.25));
  Outline(cr, s * 0.03);
  cairo_restore(cr);
}

}  // namespace desktop
