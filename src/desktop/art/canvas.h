// An owned cairo image surface and its drawing context.
#pragma once

#include <cairo.h>

#include <string>

#include "desktop/art/bitmap.h"

namespace desktop {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Context() const { return cr_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  Bitmap ToBitmap() const;
  // Pastes a bitmap with its top-left corner at (x, y).
  void Paste(const Bitmap& bitmap, double x, double y);
  bool WritePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace desktop
