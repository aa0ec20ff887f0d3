/*
 * Reads drawn pixels back from SDL, encodes them as PNG in memory and stores the result in one
 * write. WriteCanvasPng does the reading and hands over to WritePng, which can also be called with
 * pixels from elsewhere. CaptureScreenshot takes the other way in, through the engine's screen
 * capture.
 */
#include "desktop/screenshot.h"

#include <cairo.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/screen_capture.h"

namespace desktop {

namespace {
// Cairo delivers the PNG in successive pieces; closure is the string that collects them.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

bool WritePng(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int pitch) {
  if (width <= 0 || height <= 0 || !pixels) {
    engine::Log::Error("Screenshot has no pixels: " + file.string());
    return false;
  }
  // cairo's RGB24 is a native 32-bit word 0x00RRGGBB, the same as SDL's ARGB8888 with the top byte ignored.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels)), CAIRO_FORMAT_RGB24, width, height, pitch);
  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, &AppendBytes, &png);
  // The surface only borrows the pixels, so this frees none of them. It comes before the status
  // test so that both outcomes release it. A stride cairo rejects also shows up in that status.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    engine::Log::Error(std::string("Could not encode the screenshot: ") + cairo_status_to_string(status));
    return false;
  }
  return engine::WriteFileAtomic(file, png);
}

bool WriteCanvasPng(SDL_Renderer* renderer, const Letterbox& box, const std::filesystem::path& file) {
  const engine::Rect v = box.viewport();
  const SDL_Rect area{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                      static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
  const int pitch = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, area.w);
  // The pitch is in bytes and the buffer in 32-bit words: 100 pixels make a pitch of 400 and 100
  // words a row.
  std::vector<uint32_t> pixels(static_cast<size_t>(pitch / 4) * static_cast<size_t>(area.h));
  // Reads the current render target, whose content SDL does not promise to keep after a present.
  if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch) != 0) {
    engine::Log::Error(std::string("Could not read the screen: ") + SDL_GetError());
    return false;
  }
  return WritePng(file, pixels.data(), area.w, area.h, pitch);
}

bool CaptureScreenshot(const std::filesystem::path& file) { return engine::ScreenCapture::CaptureScreenshot(file); }

std::filesystem::path ScreenshotFileName() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  // The part below a second, padded to three digits in the name, keeps shots within the same
  // second apart.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[64];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  char name[96];
  std::snprintf(name, sizeof name, "screenshot-%s-%03d.png", stamp, static_cast<int>(ms));
  return engine::DataFolder::Get() / name;
}

}  // namespace desktop
