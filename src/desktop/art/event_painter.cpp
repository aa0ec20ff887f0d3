/*
 * Draws the pinata in its stages, its cards, the confetti and the falling X-coin, plus a clock
 * face that other painters can call. The whole pinata and its head share PinataBody, which turns a
 * hit count into cracks and lost tips. The cards lay a CardFace and then place coins from
 * PaintCurrency on it through Centred, or draw a star, or a clock with chevrons. Sizes derive from
 * the shorter side of the box, so the art keeps its proportions.
 */
#include "desktop/art/event_painter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "desktop/art/colour.h"
#include "desktop/art/currency_painter.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kTips = 7;
// Tassels and PinataBody index this directly with 0 to 4, so it needs at least five entries; the
// confetti wraps round its size.
const Colour kStripes[] = {Hex(0xff4f7b), Hex(0xffc93c), Hex(0x3cc6ff), Hex(0x7bdc4a), Hex(0xb06bff)};

// The star's outline, with the tips listed in `missing` cut back to the body.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int missingTips) {
  // Drops leftover path segments, because the caller turns this path into a clip.
  cairo_new_path(cr);
  for (int i = 0; i < kTips * 2; ++i) {
    // Starts at the top and goes clockwise in steps of half a tip; even i are tips and odd i the
    // valleys between them.
    const double a = -kPi / 2 + i * kPi / kTips;
    const bool tip = i % 2 == 0;
    // Tips are lost from the right, one per hit after the first.
    const bool lost = tip && (kTips - 1 - i / 2) < missingTips;
    // A lost tip keeps a small stump just beyond the valleys. With missingTips = 1 only i = 12 is
    // cut, since 6 - 12 / 2 = 0 is below 1; with 2, i = 10 goes as well.
    const double r = tip ? (lost ? inner * 1.12 : outer) : inner;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Adds one zigzag to the current path without stroking it, so PinataBody can draw several cracks
// in one stroke. The direction depends on index alone, so a crack stays in place as more hits
// come; neighbouring indexes lie 2.1 radians apart, about 120 degrees.
void Crack(cairo_t* cr, double cx, double cy, double r, int index) {
  const double a = index * 2.1 + 0.4;
  double x = cx + std::cos(a) * r * 0.1, y = cy + std::sin(a) * r * 0.1;
  cairo_move_to(cr, x, y);
  for (int step = 1; step <= 4; ++step) {
    const double side = step % 2 == 0 ? 0.25 : -0.25;
    // The radius grows from 0.27 r at step 1 to 0.78 r at step 4 while the angle flips 0.25
    // radians to either side.
    x = cx + std::cos(a + side) * r * (0.1 + 0.17 * step);
    y = cy + std::sin(a + side) * r * (0.1 + 0.17 * step);
    cairo_line_to(cr, x, y);
  }
}

// Hangs five paper strips below the star. PaintPinata calls this before the body, so the body
// covers their upper ends. Each strip is stroked by itself because it has its own colour.
void Tassels(cairo_t* cr, double cx, double cy, double r) {
  cairo_set_line_width(cr, r * 0.05);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 5; ++i) {
    SetSource(cr, kStripes[i]);
    const double x = cx - r * 0.3 + i * r * 0.15;
    cairo_move_to(cr, x, cy + r * 0.45);
    cairo_curve_to(cr, x - r * 0.05, cy + r * 0.6, x + r * 0.05, cy + r * 0.7, x, cy + r * 0.85);
    cairo_stroke(cr);
  }
}

