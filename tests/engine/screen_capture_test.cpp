/*
 * Checks that a screenshot request goes to the installed reader, whose answer becomes the result,
 * and that without a reader it fails and logs the path.
 */
#include "engine/screen_capture.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

TEST(ScreenCapture, GoesToTheInstalledReaderAndFailsWithoutOne) {
  LogCapture log;
  std::vector<std::filesystem::path> asked;
  ScreenCapture::SetReader([&](const std::filesystem::path& file) {
    asked.push_back(file);
    return file.filename() == "screenshot.png";
  });
  EXPECT_TRUE(ScreenCapture::CaptureScreenshot("/data/screenshot.png"));
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("/data/other.png"));
  EXPECT_EQ(asked, (std::vector<std::filesystem::path>{"/data/screenshot.png", "/data/other.png"}));
  // The lambda refers to a local of this test, so it must not stay installed afterwards.
  ScreenCapture::SetReader(nullptr);
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("/data/screenshot.png"));
  // A single line also shows that a reader's own refusal is not logged.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"No screen to capture: /data/screenshot.png"}));
}

}  // namespace
}  // namespace engine
