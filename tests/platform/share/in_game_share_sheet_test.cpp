/*
 * Drives the in-game share sheet by taps: a picture is handed over, saved to the pictures folder
 * and opened from there. The folder is pointed into the temporary directory through the
 * environment, and opened links are read back from the services fixture, so both the copy and the
 * opened path can be compared.
 */
#include "platform/share/in_game_share_sheet.h"

#include <algorithm>
#include <cstdlib>

#include "engine/files.h"
#include "support/services_fixture.h"

namespace {

constexpr const char* kSheet = "Canvas/Overlay/ShareSheet";

class InGameShareSheetTest : public ServicesFixture {
 protected:
  // Only names the folder; nothing is created here, so saving has to make it.
  InGameShareSheetTest() { setenv("XDG_PICTURES_DIR", (dir.path() / "Pictures").c_str(), 1); }
  ~InGameShareSheetTest() override { unsetenv("XDG_PICTURES_DIR"); }
  // The sheet with a picture file, as the share panel hands it over.
  void ShareAPicture() {
    StartWithTopBar();
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(engine::WriteFileAtomic(picture, "\x89PNG picture"));
    sheet.Share({picture, "", "Come and play"});
    Frames(1);
  }
  // Works only while the sheet is in the scene, since the found object is used without a null
  // check.
  std::string Status() { return Find(std::string(kSheet) + "/Window/Status")->GetComponent<engine::Text>()->text; }

  std::filesystem::path picture = dir.path() / "screenshot.png";
  platform::InGameShareSheet sheet;
};

TEST_F(InGameShareSheetTest, SaveCopiesThePictureToThePicturesFolderAndOpenShowsTheCopy) {
  ShareAPicture();
  ASSERT_TRUE(Showing(kSheet));
  EXPECT_EQ(Find(std::string(kSheet) + "/Window/Message")->GetComponent<engine::Text>()->text, "Come and play");
  // There is nothing to open until a copy has been saved.
  EXPECT_FALSE(Showing(std::string(kSheet) + "/Window/OpenButton"));
  ASSERT_TRUE(Tap(std::string(kSheet) + "/Window/SaveButton"));
  std::vector<std::filesystem::path> copies;
  for (const auto& e : std::filesystem::directory_iterator(dir.path() / "Pictures")) copies.push_back(e.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(copies[0].filename().string().starts_with("idle-armory-"));
  EXPECT_EQ(engine::ReadFile(copies[0]), "\x89PNG picture");
  EXPECT_EQ(Status(), "Saved to " + copies[0].string());
  ASSERT_TRUE(Tap(std::string(kSheet) + "/Window/OpenButton"));
  // The copy is opened, not the screenshot that was handed over.
  EXPECT_EQ(links.opened, std::vector<std::string>{copies[0].string()});
  ASSERT_TRUE(Tap(std::string(kSheet) + "/Window/CloseButton"));
  Frames(1);
  EXPECT_EQ(Find(kSheet), nullptr);
}

TEST_F(InGameShareSheetTest, APicturesFolderThatCannotBeMadeIsSaidAndNothingOpens) {
  // A regular file of that name stops the folder from being created, whatever rights the test runs
  // with.
  ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "Pictures", "a file, not a folder"));
  ShareAPicture();
  ASSERT_TRUE(Tap(std::string(kSheet) + "/Window/SaveButton"));
  EXPECT_EQ(Status(), "Could not save the picture");
  // Compared as a prefix, because the name of the copy follows the slash and is not known here.
  const std::string said = "Could not save the picture to " + (dir.path() / "Pictures").string() + "/";
  const auto lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(said); }));
  EXPECT_FALSE(Showing(std::string(kSheet) + "/Window/OpenButton"));
  EXPECT_TRUE(links.opened.empty());
}

}  // namespace
