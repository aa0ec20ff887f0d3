// The program as a player installs it: into a prefix of its own, where it plays headless on the files
// installed beside it, with icons drawn by the game's art and a desktop entry and store listing that
// the desktop's own validators accept.
#include <cairo.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "engine/application.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/save/save.h"
#include "game/progression/offline/welcome_back.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class Install : public ::testing::Test {
 protected:
  void SetUp() override {
    int rc = -1;
    e2e::RunAndRead({IA_CMAKE_COMMAND, "--install", IA_BINARY_DIR, "--prefix", prefix.string()}, {},
                    dir.path() / "install.log", &rc);
    ASSERT_EQ(rc, 0) << engine::ReadFile(dir.path() / "install.log").value_or("");
  }
  // The summary line of the installed program's headless run of 10 s.
  nlohmann::json Play() {
    int rc = -1;
    const std::string out = e2e::RunAndRead(
        {(prefix / "bin" / "idle-armory").string(), "--headless", "--seconds", "10", "--data-dir", data.string()},
        {"LANG=en_US.UTF-8", "LC_ALL="}, dir.path() / "run.log", &rc);
    EXPECT_EQ(rc, 0) << engine::ReadFile(dir.path() / "run.log").value_or("");
    return nlohmann::json::parse(out, nullptr, false);
  }
  // The exit code of a validator run on an installed file; what it said goes to `report`.
  int Validate(const std::vector<std::string>& argv, std::string* report) {
    int rc = -1;
    const fs::path log = dir.path() / "validate.log";
    *report = e2e::RunAndRead(argv, {}, log, &rc);
    *report += engine::ReadFile(log).value_or("");
    return rc;
  }
  fs::path Metainfo() const {
    for (const auto& entry : fs::directory_iterator(prefix / "share" / "metainfo"))
      if (entry.path().string().ends_with(".metainfo.xml")) return entry.path();
    return {};
  }

  TempDir dir;
  fs::path prefix = dir.path() / "prefix";
  fs::path data = dir.path() / "data";
};

TEST_F(Install, TheInstalledProgramPlaysHeadlessForTenSeconds) {
  const nlohmann::json summary = Play();
  ASSERT_TRUE(summary.is_object());
  EXPECT_DOUBLE_EQ(summary["seconds"].get<double>(), 10.0);
  EXPECT_EQ(summary["frames"].get<long>(), 400);  // frames of 1/40 s
  EXPECT_EQ(summary["highest_tier"].get<int>(), 0);
  // It closed as a player leaves: the game saved in the data folder it was given.
  auto store = engine::SqlitePrefsStore::Open(data / engine::SqlitePrefsStore::FileName);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt(Save::kSaveFormat, 0), Save::kCurrentFormat);
  EXPECT_TRUE(store->HasKey(WelcomeBack::kQuitTimeKey));
}

TEST_F(Install, TheInstalledProgramReadsTheSettingsInstalledBesideIt) {
  const fs::path installed = prefix / "share" / "idle-armory" / "settings.json";
  ASSERT_TRUE(fs::is_regular_file(installed));
  ASSERT_TRUE(engine::WriteFileAtomic(installed, "[\"not settings\"]"));
  ASSERT_TRUE(Play().is_object());
  const std::string log = engine::ReadFile(data / engine::Log::FileName).value_or("");
  EXPECT_NE(log.find("The settings file " + installed.string() + " is not a JSON object; it is ignored"),
            std::string::npos)
      << log;
}

TEST_F(Install, TheIconIsDrawnInEverySizeDesktopsLookFor) {
  for (const int size : {16, 32, 48, 64, 128, 256, 512}) {
    const std::string side = std::to_string(size);
    const fs::path png = prefix / "share/icons/hicolor" / (side + "x" + side) / "apps/idle-armory.png";
    cairo_surface_t* icon = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(icon), CAIRO_STATUS_SUCCESS) << png;
    EXPECT_EQ(cairo_image_surface_get_width(icon), size);
    EXPECT_EQ(cairo_image_surface_get_height(icon), size);
    // Drawn, not blank: the badge covers the centre and leaves the corners clear.
    const auto* pixels = cairo_image_surface_get_data(icon);
    const int stride = cairo_image_surface_get_stride(icon);
    auto alpha = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(pixels + y * stride)[x] >> 24; };
    EXPECT_EQ(alpha(size / 2, size / 2), 0xffu) << size;
    EXPECT_EQ(alpha(0, 0), 0u) << size;
    cairo_surface_destroy(icon);
  }
}

TEST_F(Install, TheListingNamesTheDesktopEntryAndTheGamesVersion) {
  const fs::path metainfo = Metainfo();
  ASSERT_FALSE(metainfo.empty());
  const std::string xml = engine::ReadFile(metainfo).value_or("");
  EXPECT_NE(xml.find("<launchable type=\"desktop-id\">idle-armory.desktop</launchable>"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/applications/idle-armory.desktop"));
  std::smatch release;
  ASSERT_TRUE(std::regex_search(xml, release, std::regex("<release version=\"([^\"]+)\"")));
  EXPECT_EQ(release[1], engine::Application::version);
  // Every screenshot is one of the game's own, at an address a store can fetch.
  const std::regex image("<image type=\"source\"[^>]*>https://[^<]+/([^/<]+)</image>");
  int screenshots = 0;
  for (std::sregex_iterator it(xml.begin(), xml.end(), image), end; it != end; ++it, ++screenshots)
    EXPECT_TRUE(fs::is_regular_file(fs::path(IA_SOURCE_DIR) / "docs/screenshots" / (*it)[1].str())) << (*it)[0];
  EXPECT_GT(screenshots, 0);
}

TEST_F(Install, TheDesktopEntryAndTheListingPassTheirValidators) {
  const std::string desktopValidator = e2e::FindProgram("desktop-file-validate");
  const std::string appstreamValidator = e2e::FindProgram("appstreamcli");
  if (desktopValidator.empty() || appstreamValidator.empty())
    GTEST_SKIP() << "desktop-file-validate or appstreamcli is not installed (scripts/deps.sh --test installs them)";
  std::string report;
  EXPECT_EQ(Validate({desktopValidator, (prefix / "share/applications/idle-armory.desktop").string()}, &report), 0)
      << report;
  EXPECT_EQ(Validate({appstreamValidator, "validate", "--no-net", Metainfo().string()}, &report), 0) << report;
}

}  // namespace
