/*
 * Paints bevelled buttons and on/off switches. PaintButton turns a look into a base colour and a
 * corner radius and hands them to BevelRect, which derives its rim, face and shading from that
 * single colour. PaintSwitch builds its track and knob directly. Ink widths have a floor of 1, so
 * outlines don't fade away at small sizes.
 */
#include "desktop/art/button_painter.h"

#include <algorithm>

#include "desktop/art/paint_kit.h"
#include "desktop/art/shapes.h"

namespace desktop {
namespace {

Colour BaseColour(ButtonLook look) {
  switch (look) {
    case ButtonLook::Green:
      return Hex(0x4cc83c);
    case ButtonLook::Blue:
      return Hex(0x3a8ff0);
    case ButtonLook::Orange:
      return Hex(0xff9a1a);
    case ButtonLook::Gray:
      return Hex(0x9aa2ac);
    case ButtonLook::Red:
      return Hex(0xe8443a);
    case ButtonLook::Round:
      return Hex(0xeef2f6);  // near white, so a tint colours it
  }
  return Hex(0x9aa2ac);
}

}  // namespace

void BevelRect(cairo_t* cr, double x, double y, double w, double h, double radius, Colour base) {
  const double s = std::min(w, h);
  const double ink = std::max(1.0, s * 0.045);
  const double depth = std::max(1.0, s * 0.09);
  const double half = ink / 2;
  // A stroke is centred on its path, so insetting by half the ink keeps the outer edge on the box
  // instead of spilling over.
  RoundedRect(cr, x + half, y + half, w - ink, h - ink, radius);
  SetSource(cr, Darker(base, 0.5));
  cairo_fill_preserve(cr);
  Outline(cr, ink);
  // The face stops short of the bottom by depth, leaving the dark base visible as a lower lip. For
  // h = 100 and w at least 100, ink is 4.5 and depth 9, so the face runs from 4.5 to 86.5.
  RoundedRect(cr, x + ink, y + ink, w - 2 * ink, h - 2 * ink - depth, radius - ink / 2);
  FillVertical3(cr, y + ink, y + h - ink - depth, Lighter(base, 0.35), base, Darker(base, 0.12));
  // Clears the path left by the fill so that it can't become part of the gloss.
  cairo_new_path(cr);
  Gloss(cr, x + ink * 2, y + ink * 1.5, w - 4 * ink, (h - depth) * 0.42, radius * 0.7, 0.4);
}

void PaintButton(cairo_t* cr, ButtonLook look, double width, double height) {
  if (look == ButtonLook::Round) {
    const double s = std::min(width, height);
    cairo_save(cr);
    cairo_translate(cr, (width - s) / 2, (height - s) / 2);
    // A square with a radius of half its side becomes a circle.
    BevelRect(cr, 0, 0, s, s, s / 2, BaseColour(look));
    cairo_restore(cr);
    return;
  }
  BevelRect(cr, 0, 0, width, height, std::min(width, height) * 0.24, BaseColour(look));
}

}  // namespace desktop

namespace desktop {

void PaintSwitch(cairo_t* cr, bool on, double width, double height) {
  // The track is at least 1.8 times as wide as it is high: a 90 by 60 area gives h = 50, centred
  // with y = 5.
  const double h = std::min(height, width / 1.8);
  const double y = (height - h) / 2;
  const double ink = std::max(1.0, h * 0.06);
  RoundedRect(cr, ink / 2, y + ink / 2, width - ink, h - ink, (h - ink) / 2);
  const Colour track = on ? Hex(0x4cc83c) : Hex(0x6a727c);
  // Dark at the top and light below, the reverse of BevelRect, so the track looks sunken.
  FillVertical3(cr, y, y + h, Darker(track, 0.25), track, Lighter(track, 0.15));
  Outline(cr, ink);
  const double r = h * 0.38;
  const double cx = on ? width - h / 2 : h / 2, cy = y + h / 2;
  Circle(cr, cx, cy + h * 0.03, r);
  SetSource(cr, Hex(0x000000, 0.3));
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  FillVertical3(cr, cy - r, cy + r, Hex(0xffffff), Hex(0xeef2f6), Hex(0xb8c2cc));
  Outline(cr, ink);
}

}  // namespace desktop
