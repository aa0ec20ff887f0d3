/*
 * Records shapes and later paints them as one outlined picture scaled into a box. Paths are built
 * on pen_, and Part, Rod, Detail, Line or Glow each moves the current one into shapes_ through
 * Capture, which also grows bounds_ for some kinds. Draw fits bounds_ into the box and goes over
 * shapes_ twice, outlines first and then the shapes, so the heavy outline remains around the
 * joined silhouette. Shapes recorded later cover earlier ones.
 */
#include "desktop/art/sticker.h"

#include <algorithm>

namespace desktop {
namespace {

const Colour kOutline = Hex(0x15171c);

// Builds a top-to-bottom gradient over the shape's height; the caller must destroy it. A tube is
// brightest at 22% of the way down, which makes it look round, while other shading is brightest at
// the top edge.
cairo_pattern_t* VerticalShade(const Material& m, Shading shading, double y0, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  if (shading == Shading::Tube) {
    AddStop(p, 0.0, m.mid);
    AddStop(p, 0.22, Lighter(m.light, 0.45));
    AddStop(p, 0.42, m.light);
    AddStop(p, 0.75, m.mid);
    AddStop(p, 1.0, m.dark);
  } else {
    AddStop(p, 0.0, Lighter(m.light, 0.35));
    AddStop(p, 0.18, m.light);
    AddStop(p, 0.6, m.mid);
    AddStop(p, 1.0, m.dark);
  }
  return p;
}

cairo_pattern_t* FacetBands(const Material& m, double x0, double y0, double size) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x0 + size, y0 + size * 0.7);
  // Reflecting repeats the bands back and forth beyond the gradient's end, so they cover shapes
  // longer than size.
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REFLECT);
  AddStop(p, 0.0, Lighter(m.light, 0.5));
  AddStop(p, 0.3, m.light);
  AddStop(p, 0.55, m.mid);
  // Two stops only 0.01 apart make a sharp edge between facets.
  AddStop(p, 0.56, Lighter(m.light, 0.2));
  AddStop(p, 1.0, m.mid);
  return p;
}

}  // namespace

void Bounds::Add(double ax0, double ay0, double ax1, double ay1) {
  // The first box is taken as it is, so the corners' starting values never count.
  if (empty) {
    x0 = ax0, y0 = ay0, x1 = ax1, y1 = ay1;
    empty = false;
    return;
  }
  x0 = std::min(x0, ax0);
  y0 = std::min(y0, ay0);
  x1 = std::max(x1, ax1);
  y1 = std::max(y1, ay1);
}

// The pen only builds and measures paths, so a surface of one pixel is enough. scratch_ must be
// declared before pen_, since members are initialised in declaration order and pen_ is made from
// it.
Sticker::Sticker() : scratch_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)), pen_(cairo_create(scratch_)) {}

Sticker::~Sticker() {
  for (Shape& shape : shapes_) cairo_path_destroy(shape.path);
  cairo_destroy(pen_);
  cairo_surface_destroy(scratch_);
}

// Takes over the pen's path as a new shape and leaves the pen empty for the next one. `grow` is
// how far the paint reaches beyond the path. Details and lines do not count towards bounds_, so
// they have no say in the scale or centring.
void Sticker::Capture(Shape shape, double grow) {
  double x0, y0, x1, y1;
  cairo_path_extents(pen_, &x0, &y0, &x1, &y1);
  if (x1 > x0 || y1 > y0) {
    if (shape.kind != Kind::Detail && shape.kind != Kind::Line) {
      bounds_.Add(x0 - grow, y0 - grow, x1 + grow, y1 + grow);
    }
  }
  // The copy is owned by this sticker and freed in the destructor.
  shape.path = cairo_copy_path(pen_);
  cairo_new_path(pen_);
  shapes_.push_back(shape);
}

void Sticker::Part(const Material& material, Shading shading, cairo_fill_rule_t rule) {
  Capture({Kind::Part, nullptr, material, shading, rule, 0}, 0);
}

void Sticker::Rod(const Material& material, double width) {
  // The bare path is the rod's centre line, and the stroke reaches half its width to either side.
  Capture({Kind::Rod, nullptr, material, Shading::Tube, CAIRO_FILL_RULE_WINDING, width}, width / 2);
}

void Sticker::Detail(Colour colour, cairo_fill_rule_t rule) {
  Capture({Kind::Detail, nullptr, {colour, colour, colour}, Shading::Flat, rule, 0}, 0);
}

void Sticker::Line(Colour colour, double width) {
  Capture({Kind::Line, nullptr, {colour, colour, colour}, Shading::Flat, CAIRO_FILL_RULE_WINDING, width}, 0);
}

void Sticker::Glow(Colour colour, double radius) {
  // The widest halo stroke is 2 * radius across, so it reaches `radius` beyond the path.
  Capture({Kind::Glow, nullptr, {colour, colour, colour}, Shading::Flat, CAIRO_FILL_RULE_WINDING, radius}, radius);
}

