/*
 * Paints the game board's surroundings: the cells in their three looks, the removable cardboard
 * box and the steel background. Shapes are laid down from back to front, so the order of calls
 * decides what covers what. Dimensions are mostly fractions of the picture's size, with a floor of
 * one pixel on many line widths so that they survive at small sizes. Code that clips or moves the
 * origin wraps this in cairo_save and cairo_restore, so later drawing is unaffected.
 */
#include "desktop/art/board_painter.h"

#include <algorithm>
#include <cmath>

#include "desktop/art/colour.h"
#include "desktop/art/icon_painter.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

// The dark disc sits 0.3 r lower than the rivet, so only a crescent of it shows below as a shadow.
void Rivet(cairo_t* cr, double x, double y, double r) {
  Circle(cr, x, y + r * 0.3, r);
  SetSource(cr, Hex(0x000000, 0.4));
  cairo_fill(cr);
  Circle(cr, x, y, r);
  FillVertical(cr, y - r, y + r, Hex(0xaab4c0), Hex(0x3a424c));
  cairo_new_path(cr);
}

void SlotPlate(cairo_t* cr, double w, double h) {
  const double m = std::min(w, h) * 0.04, r = std::min(w, h) * 0.16;
  RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
  FillVertical(cr, m, h - m, Hex(0x6c7886), Hex(0x2e3640));
  Outline(cr, std::max(1.0, std::min(w, h) * 0.02));
  // The well is inset by 10% of the shorter side against 4% for the plate, which leaves a metal
  // frame 6% wide around it.
  const double i = std::min(w, h) * 0.1;
  RoundedRect(cr, i, i, w - 2 * i, h - 2 * i, r * 0.7);
  FillVertical(cr, i, h - i, Hex(0x1a2028), Hex(0x343e4a));
  cairo_new_path(cr);
  // Sunken: a shadow along the top inner edge, a light lip along the bottom.
  RoundedRect(cr, i, i, w - 2 * i, h - 2 * i, r * 0.7);
  cairo_pattern_t* lip = cairo_pattern_create_linear(0, i, 0, h - i);
  AddStop(lip, 0, Hex(0x000000, 0.6));
  AddStop(lip, 0.5, Hex(0x000000, 0.0));
  AddStop(lip, 1, Hex(0x9aa8b8, 0.5));
  cairo_set_source(cr, lip);
  cairo_set_line_width(cr, std::max(1.0, std::min(w, h) * 0.025));
  cairo_stroke(cr);
  cairo_pattern_destroy(lip);
  const double rr = std::min(w, h) * 0.025;
  // On a 100 x 100 cell m is 4 and rr is 2.5, so the rivet centres lie 8.9 from the edges, one in
  // each corner.
  for (double x : {m * 1.6 + rr, w - m * 1.6 - rr}) {
    for (double y : {m * 1.6 + rr, h - m * 1.6 - rr}) Rivet(cr, x, y, rr);
  }
}

void GlowRim(cairo_t* cr, double w, double h) {
  const double m = std::min(w, h) * 0.06, r = std::min(w, h) * 0.15;
  // The strokes share a centre line and narrow from pass to pass: 10.5, 7 and 3.5 pixels on a 100
  // pixel cell. Their thin colour adds up where they overlap, so the glow is strongest on the line
  // and fades to both sides.
  for (int pass = 3; pass >= 1; --pass) {
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    SetSource(cr, Hex(0xfff04a, 0.22));
    cairo_set_line_width(cr, std::min(w, h) * 0.035 * pass);
    cairo_stroke(cr);
  }
  RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
  SetSource(cr, Hex(0xfffbd0));
  cairo_set_line_width(cr, std::min(w, h) * 0.025);
  cairo_stroke(cr);
  RadialGlow(cr, w / 2, h / 2, std::min(w, h) * 0.45, Hex(0xfff04a, 0.35));
}

void HazardBand(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetSource(cr, Hex(0xf2c21b));
  cairo_paint(cr);
  SetSource(cr, Hex(0x1c1c1c));
  // Each stripe leans right by h from bottom to top, so the first starts h before the band; its
  // top edge then begins exactly at x. Stripes are 0.8 h wide and repeat every 1.6 h, which makes
  // dark and yellow equally wide.
  for (double sx = x - h; sx < x + w + h; sx += h * 1.6) {
    Polygon(cr, {{sx, y + h}, {sx + h * 0.8, y + h}, {sx + h * 1.8, y}, {sx + h, y}});
    cairo_fill(cr);
  }
  // Lifts the clip before the outline, which would otherwise lose the outer half of its stroke.
  // The rectangle has to be added again because cairo_clip used up the path.
  cairo_restore(cr);
  cairo_rectangle(cr, x, y, w, h);
  Outline(cr, std::max(1.0, h * 0.08));
}

void LockedCover(cairo_t* cr, double w, double h) {
  const double s = std::min(w, h);
  const double m = s * 0.05, r = s * 0.14;
  RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
  FillVertical3(cr, m, h - m, Hex(0x8a96a4), Hex(0x5a6572), Hex(0x37404a));
  Outline(cr, std::max(1.0, s * 0.025));
  const double band = s * 0.12;
  // On a 100 x 100 cell both bands run from x = 12 to 88; the upper covers y = 13 to 25 and the
  // lower y = 75 to 87.
  HazardBand(cr, m + r * 0.5, m + s * 0.08, w - 2 * m - r, band);
  HazardBand(cr, m + r * 0.5, h - m - s * 0.08 - band, w - 2 * m - r, band);
  // High enough that the video button under it leaves the whole lock in sight.
  Padlock(cr, w / 2, h * 0.42, s * 0.36);
}

}  // namespace

