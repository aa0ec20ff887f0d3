/*
 * Paints the service sprites and fits PNG pictures into an area. PaintServiceArt sends the toggles
 * and the photo frame to painters that use the full width and height; the other sprites are drawn
 * in a centred square of side s between a save and a restore. Both boxes share PaintBox, which
 * paints the common parts and then calls the given badge function. PaintPictureFile works apart
 * from these and owns the surface it loads.
 */
#include "desktop/art/service_painter.h"

#include <algorithm>
#include <cmath>

#include "desktop/art/colour.h"
#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {

namespace {

// A gift-like box with a coloured lid and a badge drawn by `badge` on its front.
template <class Badge>
void PaintBox(cairo_t* cr, double s, Colour top, Colour bottom, Colour ribbon, Badge badge) {
  // Below s = 40 the outline stays at one unit instead of fading away.
  const double ink = std::max(1.0, s * 0.025);
  const double x0 = s * 0.12, x1 = s * 0.88, yLid = s * 0.24, yFront = s * 0.4, y1 = s * 0.9;
  Ellipse(cr, s / 2, y1, s * 0.42, s * 0.05);
  SetSource(cr, Hex(0x000000, 0.3));
  cairo_fill(cr);
  // The body is 0.03 s narrower than the lid on each side, so the lid overhangs it.
  RoundedRect(cr, x0 + s * 0.03, yFront, x1 - x0 - s * 0.06, y1 - yFront, s * 0.05);
  FillVertical(cr, yFront, y1, top, bottom);
  Outline(cr, ink);
  RoundedRect(cr, x0, yLid, x1 - x0, yFront - yLid, s * 0.04);
  FillVertical(cr, yLid, yFront, Lighter(top, 0.2), top);
  Outline(cr, ink);
  cairo_rectangle(cr, s / 2 - s * 0.06, yLid, s * 0.12, y1 - yLid);
  SetSource(cr, ribbon);
  cairo_fill(cr);
  // The bow on the lid.
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, s / 2 + side * s * 0.11, yLid - s * 0.06, s * 0.11, s * 0.07);
    SetSource(cr, ribbon);
    cairo_fill_preserve(cr);
    Outline(cr, ink * 0.8);
  }
  Circle(cr, s / 2, s * 0.66, s * 0.17);
  SetSource(cr, Hex(0xffffff, 0.92));
  cairo_fill_preserve(cr);
  Outline(cr, ink * 0.8);
  // Called last, with an empty path, as Outline has just cleared the disc. The badge gets the
  // disc's centre and radius in the box's own coordinates.
  badge(s / 2, s * 0.66, s * 0.17);
}

// Both states share shape and outline and differ in the fill alone, so switching between them
// moves nothing.
void PaintStar(cairo_t* cr, double s, bool on) {
  Star(cr, s / 2, s * 0.53, 5, s * 0.46, s * 0.2);
  if (on)
    FillVertical(cr, s * 0.07, s * 0.99, Hex(0xffe46b), Hex(0xf0a020));
  else
    FillVertical(cr, s * 0.07, s * 0.99, Hex(0xc8ccd6), Hex(0x9aa0ae));
  Outline(cr, std::max(1.0, s * 0.04));
}

void PaintToggle(cairo_t* cr, double w, double h, bool on) {
  const double r = h / 2;
  // The inset of 1 leaves room for the outline, and r - 1 is half the inset height, which makes
  // the ends full half circles.
  RoundedRect(cr, 1, 1, w - 2, h - 2, r - 1);
  SetSource(cr, on ? Hex(0x3cc35a) : Hex(0xa4a9b6));
  cairo_fill_preserve(cr);
  Outline(cr, std::max(1.0, h * 0.05), Hex(0x000000, 0.35));
  // The knob's centre stays r away from the end it rests at: on a 100 by 40 switch, x is 80 when
  // on and 20 when off.
  Circle(cr, on ? w - r : r, r, r * 0.78);
  SetSource(cr, Hex(0xffffff));
  cairo_fill_preserve(cr);
  Outline(cr, std::max(1.0, h * 0.04), Hex(0x000000, 0.25));
}

