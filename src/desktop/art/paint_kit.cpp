/*
 * Shared fill, stroke and light helpers for the painters. The two vertical fills keep the current
 * path, so Outline can follow them on the same shape, and Outline clears it. They all leave their
 * source set in cr.
 */
#include "desktop/art/paint_kit.h"

#include "desktop/art/shapes.h"

namespace desktop {

void FillVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top);
  AddStop(p, 1, bottom);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this gives up only the local one.
  cairo_pattern_destroy(p);
}

void FillVertical3(cairo_t* cr, double y0, double y1, Colour top, Colour middle, Colour bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top);
  AddStop(p, 0.5, middle);
  AddStop(p, 1, bottom);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void Outline(cairo_t* cr, double width, Colour ink) {
  SetSource(cr, ink);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void RadialGlow(cairo_t* cr, double cx, double cy, double radius, Colour centre) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  AddStop(p, 0, centre);
  // Scales the given alpha, so a faint glow stays faint: 0.8 at the centre becomes 0.32 halfway
  // out.
  AddStop(p, 0.5, WithAlpha(centre, centre.a * 0.4));
  AddStop(p, 1, WithAlpha(centre, 0));
  cairo_set_source(cr, p);
  Circle(cr, cx, cy, radius);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Gloss(cairo_t* cr, double x, double y, double w, double h, double radius, double strength) {
  RoundedRect(cr, x, y, w, h, radius);
  FillVertical(cr, y, y + h, Hex(0xffffff, strength), Hex(0xffffff, 0));
  // FillVertical keeps the path, so it is dropped here, or the next shape would include the
  // shine's outline.
  cairo_new_path(cr);
}

}  // namespace desktop
