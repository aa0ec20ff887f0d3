/*
 * Paints dialog backdrops, progress bars and plain shapes into a width by height area starting at
 * the origin. PaintPanel picks the look: framed ones go to helpers that derive ink width and
 * corner radius from the area's size, flat ones set a source and fill. The cairo state is not
 * saved here, so source and line width stay changed for the caller.
 */
#include "desktop/art/panel_painter.h"

#include <algorithm>

#include "desktop/art/button_painter.h"
#include "desktop/art/colour.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

void Panel(cairo_t* cr, double w, double h) {
  const double s = std::min(w, h);
  const double ink = std::max(1.0, s * 0.02), r = s * 0.09, band = std::max(2.0, s * 0.045);
  // A stroke straddles its path, so insetting by half the ink keeps the whole outline inside. A
  // 200 by 100 panel has ink 2 and a path from 1 to 199.
  RoundedRect(cr, ink / 2, ink / 2, w - ink, h - ink, r);
  FillVertical(cr, 0, h, Hex(0x8a9cb0), Hex(0x4a5866));
  Outline(cr, ink);
  RoundedRect(cr, band, band, w - 2 * band, h - 2 * band, r * 0.7);
  FillVertical(cr, band, h - band, Hex(0x34414e), Hex(0x232c35));
  SetSource(cr, Hex(0x000000, 0.5));
  cairo_set_line_width(cr, ink);
  cairo_stroke(cr);
}

void Bar(cairo_t* cr, double w, double h, bool fill) {
  const double ink = std::max(1.0, std::min(w, h) * 0.12), r = h / 2;
  RoundedRect(cr, ink / 2, ink / 2, w - ink, h - ink, r);
  if (fill) {
    FillVertical3(cr, 0, h, Hex(0xffffff), Hex(0xeeeeee), Hex(0xb8b8b8));
    // FillVertical3 keeps its path and no Outline clears it on this branch, so it is dropped
    // before Gloss begins.
    cairo_new_path(cr);
    Gloss(cr, ink * 1.5, ink, w - 3 * ink, h * 0.4, r * 0.6, 0.7);
    return;
  }
  FillVertical(cr, 0, h, Hex(0x0c0f13), Hex(0x262e38));
  Outline(cr, ink);
}

}  // namespace

void PaintPanel(cairo_t* cr, PanelLook look, double width, double height) {
  switch (look) {
    case PanelLook::Panel:
      return Panel(cr, width, height);
    case PanelLook::Header:
      return BevelRect(cr, 0, 0, width, height, std::min(width, height) * 0.2, Hex(0xf0a020));
    case PanelLook::Dark:
      SetSource(cr, Hex(0x05070a, 0.72));
      // cairo_paint ignores width and height and covers the whole current clip.
      cairo_paint(cr);
      return;
    case PanelLook::BarBackground:
      return Bar(cr, width, height, false);
    case PanelLook::BarFill:
      return Bar(cr, width, height, true);
    case PanelLook::White:
      SetSource(cr, Hex(0xffffff));
      cairo_paint(cr);
      return;
    case PanelLook::Circle:
      Circle(cr, width / 2, height / 2, std::min(width, height) / 2);
      SetSource(cr, Hex(0xffffff));
      cairo_fill(cr);
      return;
  }
}

}  // namespace desktop
