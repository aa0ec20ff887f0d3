/*
 * Adds shapes to the current cairo path and paints nothing, so a caller can gather several before
 * one fill or stroke. Shapes are closed, which gives their outlines a proper join at the starting
 * corner. With y growing downwards, an angle of -90 degrees points up.
 */
#include "desktop/art/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Half the shorter side is the limit: a 20 by 10 rectangle asked for radius 8 gets 5. Width and
  // height must not be negative, since std::clamp needs its upper bound at or above the lower one.
  const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
  constexpr double kPi = std::numbers::pi;
  cairo_new_sub_path(cr);
  // cairo_arc draws a line from the current point to its start, which supplies the straight edges
  // between corners.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Polygon(cairo_t* cr, std::initializer_list<Point> points) {
  bool first = true;
  for (const Point& p : points) {
    if (first) {
      cairo_move_to(cr, p.x, p.y);
      first = false;
    } else {
      cairo_line_to(cr, p.x, p.y);
    }
  }
  cairo_close_path(cr);
}

// The head's base is fixed at half of s, so top must lie above that height and bottom below it.
void UpArrow(cairo_t* cr, double s, double top, double bottom) {
  Polygon(cr, {{s * 0.5, top},
               {s * 0.9, s * 0.5},
               {s * 0.66, s * 0.5},
               {s * 0.66, bottom},
               {s * 0.34, bottom},
               {s * 0.34, s * 0.5},
               {s * 0.1, s * 0.5}});
}

void Circle(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
}

// The path is built from a unit circle under a scale that is undone before returning, so a later
// stroke keeps an even width. A zero radius would make the matrix singular and put the context
// into an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, int points, double outer, double inner) {
  const int corners = points * 2;
  for (int i = 0; i < corners; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double r = i % 2 == 0 ? outer : inner;
    const double x = cx + r * std::cos(angle);
    const double y = cy + r * std::sin(angle);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double radius) {
  const double k = radius * 0.18;
  // Each side has both control points at one spot near the centre, which pulls it inwards.
  cairo_move_to(cr, cx, cy - radius);
  cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + radius, cy);
  cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + radius);
  cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - radius, cy);
  cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - radius);
  cairo_close_path(cr);
}

void Bar(cairo_t* cr, Point from, Point to, double w) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  // Two equal points give no direction and would divide by zero, so no shape is added.
  if (length <= 0) return;
  // (nx, ny) is perpendicular to the bar and w / 2 long. From (0, 0) to (10, 0) with w = 4 the
  // corners lie at y = 2 and y = -2.
  const double nx = -dy / length * w / 2;
  const double ny = dx / length * w / 2;
  Polygon(cr, {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}});
}

}  // namespace desktop
