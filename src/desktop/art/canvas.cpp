/*
 * Wraps an ARGB32 cairo surface and the context that draws on it, both owned for the object's
 * lifetime. Painters draw through the context; ToBitmap and WritePng then flush the surface and
 * read the result.
 */
#include "desktop/art/canvas.h"

#include <cstring>

namespace desktop {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

Bitmap Canvas::ToBitmap() const {
  cairo_surface_flush(surface_);
  Bitmap bitmap;
  // A surface that cairo could not create yields a default Bitmap.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return bitmap;
  bitmap.width = width_;
  bitmap.height = height_;
  bitmap.stride = cairo_image_surface_get_stride(surface_);
  // The stride is in bytes and may include row padding, so the count is stride / 4 pixels per row,
  // not width.
  const size_t count = static_cast<size_t>(bitmap.stride / 4) * height_;
  bitmap.pixels.resize(count);
  std::memcpy(bitmap.pixels.data(), cairo_image_surface_get_data(surface_), count * 4);
  return bitmap;
}

void Canvas::Paste(const Bitmap& bitmap, double x, double y) {
  if (bitmap.Empty()) return;
  // Borrows the bitmap's pixels without copying; they are only read, and the bitmap need only live
  // through this call.
  cairo_surface_t* source =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data())),
                                          CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.stride);
  cairo_save(cr_);
  cairo_set_source_surface(cr_, source, x, y);
  cairo_paint(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(source);
}

bool Canvas::WritePng(const std::string& path) const {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace desktop
