/*
 * Passes screenshot requests to one installable reader function; with none set, it logs a warning
 * and returns false.
 */
#include "engine/screen_capture.h"

#include "engine/log.h"

namespace engine {

namespace {
// Function-local, so it is constructed on first use.
ScreenCapture::Reader& CurrentReader() {
  static ScreenCapture::Reader reader;
  return reader;
}
}  // namespace

void ScreenCapture::SetReader(Reader reader) { CurrentReader() = std::move(reader); }

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
  if (!CurrentReader()) {
    Log::Warning("No screen to capture: " + file.string());
    return false;
  }
  return CurrentReader()(file);
}

}  // namespace engine
