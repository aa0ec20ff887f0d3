/*
 * Paints a crate seen from the front and slightly above, closed, open or golden. PaintCrate fixes
 * the shared edges and passes them to a lid helper and then to FrontFace, so both meet along
 * yFront. The parts are painted from back to front, and the golden look adds a glow behind and
 * sparkles on top.
 */
#include "desktop/art/crate_painter.h"

#include <algorithm>
#include <tuple>

#include "desktop/art/colour.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

struct CrateColours {
  Colour plankLight, plankDark, frame, metal, stencil;
};

CrateColours ColoursFor(CrateLook look) {
  // Only the golden look has its own palette; an open crate shares the colours of a plain one.
  if (look == CrateLook::Golden) {
    return {Hex(0xffe27a), Hex(0xd09a1a), Hex(0xa86e08), Hex(0xfff4c0), Hex(0x7a4a00, 0.55)};
  }
  return {Hex(0x9aa25a), Hex(0x5f6a2e), Hex(0x4a5224), Hex(0xb8bec6), Hex(0x1e2410, 0.55)};
}

// Board from (x0, y0) to (x1, y1), shaded and outlined.
void Plank(cairo_t* cr, double x0, double y0, double x1, double y1, const CrateColours& c, double ink) {
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  FillVertical(cr, y0, y1, c.plankLight, c.plankDark);
  Outline(cr, ink);
}

void Bracket(cairo_t* cr, double x, double y, double size, const CrateColours& c, double ink) {
  RoundedRect(cr, x, y, size, size, size * 0.2);
  FillVertical(cr, y, y + size, Lighter(c.metal, 0.3), Darker(c.metal, 0.35));
  Outline(cr, ink * 0.8);
  Circle(cr, x + size / 2, y + size / 2, size * 0.14);
  SetSource(cr, Darker(c.metal, 0.6));
  cairo_fill(cr);
}

void Stencil(cairo_t* cr, double cx, double cy, double r, const CrateColours& c) {
  Star(cr, cx, cy, 5, r, r * 0.45);
  SetSource(cr, c.stencil);
  cairo_fill(cr);
}

void FrontFace(cairo_t* cr, double x0, double y0, double x1, double y1, const CrateColours& c, double ink) {
  const double h = y1 - y0, w = x1 - x0;
  // Computing both edges from i makes neighbouring planks share an edge and ends the last one
  // exactly on y1.
  for (int i = 0; i < 3; ++i) Plank(cr, x0, y0 + h * i / 3, x1, y0 + h * (i + 1) / 3, c, ink * 0.6);
  const double frame = w * 0.1;
  // The uprights are a tenth of the width and lie inside the face, over the plank ends.
  for (double x : {x0, x1 - frame}) {
    cairo_rectangle(cr, x, y0, frame, h);
    FillVertical(cr, y0, y1, Lighter(c.frame, 0.15), Darker(c.frame, 0.2));
    Outline(cr, ink * 0.6);
  }
  Stencil(cr, (x0 + x1) / 2, (y0 + y1) / 2, h * 0.24, c);
  const double b = w * 0.13;
  // The brackets stick out past the corners by 0.15 of their size: the left ones start that far
  // before x0, and the right ones start 0.85 before x1.
  Bracket(cr, x0 - b * 0.15, y0 - b * 0.15, b, c, ink);
  Bracket(cr, x1 - b * 0.85, y0 - b * 0.15, b, c, ink);
  Bracket(cr, x0 - b * 0.15, y1 - b * 0.85, b, c, ink);
  Bracket(cr, x1 - b * 0.85, y1 - b * 0.85, b, c, ink);
  cairo_rectangle(cr, x0, y0, w, h);
  Outline(cr, ink);
}