void Sticker::Draw(cairo_t* cr, double x, double y, double w, double h, double outlinePx) const {
  if (bounds_.empty || bounds_.Width() <= 0 || bounds_.Height() <= 0) return;
  // The outline's room is taken off both sides first. Bounds of 40 by 20 in a 100 by 100 box with
  // outline 2 give min(96 / 40, 96 / 20) = 2.4.
  const double scale = std::min((w - 2 * outlinePx) / bounds_.Width(), (h - 2 * outlinePx) / bounds_.Height());
  // A box no larger than twice the outline leaves no room, and nothing is drawn.
  if (scale <= 0) return;
  cairo_save(cr);
  // Points pass through these steps from last to first: the bounds' centre moves to the origin, is
  // scaled, and then moves to the box's centre.
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -(bounds_.x0 + bounds_.x1) / 2, -(bounds_.y0 + bounds_.y1) / 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Divided by the scale because line widths are scaled too: 2 / 2.4 units come out as 2 again.
  const double outline = outlinePx / scale;
  for (const Shape& shape : shapes_) DrawOutline(cr, shape, outline);
  for (const Shape& shape : shapes_) DrawShape(cr, shape, outline * 0.4);
  cairo_restore(cr);
}

void Sticker::DrawOutline(cairo_t* cr, const Shape& shape, double outline) const {
  if (shape.kind != Kind::Part && shape.kind != Kind::Rod) return;
  cairo_new_path(cr);
  cairo_append_path(cr, shape.path);
  SetSource(cr, kOutline);
  // A part's fill later hides the inner half of this stroke, so twice the outline leaves one
  // outside. A rod is a stroke itself and needs the outline added on both sides.
  cairo_set_line_width(cr, shape.kind == Kind::Rod ? shape.width + 2 * outline : 2 * outline);
  cairo_stroke(cr);
}

void Sticker::DrawShape(cairo_t* cr, const Shape& shape, double thin) const {
  cairo_new_path(cr);
  cairo_append_path(cr, shape.path);
  switch (shape.kind) {
    case Kind::Part:
      FillShaded(cr, shape);
      SetSource(cr, WithAlpha(Darker(shape.material.dark, 0.6), 0.9));
      cairo_set_line_width(cr, thin);
      cairo_stroke(cr);
      break;
    case Kind::Rod: {
      SetSource(cr, WithAlpha(kOutline, 0.9));
      cairo_set_line_width(cr, shape.width + 2 * thin);
      cairo_stroke_preserve(cr);
      double x0, y0, x1, y1;
      // Measured at the rim's width, so the gradient's ends lie `thin` beyond the rod itself.
      cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
      cairo_pattern_t* p = VerticalShade(shape.material, Shading::Tube, y0, y1);
      cairo_set_source(cr, p);
      cairo_set_line_width(cr, shape.width);
      cairo_stroke(cr);
      cairo_pattern_destroy(p);
      break;
    }
    case Kind::Detail:
      cairo_set_fill_rule(cr, shape.rule);
      SetSource(cr, shape.material.mid);
      cairo_fill(cr);
      break;
    case Kind::Line:
      SetSource(cr, shape.material.mid);
      cairo_set_line_width(cr, shape.width);
      cairo_stroke(cr);
      break;
    case Kind::Glow: {
      const Colour c = shape.material.mid;
      // Faint strokes are stacked from wide to narrow: a radius of 10 gives widths 20, 15, 10 and
      // 5. Near the path more of them overlap, so the halo grows stronger inwards.
      for (int i = 4; i >= 1; --i) {
        SetSource(cr, WithAlpha(c, c.a * 0.16));
        cairo_set_line_width(cr, shape.width * i / 2.0);
        cairo_stroke_preserve(cr);
      }
      SetSource(cr, Lighter(c, 0.35));
      cairo_fill(cr);
      break;
    }
  }
}

// Fills the current path and keeps it, as DrawShape strokes the thin edge along it afterwards.
// Flat shading is tested first, so it wins over a faceted material.
void Sticker::FillShaded(cairo_t* cr, const Shape& shape) const {
  cairo_set_fill_rule(cr, shape.rule);
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  const Material& m = shape.material;
  if (shape.shading == Shading::Flat) {
    SetSource(cr, m.mid);
    cairo_fill_preserve(cr);
    return;
  }
  if (m.faceted) {
    // The floor of 2 keeps the gradient from collapsing on a very low shape.
    cairo_pattern_t* bands = FacetBands(m, x0, y0, std::max(2.0, (y1 - y0) * 0.9));
    cairo_set_source(cr, bands);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(bands);
    // A second, translucent gradient lightens the top and darkens the bottom, giving the bands an
    // overall form.
    cairo_pattern_t* form = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(form, 0.0, WithAlpha(m.light, 0.35));
    AddStop(form, 0.5, WithAlpha(m.mid, 0.0));
    AddStop(form, 1.0, WithAlpha(m.dark, 0.75));
    cairo_set_source(cr, form);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(form);
    return;
  }
  cairo_pattern_t* p = VerticalShade(m, shape.shading, y0, y1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

}  // namespace desktop
