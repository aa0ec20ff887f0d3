// Shapes recorded in design units and drawn later, scaled to fit a box, in a cartoon
// "sticker" look: one thick dark silhouette under all parts, then each part shaded with a
// thin line of its own, then flat details and glows on top, in the order they were added.
#pragma once

#include <cairo.h>

#include <vector>

#include "desktop/art/colour.h"

namespace desktop {

enum class Shading {
  Plate,  // lit from above: light top, dark bottom
  Tube,   // a cylinder seen from the side: highlight band above the middle
  Flat,   // one colour
};

struct Material {
  Colour light, mid, dark;
  bool faceted = false;  // cut-gem look: repeating diagonal bands
};

struct Bounds {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
  void Add(double ax0, double ay0, double ax1, double ay1);
  double Width() const { return x1 - x0; }
  double Height() const { return y1 - y0; }
};

class Sticker {
 public:
  Sticker();
  ~Sticker();
  Sticker(const Sticker&) = delete;
  Sticker& operator=(const Sticker&) = delete;

  // The context on which the next shape's path is built, in design units.
  cairo_t* Pen() const { return pen_; }

  // Each of these takes the path built on Pen() and clears it.
  void Part(const Material& material, Shading shading, cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING);
  void Rod(const Material& material, double width);
  void Detail(Colour colour, cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING);
  void Line(Colour colour, double width);
  void Glow(Colour colour, double radius);

  const Bounds& Extent() const { return bounds_; }
  // Draws everything scaled uniformly and centred to fit the box, keeping `outlinePx` free at its edges.
  void Draw(cairo_t* cr, double x, double y, double w, double h, double outlinePx) const;

 private:
  enum class Kind { Part, Rod, Detail, Line, Glow };
  struct Shape {
    Kind kind;
    cairo_path_t* path;
    Material material;
    Shading shading;
    cairo_fill_rule_t rule;
    double width;
  };

  void Capture(Shape shape, double grow);
  void DrawOutline(cairo_t* cr, const Shape& shape, double outline) const;
  void DrawShape(cairo_t* cr, const Shape& shape, double thin) const;
  void FillShaded(cairo_t* cr, const Shape& shape) const;

  cairo_surface_t* scratch_;
  cairo_t* pen_;
  std::vector<Shape> shapes_;
  Bounds bounds_;
};

}  // namespace desktop