// The four curves mirror each other about s / 2, each x on the right matching 1 - x on the left
// (0.9 and 0.1, 0.75 and 0.25). Change them in pairs to keep the shield even.
void PaintShield(cairo_t* cr, double s) {
  cairo_move_to(cr, s / 2, s * 0.05);
  cairo_curve_to(cr, s * 0.7, s * 0.14, s * 0.85, s * 0.14, s * 0.9, s * 0.16);
  cairo_curve_to(cr, s * 0.9, s * 0.6, s * 0.75, s * 0.82, s / 2, s * 0.96);
  cairo_curve_to(cr, s * 0.25, s * 0.82, s * 0.1, s * 0.6, s * 0.1, s * 0.16);
  cairo_curve_to(cr, s * 0.15, s * 0.14, s * 0.3, s * 0.14, s / 2, s * 0.05);
  cairo_close_path(cr);
  FillVertical(cr, 0, s, Hex(0x4c8ff0), Hex(0x1f4fa8));
  Outline(cr, std::max(1.0, s * 0.04));
  // A tick across the shield.
  cairo_move_to(cr, s * 0.3, s * 0.5);
  cairo_line_to(cr, s * 0.45, s * 0.65);
  cairo_line_to(cr, s * 0.72, s * 0.36);
  cairo_set_line_width(cr, s * 0.09);
  // Cap and join stay set after this stroke; the restore in PaintServiceArt undoes them.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, Hex(0xffffff));
  cairo_stroke(cr);
}

void PaintPhotoFrame(cairo_t* cr, double w, double h) {
  // The border is 4% of the shorter side: a 300 by 200 frame gets 8 units of white around the grey
  // field and a corner radius of 16.
  const double m = std::min(w, h) * 0.04;
  RoundedRect(cr, 0, 0, w, h, m * 2);
  SetSource(cr, Hex(0xffffff));
  cairo_fill_preserve(cr);
  Outline(cr, std::max(1.0, m * 0.5), Hex(0x000000, 0.3));
  cairo_rectangle(cr, m, m, w - 2 * m, h - 2 * m);
  SetSource(cr, Hex(0xdfe3ea));
  cairo_fill(cr);
}

}  // namespace

void PaintServiceArt(cairo_t* cr, ServiceArt art, double width, double height) {
  // These sprites are not square, so they leave before the area is cut down to a centred square.
  if (art == ServiceArt::ToggleOn || art == ServiceArt::ToggleOff) {
    PaintToggle(cr, width, height, art == ServiceArt::ToggleOn);
    return;
  }
  if (art == ServiceArt::PhotoFrame) {
    PaintPhotoFrame(cr, width, height);
    return;
  }
  const double s = std::min(width, height);
  cairo_save(cr);
  cairo_translate(cr, (width - s) / 2, (height - s) / 2);
  switch (art) {
    case ServiceArt::RateBox:
      PaintBox(cr, s, Hex(0x8e5bd8), Hex(0x5a2fa0), Hex(0xffd23c), [cr](double cx, double cy, double r) {
        Star(cr, cx, cy + r * 0.05, 5, r * 0.8, r * 0.34);
        SetSource(cr, Hex(0xf5b521));
        cairo_fill_preserve(cr);
        Outline(cr, std::max(1.0, r * 0.08));
      });
      break;
    case ServiceArt::ShareBox:
      PaintBox(cr, s, Hex(0x38b8e8), Hex(0x1a78b8), Hex(0xff7a3c), [cr](double cx, double cy, double r) {
        // Three linked dots: the share mark.
        const Point a{cx - r * 0.45, cy}, b{cx + r * 0.4, cy - r * 0.45}, c{cx + r * 0.4, cy + r * 0.45};
        // Both bars go into one path and turn the same way round, so the spot where they overlap
        // at the left dot stays filled.
        Bar(cr, a, b, r * 0.14);
        Bar(cr, a, c, r * 0.14);
        SetSource(cr, Hex(0x1a78b8));
        cairo_fill(cr);
        for (Point p : {a, b, c}) {
          Circle(cr, p.x, p.y, r * 0.24);
          SetSource(cr, Hex(0x1a78b8));
          cairo_fill(cr);
        }
      });
      break;
    case ServiceArt::StarOn:
    case ServiceArt::StarOff:
      PaintStar(cr, s, art == ServiceArt::StarOn);
      break;
    case ServiceArt::Shield:
      PaintShield(cr, s);
      break;
    default:
      break;
  }
  cairo_restore(cr);
}

void PaintPictureFile(cairo_t* cr, const std::filesystem::path& file, double width, double height) {
  cairo_surface_t* picture = cairo_image_surface_create_from_png(file.c_str());
  // On failure cairo returns a surface in an error state, not null, so the status is what tells,
  // and that surface must be destroyed too.
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    cairo_rectangle(cr, 0, 0, width, height);
    SetSource(cr, Hex(0x9aa0ae));
    cairo_fill(cr);
    return;
  }
  const double pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
  // The larger ratio covers both sides and the rest is cropped. A 400 by 200 picture in a 100 by
  // 100 area gets scale 0.5, becomes 200 by 100 and is shifted by -50 in x.
  const double scale = std::max(width / pw, height / ph);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, width, height);
  // Clipped before the shift and scale, while coordinates still are those of the area.
  cairo_clip(cr);
  cairo_translate(cr, (width - pw * scale) / 2, (height - ph * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture, 0, 0);
  // The filter belongs to the source pattern, so it must be set after cairo_set_source_surface has
  // made a new one.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(picture);
}

}  // namespace desktop