void PaintCell(cairo_t* cr, CellLook look, double width, double height) {
  // The locked cover replaces the slot plate entirely, whereas the glow is added on top of a
  // finished plate.
  if (look == CellLook::Locked) {
    LockedCover(cr, width, height);
    return;
  }
  SlotPlate(cr, width, height);
  if (look == CellLook::Glow) GlowRim(cr, width, height);
}

void PaintRemovableBox(cairo_t* cr, double width, double height) {
  const double s = std::min(width, height);
  cairo_save(cr);
  // Centres a square of side s; everything up to the restore is measured within it.
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  const double ink = std::max(1.0, s * 0.025);
  const double x0 = s * 0.12, x1 = s * 0.88, yTop = s * 0.2, yFront = s * 0.38, y1 = s * 0.88;
  Ellipse(cr, s / 2, y1, s * 0.42, s * 0.05);
  SetSource(cr, Hex(0x000000, 0.3));
  cairo_fill(cr);
  // The lid's back edge is 5% shorter at each end than its front edge, so the top seems to recede.
  Polygon(cr, {{x0 + s * 0.05, yTop}, {x1 - s * 0.05, yTop}, {x1, yFront}, {x0, yFront}});
  FillVertical(cr, yTop, yFront, Hex(0xe8c48a), Hex(0xc89a5a));
  Outline(cr, ink);
  cairo_rectangle(cr, x0, yFront, x1 - x0, y1 - yFront);
  FillVertical(cr, yFront, y1, Hex(0xd4a868), Hex(0x9a6a34));
  Outline(cr, ink);
  // Packing tape over the lid seam and down the front.
  const double tape = s * 0.12;
  Polygon(
      cr,
      {{s / 2 - tape * 0.4, yTop}, {s / 2 + tape * 0.4, yTop}, {s / 2 + tape / 2, yFront}, {s / 2 - tape / 2, yFront}});
  SetSource(cr, Hex(0xf0e0b8, 0.9));
  cairo_fill(cr);
  cairo_rectangle(cr, s / 2 - tape / 2, yFront, tape, (y1 - yFront) * 0.45);
  SetSource(cr, Hex(0xf0e0b8, 0.9));
  cairo_fill(cr);
  // "This way up" arrows.
  for (double x : {0.3, 0.7}) {
    const double cx = s * x, cy = s * 0.7, a = s * 0.07;
    Polygon(cr, {{cx, cy - a * 1.4},
                 {cx + a, cy - a * 0.3},
                 {cx + a * 0.35, cy - a * 0.3},
                 {cx + a * 0.35, cy + a},
                 {cx - a * 0.35, cy + a},
                 {cx - a * 0.35, cy - a * 0.3},
                 {cx - a, cy - a * 0.3}});
    SetSource(cr, Hex(0x5a3a18, 0.75));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void PaintBackground(cairo_t* cr, double width, double height) {
  cairo_rectangle(cr, 0, 0, width, height);
  FillVertical3(cr, 0, height, Hex(0x2a323c), Hex(0x1e252d), Hex(0x14191f));
  cairo_new_path(cr);
  // Riveted steel plates, staggered like a bulkhead.
  const double plateW = width / 2, plateH = plateW * 0.6;
  const double rivet = std::max(1.0, width * 0.006);
  int row = 0;
  for (double y = 0; y < height; y += plateH, ++row) {
    // Odd rows start half a plate to the left, so no gap opens at the left edge. At width 400 the
    // plates are 200 x 120 and odd rows begin at x = -100.
    const double shift = (row % 2) * plateW / 2;
    for (double x = -shift; x < width; x += plateW) {
      cairo_rectangle(cr, x + 1, y + 1, plateW - 2, plateH - 2);
      cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + plateW * 0.3, y + plateH);
      AddStop(p, 0, Hex(0xffffff, 0.04));
      AddStop(p, 1, Hex(0x000000, 0.1));
      cairo_set_source(cr, p);
      // Keeps the rectangle as the current path so the stroke below can outline the same plate.
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      SetSource(cr, Hex(0x000000, 0.3));
      cairo_set_line_width(cr, std::max(1.0, width * 0.003));
      cairo_stroke(cr);
      for (double fx : {0.06, 0.94}) {
        for (double fy : {0.1, 0.9}) {
          Circle(cr, x + plateW * fx, y + plateH * fy, rivet);
          SetSource(cr, Hex(0x8a96a4, 0.35));
          cairo_fill(cr);
        }
      }
    }
  }
  // Hazard stripes along the bottom edge.
  const double band = width * 0.035;
  cairo_save(cr);
  cairo_rectangle(cr, 0, height - band, width, band);
  cairo_clip(cr);
  SetSource(cr, Hex(0xc8a018, 0.55));
  cairo_paint(cr);
  SetSource(cr, Hex(0x101010, 0.6));
  for (double x = -band; x < width + band; x += band * 1.6) {
    Polygon(cr, {{x, height}, {x + band * 0.8, height}, {x + band * 1.8, height - band}, {x + band, height - band}});
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Vignette, so the board in the middle stands out.
  cairo_pattern_t* v = cairo_pattern_create_radial(width / 2, height * 0.5, std::min(width, height) * 0.3, width / 2,
                                                   height * 0.5, std::hypot(width, height) * 0.6);
  // The centre stays clear out to 0.3 of the shorter side. The outer radius lies beyond the
  // corners, so the full 0.55 is not reached: at 400 x 800 a corner gets about 0.43.
  AddStop(v, 0, Hex(0x000000, 0));
  AddStop(v, 1, Hex(0x000000, 0.55));
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
}

}  // namespace desktop
