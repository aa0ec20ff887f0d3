// The program headless, as a player's locale starts it: inside the consent region the dialog waits
// on the screen; elsewhere the consent step is stored; leaving writes the three reminders.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/child_process.h"
#include "engine/files.h"
#include "engine/prefs.h"
#include "support/game_fixture.h"

namespace {

class HeadlessServices : public ::testing::Test {
 protected:
  // Runs the program for `seconds` of game time in a fresh data folder, with the locale `lang`.
  void Run(const std::string& lang, const std::string& seconds) {
    int rc = -1;
    e2e::RunAndRead({IA_PROGRAM, "--headless", "--seconds", seconds, "--data-dir", data.string(), "--dump-ui",
                     (dir.path() / "ui.json").string()},
                    {"LANG=" + lang, "LC_ALL=", "LC_MESSAGES="}, dir.path() / "run.log", &rc);
    ASSERT_EQ(rc, 0) << engine::ReadFile(dir.path() / "run.log").value_or("");
  }
  bool DumpShowsActive(const std::string& path) const {
    const auto text = engine::ReadFile(dir.path() / "ui.json");
    if (!text) return false;
    for (const auto& row : nlohmann::json::parse(*text))
      if (row["path"] == path) return row["active"].get<bool>();
    return false;
  }
  TempDir dir;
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
  EXPECT_EQ(store->GetInt("UserConsent", 0), 1);
  const auto reminders = nlohmann::json::parse(engine::ReadFile(data / "reminders.json").value_or("null"));
  ASSERT_TRUE(reminders.is_array());
  std::vector<long> seconds;
  for (const auto& r : reminders) seconds.push_back(r["in_seconds"].get<long>());
  EXPECT_EQ(seconds, (std::vector<long>{900, 24 * 3600, 48 * 3600}));
}

}  // namespace