void ClosedLid(cairo_t* cr, double x0, double x1, double yTop, double yFront, const CrateColours& c, double ink) {
  const double inset = (x1 - x0) * 0.06;
  // The back edge is 6% of the width shorter at both ends, which makes the flat shape look like a
  // lid receding from the viewer.
  Polygon(cr, {{x0 + inset, yTop}, {x1 - inset, yTop}, {x1, yFront}, {x0, yFront}});
  FillVertical(cr, yTop, yFront, Lighter(c.plankLight, 0.25), c.plankLight);
  Outline(cr, ink);
  cairo_move_to(cr, (x0 + x1) / 2, yTop);
  cairo_line_to(cr, (x0 + x1) / 2, yFront);
  Outline(cr, ink * 0.5, WithAlpha(kInk, 0.5));
}

void OpenLid(cairo_t* cr, double x0, double x1, double yFront, double s, const CrateColours& c, double ink) {
  // With yFront at 0.42 of s, the back edge of the opening lies at 0.32 and the raised lid reaches
  // up to 0.10, so it stays inside the square.
  const double inset = (x1 - x0) * 0.06;
  const double back = yFront - s * 0.1;
  // The lid stands open behind the box, its inner boards facing us.
  Polygon(cr, {{x0 + inset, back},
               {x1 - inset, back},
               {x1 - inset * 2.5, back - s * 0.22},
               {x0 + inset * 2.5, back - s * 0.22}});
  FillVertical(cr, back - s * 0.22, back, Darker(c.plankLight, 0.15), Darker(c.plankDark, 0.35));
  Outline(cr, ink);
  for (double f : {0.33, 0.66}) {
    // The lid's sides lean in from 1 to 2.5 insets over its height, so at fraction f they stand at
    // 1 + 1.5 * f. Using that here makes the seams end on the slanted edges.
    cairo_move_to(cr, x0 + inset * (1 + 1.5 * f), back - s * 0.22 * f);
    cairo_line_to(cr, x1 - inset * (1 + 1.5 * f), back - s * 0.22 * f);
  }
  // Both seams are in one path by now and are stroked together.
  Outline(cr, ink * 0.5, WithAlpha(kInk, 0.6));
  // The inside of the box, lit by what it holds.
  Polygon(cr, {{x0 + inset, back}, {x1 - inset, back}, {x1, yFront}, {x0, yFront}});
  SetSource(cr, Hex(0x1c1a10));
  cairo_fill_preserve(cr);
  Outline(cr, ink);
  // The glow reaches below yFront, where the front face painted afterwards covers it, so the light
  // seems to come from inside.
  RadialGlow(cr, (x0 + x1) / 2, yFront - s * 0.05, s * 0.3, Hex(0xfff2a0, 0.9));
}

}  // namespace

void PaintCrate(cairo_t* cr, CrateLook look, double width, double height) {
  const double s = std::min(width, height);
  cairo_save(cr);
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  const CrateColours c = ColoursFor(look);
  const double ink = std::max(1.0, s * 0.025);
  const double x0 = s * 0.12, x1 = s * 0.88, yTop = s * 0.22, yBottom = s * 0.92;
  // An open lid needs more head room.
  const double yFront = look == CrateLook::Open ? s * 0.42 : s * 0.36;
  if (look == CrateLook::Golden) RadialGlow(cr, s / 2, s * 0.55, s * 0.5, Hex(0xffe060, 0.6));
  // The ground shadow is centred on the bottom edge, so the front face later hides the part behind
  // it and the rest shows below and beside the crate.
  Ellipse(cr, s / 2, yBottom, (x1 - x0) * 0.55, s * 0.05);
  SetSource(cr, Hex(0x000000, 0.3));
  cairo_fill(cr);
  if (look == CrateLook::Open) {
    OpenLid(cr, x0, x1, yFront, s, c, ink);
  } else {
    ClosedLid(cr, x0, x1, yTop, yFront, c, ink);
  }
  // Comes after the lid so that the front's planks, brackets and outline lie over the lid's front
  // edge.
  FrontFace(cr, x0, yFront, x1, yBottom, c, ink);
  if (look == CrateLook::Golden) {
    for (auto [x, y, r] : {std::tuple{0.2, 0.2, 0.08}, std::tuple{0.82, 0.3, 0.06}, std::tuple{0.7, 0.78, 0.05}}) {
      Sparkle(cr, s * x, s * y, s * r);
      SetSource(cr, Hex(0xffffff, 0.95));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace desktop