void PinataBody(cairo_t* cr, double cx, double cy, double r, int hits) {
  // The first hit only cracks the star and tips go from the second on: 3 hits give three cracks
  // and two lost tips.
  const int missing = std::max(0, hits - 1);
  StarPath(cr, cx, cy, r, r * 0.55, missing);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Bands of paper fringe.
  const double band = r * 2 / 5;
  for (int i = 0; i < 5; ++i) {
    // The extra unit of height lets neighbouring bands overlap, so no thin seam shows between
    // them.
    cairo_rectangle(cr, cx - r, cy - r + i * band, r * 2, band + 1);
    SetSource(cr, kStripes[i]);
    cairo_fill(cr);
  }
  SetSource(cr, Hex(0xffffff, 0.25));
  for (int i = 0; i < 5; ++i) {
    for (double x = cx - r; x < cx + r; x += r * 0.12) {
      // One downward tooth of the fringe, 0.12 r wide and about a third of a band deep, hanging
      // from the band's top edge.
      Polygon(
          cr,
          {{x, cy - r + i * band}, {x + r * 0.06, cy - r + i * band + band * 0.35}, {x + r * 0.12, cy - r + i * band}});
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  Outline(cr, r * 0.05);
  // The head is drawn with 0 hits and ends here, without cracks.
  if (hits <= 0) return;
  cairo_save(cr);
  SetSource(cr, kInk);
  cairo_set_line_width(cr, r * 0.035);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int i = 0; i < hits; ++i) Crack(cr, cx, cy, r, i);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Eye(cairo_t* cr, double x, double y, double r) {
  Circle(cr, x, y, r);
  SetSource(cr, Hex(0xffffff));
  cairo_fill_preserve(cr);
  Outline(cr, r * 0.25);
  // The pupil sits a little right and down of the centre, and by the same share in both eyes, so
  // they look the same way.
  Circle(cr, x + r * 0.2, y + r * 0.1, r * 0.5);
  SetSource(cr, kInk);
  cairo_fill(cr);
}

void CardFace(cairo_t* cr, double w, double h, Colour top, Colour bottom) {
  // The margin of 5% leaves room for the outline, of which half its 3% width falls outside the
  // edge.
  const double m = std::min(w, h) * 0.05;
  RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.1);
  FillVertical(cr, m, h - m, top, bottom);
  Outline(cr, std::min(w, h) * 0.03);
}

// Moves the origin so that a painter that fills a box from (0, 0) ends up centred on (cx, cy). The
// parameter is a plain function pointer, so a lambda passed here must not capture anything.
void Centred(cairo_t* cr, double cx, double cy, double size, void (*paint)(cairo_t*, double, double)) {
  cairo_save(cr);
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  paint(cr, size, size);
  cairo_restore(cr);
}

void DoubleChevron(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_set_line_width(cr, s * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (double dx : {-s * 0.28, s * 0.12}) {
    cairo_move_to(cr, cx + dx - s * 0.12, cy - s * 0.3);
    cairo_line_to(cr, cx + dx + s * 0.18, cy);
    cairo_line_to(cr, cx + dx - s * 0.12, cy + s * 0.3);
  }
  SetSource(cr, kInk);
  // The wide ink stroke under the narrower yellow one leaves a border of 0.05 s on either side.
  cairo_set_line_width(cr, s * 0.24);
  cairo_stroke_preserve(cr);
  SetSource(cr, Hex(0xffd84a));
  cairo_set_line_width(cr, s * 0.14);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintClock(cairo_t* cr, double cx, double cy, double r) {
  Circle(cr, cx, cy, r);
  SetSource(cr, Hex(0xffffff));
  cairo_fill_preserve(cr);
  Outline(cr, r * 0.16);
  cairo_save(cr);
  SetSource(cr, kInk);
  cairo_set_line_width(cr, r * 0.14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy - r * 0.65);
  // Both hands are one line bent at the centre.
  cairo_line_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.45, cy + r * 0.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintPinata(cairo_t* cr, int hits, double width, double height) {
  const double r = std::min(width, height) * 0.42;
  const double cx = width / 2, cy = height * 0.45;
  Tassels(cr, cx, cy, r);
  // Counts outside 0 to 6 are drawn as the nearest end. At 6 hits five tips are gone and two
  // remain.
  PinataBody(cr, cx, cy, r, std::clamp(hits, 0, 6));
}

void PaintPinataHead(cairo_t* cr, double width, double height) {
  const double r = std::min(width, height) * 0.42;
  const double cx = width / 2, cy = height / 2;
  PinataBody(cr, cx, cy, r, 0);
  Eye(cr, cx - r * 0.22, cy - r * 0.05, r * 0.14);
  Eye(cr, cx + r * 0.22, cy - r * 0.05, r * 0.14);
  // With y pointing down, the arc from 27 to 153 degrees passes through the bottom, which makes a
  // smile. The path is empty after the eyes, so no stray line leads to its start.
  cairo_arc(cr, cx, cy + r * 0.12, r * 0.18, 0.15 * kPi, 0.85 * kPi);
  SetSource(cr, kInk);
  cairo_set_line_width(cr, r * 0.06);
  cairo_stroke(cr);
}

void PaintPinataBurst(cairo_t* cr, double width, double height) {
  const double cx = width / 2, cy = height / 2, r = std::min(width, height) / 2;
  Star(cr, cx, cy, 14, r * 0.95, r * 0.55);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  AddStop(p, 0, Hex(0xffffff));
  AddStop(p, 0.4, Hex(0xffe066));
  AddStop(p, 1, Hex(0xff7a1a, 0.85));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void PaintConfetti(cairo_t* cr, double width, double height) {
  // A fixed scatter, so the picture is the same every time it is drawn.
  constexpr double kBits[][3] = {{0.15, 0.2, 0.3}, {0.4, 0.1, 1.2},  {0.7, 0.25, 2.0}, {0.85, 0.5, 0.7},
                                 {0.6, 0.6, 2.6},  {0.3, 0.55, 1.6}, {0.1, 0.75, 0.9}, {0.45, 0.85, 2.2},
                                 {0.8, 0.85, 0.4}, {0.5, 0.35, 2.9}, {0.25, 0.4, 0.1}, {0.65, 0.45, 1.0}};
  const double s = std::min(width, height);
  for (size_t i = 0; i < std::size(kBits); ++i) {
    cairo_save(cr);
    // The columns of kBits are x and y as fractions of the box, then a turn in radians. The strip
    // is drawn around the origin, so it turns about its own middle.
    cairo_translate(cr, kBits[i][0] * width, kBits[i][1] * height);
    cairo_rotate(cr, kBits[i][2]);
    cairo_rectangle(cr, -s * 0.04, -s * 0.02, s * 0.08, s * 0.04);
    SetSource(cr, kStripes[i % std::size(kStripes)]);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void PaintPinataCard(cairo_t* cr, PinataCardLook look, double width, double height) {
  const double s = std::min(width, height);
  const double cx = width / 2, cy = height / 2;
  switch (look) {
    case PinataCardLook::Back:
      CardFace(cr, width, height, Hex(0x8a4dff), Hex(0x4b1fa8));
      Star(cr, cx, cy, 5, s * 0.3, s * 0.13);
      SetSource(cr, Hex(0xffd84a));
      cairo_fill_preserve(cr);
      Outline(cr, s * 0.025);
      return;
    case PinataCardLook::XCoins:
      CardFace(cr, width, height, Hex(0xe8f6ff), Hex(0x9fd3ff));
      // The middle coin is raised by 0.18 s, so the three form a triangle.
      for (int i = 0; i < 3; ++i)
        Centred(cr, cx - s * 0.18 + i * s * 0.18, cy + s * 0.1 - (i % 2) * s * 0.18, s * 0.42,
                [](cairo_t* c, double w, double h) { PaintCurrency(c, Currency::XCoin, w, h); });
      return;
    case PinataCardLook::Coins:
      CardFace(cr, width, height, Hex(0xfff6d6), Hex(0xffd56b));
      // Goes from the bottom up, at 0.2 s and 0.04 s below the centre and 0.12 s above it, so each
      // coin overlaps the one before.
      for (int i = 0; i < 3; ++i)
        Centred(cr, cx, cy + s * 0.2 - i * s * 0.16, s * 0.45,
                [](cairo_t* c, double w, double h) { PaintCurrency(c, Currency::Coin, w, h); });
      return;
    case PinataCardLook::DoubleTime:
      CardFace(cr, width, height, Hex(0xe6ffe0), Hex(0x8fe07a));
      PaintClock(cr, cx, cy - s * 0.12, s * 0.25);
      DoubleChevron(cr, cx, cy + s * 0.3, s * 0.35);
      return;
  }
}

void PaintFallingXCoin(cairo_t* cr, double width, double height) {
  const double cx = width / 2, cy = height / 2, r = std::min(width, height) / 2;
  RadialGlow(cr, cx, cy, r, Hex(0x9be7ff, 0.8));
  // The coin's box is 1.5 r wide and its disc about 0.66 r in radius, so the glow shows all round
  // it.
  Centred(cr, cx, cy, r * 1.5, [](cairo_t* c, double w, double h) { PaintCurrency(c, Currency::XCoin, w, h); });
  SetSource(cr, Hex(0xffffff, 0.95));
  Sparkle(cr, cx + r * 0.5, cy - r * 0.5, r * 0.3);
  cairo_fill(cr);
}

}  // namespace desktop
