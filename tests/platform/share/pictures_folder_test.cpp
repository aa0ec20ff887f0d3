/*
 * Checks the order in which the sources of the pictures folder are tried, with a recording runner
 * answering for xdg-user-dir, and the round trip from a picture file to a sprite name and back.
 */
#include <gtest/gtest.h>

#include "engine/files.h"
#include "platform/process/recording_process_runner.h"
#include "platform/share/picture_sprite.h"
#include "platform/share/share_sheet.h"
#include "support/game_fixture.h"

namespace {

class PicturesFolderTest : public ::testing::Test {
 protected:
  PicturesFolderTest() {
    platform::ProcessRunner::Use(&runner);
    // A value from the desktop running the tests would win over the other sources, so it is
    // cleared and HOME is fixed.
    unsetenv("XDG_PICTURES_DIR");
    setenv("HOME", "/home/player", 1);
  }
  ~PicturesFolderTest() override { platform::ProcessRunner::Use(nullptr); }
  platform::RecordingProcessRunner runner;
};

TEST_F(PicturesFolderTest, TheEnvironmentThenXdgUserDirThenHomePictures) {
  // The newline that ends the program's output must not become part of the path.
  runner.answers["xdg-user-dir"] = {0, "/home/player/Bilder\n"};
  EXPECT_EQ(platform::PicturesFolder(), "/home/player/Bilder");
  EXPECT_EQ(runner.ran.at(0), (platform::Argv{"xdg-user-dir", "PICTURES"}));
  // Without a configured folder it names the home folder itself.
  runner.answers["xdg-user-dir"] = {0, "/home/player\n"};
  EXPECT_EQ(platform::PicturesFolder(), "/home/player/Pictures");
  // With no programs to run, the folder is built from HOME.
  runner.programs = std::set<std::string>{};
  EXPECT_EQ(platform::PicturesFolder(), "/home/player/Pictures");
  setenv("XDG_PICTURES_DIR", "/data/pics", 1);
  EXPECT_EQ(platform::PicturesFolder(), "/data/pics");
}

// The file holds just "x", so existence is what counts here, not picture content. A sprite name
// that did not come from a file, such as coin, gives no path.
TEST(PictureSpriteTest, OnlyAnExistingFileMakesASpriteAndItsPathComesBack) {
  TempDir dir;
  EXPECT_FALSE(platform::PictureSprite(dir.path() / "missing.png"));
  EXPECT_FALSE(platform::PictureSprite(""));
  ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "shot.png", "x"));
  const std::optional<std::string> sprite = platform::PictureSprite(dir.path() / "shot.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(platform::PicturePath(*sprite), dir.path() / "shot.png");
  EXPECT_FALSE(platform::PicturePath("coin"));
}

}  // namespace
