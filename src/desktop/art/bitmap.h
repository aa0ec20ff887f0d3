// A rendered picture in cairo's native layout, ready to upload as a texture.
#pragma once

#include <cstdint>
#include <vector>

namespace desktop {

// Premultiplied ARGB32 in native byte order (cairo's CAIRO_FORMAT_ARGB32).
// `stride` is the length of one row in bytes; `pixels` holds stride / 4 * height values.
struct Bitmap {
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<uint32_t> pixels;

  bool Empty() const { return pixels.empty(); }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * (stride / 4) + x]; }
};

}  // namespace desktop
