#include "desktop/art/chart_painter.h"

#include <algorithm>

#include "desktop/art/colour.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

constexpr int kRules = 4;

}  // namespace

// A sunken well like the progress bars', four faint rules across it and a lighter base line.
void PaintChartGround(cairo_t* cr, double w, double h) {
  const double s = std::min(w, h);
  const double ink = std::max(1.5, s * 0.02), r = s * 0.08;
  RoundedRect(cr, ink / 2, ink / 2, w - ink, h - ink, r);
  FillVertical(cr, 0, h, Hex(0x0c0f13), Hex(0x262e38));
  Outline(cr, ink);
  const double inset = std::max(8.0, s * 0.07), base = h - std::max(8.0, s * 0.064);
  cairo_set_line_width(cr, std::max(1.0, s * 0.006));
  SetSource(cr, Hex(0xffffff, 0.08));
  for (int i = 1; i <= kRules; ++i) {
    const double y = base - (base - inset) * i / kRules;
    cairo_move_to(cr, inset, y);
    cairo_line_to(cr, w - inset, y);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, std::max(1.5, s * 0.012));
  SetSource(cr, Hex(0x8a9cb0, 0.8));
  cairo_move_to(cr, inset, base);
  cairo_line_to(cr, w - inset, base);
  cairo_stroke(cr);
}

// The coins' gold, from light at the top to deep at the foot, in the outline ink, with a gloss
// down its left side.
void PaintChartBar(cairo_t* cr, double w, double h) {
  const double ink = std::max(1.0, std::min(w * 0.12, 3.0)), r = std::min(w * 0.3, h / 2);
  RoundedRect(cr, ink / 2, ink / 2, w - ink, h - ink, r);
  FillVertical3(cr, 0, h, Hex(0xfff0a0), Hex(0xffc21a), Hex(0xc07a00));
  Outline(cr, ink);
  Gloss(cr, ink * 1.5, ink * 1.5, std::max(1.0, w * 0.3), std::max(1.0, h - 3 * ink), r * 0.5, 0.45);
}

}  // namespace desktop
