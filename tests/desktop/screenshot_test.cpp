/*
 * Writes pixels to a PNG and reads them back through cairo, then checks the two steps around a
 * capture: how it fails when no screen reader is set, and where the file name points. Files go
 * into temporary folders.
 */
#include "desktop/screenshot.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/screen_capture.h"
#include "support/game_fixture.h"

namespace desktop {
namespace {

TEST(Screenshot, WritesAPngWithThePixelsGiven) {
  TempDir dir;
  const int w = 7, h = 3;
  std::vector<uint32_t> pixels(w * h);
  // Each step adds 10, 11 and 12 to red, green and blue. The last pixel, i = 20, reaches (200,
  // 220, 240), so no channel spills into the next and each pixel is unique, which exposes swapped
  // channels or rows.
  for (int i = 0; i < w * h; ++i) pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x0A0B0C);
  const auto file = dir.path() / "shot.png";
  ASSERT_TRUE(WritePng(file, pixels.data(), w, h, w * 4));
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(s), w);
  EXPECT_EQ(cairo_image_surface_get_height(s), h);
  // Cairo requires a flush before its pixel memory is read directly.
  cairo_surface_flush(s);
  const auto* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The top byte is masked off because cairo leaves it undefined in surfaces without alpha.
      const uint32_t got = reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFFu;
      EXPECT_EQ(got, pixels[y * w + x] & 0xFFFFFFu) << x << "," << y;
    }
  cairo_surface_destroy(s);
}

TEST(Screenshot, WithoutAWindowTheCaptureFailsWithALine) {
  TempDir dir;
  engine::LogCapture log;
  engine::ScreenCapture::SetReader(nullptr);
  EXPECT_FALSE(CaptureScreenshot(dir.path() / "screenshot.png"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "screenshot.png"));
  EXPECT_TRUE(log.Contains("No screen to capture: " + (dir.path() / "screenshot.png").string()));
}

TEST(Screenshot, FileNamesAreInTheDataFolderAndTimed) {
  TempDir dir;
  engine::DataFolder::Set(dir.path());
  const auto file = ScreenshotFileName();
  EXPECT_EQ(file.parent_path(), dir.path());
  EXPECT_TRUE(file.filename().string().starts_with("screenshot-"));
  EXPECT_EQ(file.extension(), ".png");
}

}  // namespace
}  // namespace desktop
