/*
 * Checks how settings are read from JSON text, layered over one another and handed to the ad
 * settings. A value is looked up in the environment first, then in the file laid on last, then in
 * the earlier one. Text that is not a JSON object gives empty settings and a log line, and a
 * missing ad setting stays empty and is logged too.
 */
#include "game/config/settings_file.h"

#include <cstdlib>

#include "engine/files.h"
#include "engine/log.h"
#include "game/monetisation/ad_unit_settings.h"
#include "support/game_fixture.h"

namespace {

TEST(SettingsFileTest, ReadsTheTextsOfAJsonObject) {
  const SettingsFile s = SettingsFile::Parse(R"({"ads_sdk_key": "abc", "count": 3, "nested": {}})", "test");
  EXPECT_EQ(s.Get("ads_sdk_key"), "abc");
  EXPECT_EQ(s.Get("count"), std::nullopt) << "not a text";
  EXPECT_EQ(s.Get("missing"), std::nullopt);
}

TEST(SettingsFileTest, AnythingButAnObjectIsLoggedAndIgnored) {
  // The last text starts with a valid object, but what follows it makes the whole text invalid, so
  // "a" is not found.
  for (const char* text : {"", "{", "[\"a\"]", "\"text\"", "{\"a\": \"b\"} trailing"}) {
    // A new capture for each text, or the line logged for the first would satisfy the check for
    // the rest.
    engine::LogCapture log;
    const SettingsFile s = SettingsFile::Parse(text, "broken.json");
    EXPECT_TRUE(log.Contains("The settings file broken.json is not a JSON object; it is ignored")) << text;
    EXPECT_EQ(s.Get("a"), std::nullopt);
  }
}

TEST(SettingsFileTest, LaterFilesAndThenTheEnvironmentWin) {
  SettingsFile s = SettingsFile::Parse(R"({"ads_sdk_key": "build", "ads_banner_unit_id": "b1"})", "build");
  s.Overlay(SettingsFile::Parse(R"({"ads_sdk_key": "data"})", "data"));
  EXPECT_EQ(s.Get("ads_sdk_key"), "data");
  EXPECT_EQ(s.Get("ads_banner_unit_id"), "b1");
  EXPECT_EQ(SettingsFile::EnvironmentName("ads_sdk_key"), "IDLE_ARMORY_ADS_SDK_KEY");
  // Set after both files were merged, so Get has to consult the environment at the time of the
  // call.
  setenv("IDLE_ARMORY_ADS_SDK_KEY", "env", 1);
  EXPECT_EQ(s.Get("ads_sdk_key"), "env");
  // The environment belongs to the whole process, so the variable would otherwise reach later
  // tests.
  unsetenv("IDLE_ARMORY_ADS_SDK_KEY");
}

TEST(SettingsFileTest, TheDataFolderFileOverridesTheBuildsFile) {
  TempDir dir;
  engine::DataFolder::Set(dir.path());
  // Names one key, so the other two settings must still come from the build's file.
  ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "settings.json", R"({"ads_rewarded_unit_id": "0123456789abcdef"})"));
  const AdUnitSettings ads = AdUnitSettings::From(SettingsFile::Load());
  EXPECT_EQ(ads.rewardedAdUnitId, "0123456789abcdef");
  EXPECT_EQ(ads.sdkKey.size(), 86u) << "from the build's file";
  EXPECT_EQ(ads.bannerAdUnitId.size(), 16u);
}

TEST(SettingsFileTest, AMissingAdSettingIsLogged) {
  engine::LogCapture log;
  SettingsFile s;
  s.Set("ads_sdk_key", "key");
  const AdUnitSettings ads = AdUnitSettings::From(s);
  EXPECT_EQ(ads.sdkKey, "key");
  EXPECT_TRUE(ads.rewardedAdUnitId.empty());
  EXPECT_TRUE(log.Contains("The setting ads_rewarded_unit_id is missing"));
  EXPECT_TRUE(log.Contains("The setting ads_banner_unit_id is missing"));
}

}  // namespace
