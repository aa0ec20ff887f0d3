/*
 * Tests where the data folder lies, which file names it accepts, and how files are written and
 * read back. The fixture points the process-wide data folder at a temporary directory for the
 * length of a test, so the tests touch no real save.
 */
#include "engine/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "engine/log.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    // The folder setting is shared by the whole process, so the old value is kept for TearDown to
    // put back.
    previous_ = DataFolder::Get();
    DataFolder::Set(folder_);
  }
  void TearDown() override {
    DataFolder::Set(previous_);
    Log::SetStderr(true);
  }

  TempDir dir_;
  const fs::path folder_ = dir_.path();
  fs::path previous_;
};

TEST_F(FilesTest, DefaultFolderPrefersAnAbsoluteXdgDataHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(DefaultDataFolder(), fs::path("/data/xdg/idle-armory"));
  }
  {
    // A relative XDG_DATA_HOME is passed over, and the folder under HOME is used as if the
    // variable were unset.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg");
    EXPECT_EQ(DefaultDataFolder(), fs::path("/home/player/.local/share/idle-armory"));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DefaultDataFolder(), fs::path("/home/player/.local/share/idle-armory"));
  }
}

TEST_F(FilesTest, FileNamesWithOrWithoutLeadingSlashLandInTheFolder) {
  EXPECT_EQ(DataFolder::File("/savedata.dat"), folder_ / "savedata.dat");
  EXPECT_EQ(DataFolder::File("save.txt"), folder_ / "save.txt");
  EXPECT_EQ(DataFolder::File("/rarityLevels.dat"), folder_ / "rarityLevels.dat");
}

TEST_F(FilesTest, NamesThatCouldLeaveTheFolderAreRejectedAndLogged) {
  // One leading slash is allowed, but a second slash is not, nor is ".." anywhere, even inside a
  // plain name such as "x..y".
  for (const char* name : {"", "/", "..", "/..", "../x", "a/../b", "/a/b", "a/b", "//x", ".", "x..y"}) {
    LogCapture capture;
    EXPECT_EQ(DataFolder::File(name), fs::path()) << name;
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"Rejected data file name \"" + std::string(name) + "\""});
  }
}

TEST_F(FilesTest, AtomicWriteRoundTripsBytesAndReplacesOldContents) {
  const fs::path file = DataFolder::File("/save.txt");
  // The explicit length keeps the bytes after the embedded zero: 5 + 1 + 6 + 1 + 1 = 14. Without
  // it the string would stop at "first".
  const std::string bytes("first\0second\n\xff", 14);
  ASSERT_TRUE(WriteFileAtomic(file, bytes));
  EXPECT_EQ(ReadFile(file), bytes);
  // Shorter contents must replace the longer ones completely, with no old bytes left at the end.
  ASSERT_TRUE(WriteFileAtomic(file, "short"));
  EXPECT_EQ(ReadFile(file), "short");
  ASSERT_TRUE(WriteFileAtomic(file, ""));
  EXPECT_EQ(ReadFile(file), "");
  std::vector<fs::path> entries(fs::directory_iterator(folder_), fs::directory_iterator{});
  EXPECT_EQ(entries, std::vector<fs::path>{file}) << "no temporary file is left behind";
}

TEST_F(FilesTest, AtomicWriteIntoAMissingFolderFailsWithALogLine) {
  const fs::path file = folder_ / "missing" / "save.txt";
  LogCapture capture;
  EXPECT_FALSE(WriteFileAtomic(file, "data"));
  EXPECT_EQ(capture.Lines(), std::vector<std::string>{"Cannot write " + file.string() + ": No such file or directory"});
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(FilesTest, ReadingAMissingFileOrAFolderGivesNothing) {
  EXPECT_EQ(ReadFile(folder_ / "absent.dat"), std::nullopt);
  EXPECT_EQ(ReadFile(folder_), std::nullopt);
}

TEST_F(FilesTest, CreateMakesNestedFolders) {
  // Neither "a" nor "b" exists yet, so Create has to make the parent as well.
  DataFolder::Set(folder_ / "a" / "b");
  EXPECT_TRUE(DataFolder::Create());
  EXPECT_TRUE(fs::is_directory(folder_ / "a" / "b"));
}

}  // namespace
}  // namespace engine
