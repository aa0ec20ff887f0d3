// Path helpers shared by the art generators; each adds a closed sub-path to the current path.
#pragma once

#include <cairo.h>

#include <initializer_list>

namespace desktop {

struct Point {
  double x = 0, y = 0;
};

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Polygon(cairo_t* cr, std::initializer_list<Point> points);
void Circle(cairo_t* cr, double cx, double cy, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star with `points` tips, the first pointing up.
void Star(cairo_t* cr, double cx, double cy, int points, double outer, double inner);
// A four-pointed glint with concave sides.
void Sparkle(cairo_t* cr, double cx, double cy, double radius);
// A broad arrow pointing up across an s-wide square, its tip at `top` and its shaft's end at `bottom`.
void UpArrow(cairo_t* cr, double s, double top, double bottom);
// A straight bar of width `w` between two points, as a filled quadrilateral.
void Bar(cairo_t* cr, Point from, Point to, double w);

}  // namespace desktop
