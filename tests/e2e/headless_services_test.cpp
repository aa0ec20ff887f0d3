// The program headless, as a player's locale starts it: inside the consent region the dialog waits
// on the screen; elsewhere the consent step is stored; leaving writes the three reminders.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/child_process.h"
#include "engine/files.h"
#include "engine/store/prefs.h"
#include "promo_server.h"
#include "support/game_fixture.h"

namespace {

// Run plays the program to its end, and the tests then judge it by what it left behind: the
// interface dump, the preferences store and reminders.json.
class HeadlessServices : public ::testing::Test {
 protected:
  // Runs the program for `seconds` of game time in a fresh data folder, with the locale `lang`.
  void Run(const std::string& lang, const std::string& seconds, std::vector<std::string> more = {},
           std::vector<std::string> env = {}) {
    int rc = -1;
    std::vector<std::string> args = {IA_PROGRAM,   "--headless",  "--seconds", seconds,
                                     "--data-dir", data.string(), "--dump-ui", (dir.path() / "ui.json").string()};
    args.insert(args.end(), more.begin(), more.end());
    // The locale entries go last because a later entry replaces an earlier one of the same name,
    // inherited ones included. The machine's own locale settings for these three names therefore
    // never reach the program.
    env.insert(env.end(), {"LANG=" + lang, "LC_ALL=", "LC_MESSAGES="});
    e2e::RunAndRead(args, env, dir.path() / "run.log", &rc);
    ASSERT_EQ(rc, 0) << engine::ReadFile(dir.path() / "run.log").value_or("");
  }
  // False means the dump is missing, has no such path, or shows the object inactive. The first row
  // with the path decides.
  bool DumpShowsActive(const std::string& path) const {
    const auto text = engine::ReadFile(dir.path() / "ui.json");
    if (!text) return false;
    for (const auto& row : nlohmann::json::parse(*text))
      if (row["path"] == path) return row["active"].get<bool>();
    return false;
  }
  TempDir dir;
  // Built from dir, so it must stay declared after it.
  std::filesystem::path data = dir.path() / "data";
};

TEST_F(HeadlessServices, AGermanLocaleWaitsOnTheConsentDialog) {
  Run("de_DE.UTF-8", "3");
  EXPECT_TRUE(DumpShowsActive("Canvas/Overlay/ConsentDialog"));
  auto store = engine::SqlitePrefsStore::Open(data / engine::SqlitePrefsStore::FileName);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->HasKey("UserConsent"));
}

TEST_F(HeadlessServices, AnAmericanLocaleStoresTheConsentStepAndLeavingWritesThreeReminders) {
  Run("en_US.UTF-8", "3");
  EXPECT_FALSE(DumpShowsActive("Canvas/Overlay/ConsentDialog"));
  auto store = engine::SqlitePrefsStore::Open(data / engine::SqlitePrefsStore::FileName);
  ASSERT_TRUE(store);
  // The fallback 0 differs from the expected 1, so a key that was never stored fails here.
  EXPECT_EQ(store->GetInt("UserConsent", 0), 1);
  // A missing file is read as JSON null, which fails the array check below instead of throwing in
  // the parser.
  const auto reminders = nlohmann::json::parse(engine::ReadFile(data / "reminders.json").value_or("null"));
  ASSERT_TRUE(reminders.is_array());
  std::vector<long> seconds;
  for (const auto& r : reminders) seconds.push_back(r["in_seconds"].get<long>());
  // In seconds: 15 minutes, one day (86400) and two days (172800). The order in the file counts
  // too.
  EXPECT_EQ(seconds, (std::vector<long>{900, 24 * 3600, 48 * 3600}));
}

struct RegionCase {
  const char* name;
  const char* lang;
  const char* region;  // --region, when not empty
  const char* country;
  bool consentDialog;
};

class OneRegion : public HeadlessServices, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(OneRegion, TheKitsCountryAndTheConsentFollowTheRegionOptionThenTheLocale) {
  const RegionCase& c = GetParam();
  promo::PromoServer server;
  // The server must be up before Run, since its address is handed to the program through the
  // environment.
  ASSERT_TRUE(server.Start());
  server.ServeDemoMedia();
  server.SetConfigReply(server.DemoConfig());
  std::vector<std::string> more = {"--realtime"};
  // An empty region adds no option at all, which leaves the locale alone to decide the country.
  if (*c.region) more.insert(more.end(), {"--region", c.region});
  Run(c.lang, "2", more, {"IDLE_ARMORY_PROMO_BASE_URL=" + server.Base(), "IDLE_ARMORY_PROMO_APPLE_APP_ID=42"});
  const auto requests = server.RequestsTo("/api/v2/campaigns/placements");
  // Stops the test unless there is exactly one request, so requests[0] below exists.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Param("country"), c.country);
  EXPECT_EQ(DumpShowsActive("Canvas/Overlay/ConsentDialog"), c.consentDialog);
}

// The first two cases set option and locale against each other in both directions. If the option
// were ignored, the first would send US and show no dialog, and the second would send FR. The
// names become part of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Runs, OneRegion,
                         ::testing::Values(RegionCase{"OptionOverLocale", "en_US.UTF-8", "FR", "FR", true},
                                           RegionCase{"OptionOutsideTheConsentRegion", "fr_FR.UTF-8", "US", "US",
                                                      false},
                                           RegionCase{"LocaleAlone", "de_DE.UTF-8", "", "DE", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
