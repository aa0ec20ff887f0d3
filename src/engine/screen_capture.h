#pragma once
// Reading the screen into a PNG file. The window installs the reader; a headless run has no
// screen, so a capture there fails with a log line.
#include <filesystem>
#include <functional>

namespace engine {

class ScreenCapture {
 public:
  using Reader = std::function<bool(const std::filesystem::path& file)>;
  static void SetReader(Reader reader);
  // Writes the screen as it was last drawn to `file` as PNG; false when there is no screen or it failed.
  static bool CaptureScreenshot(const std::filesystem::path& file);
};

}  // namespace engine
