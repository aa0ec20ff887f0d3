// The real program, headless, on a data folder of a player who left two hours ago with a full board:
// the welcome-back panel is up within 4 s and pays what the board earns in that time.
#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/child_process.h"
#include "engine/date_time.h"
#include "engine/files.h"
#include "engine/store/prefs.h"
#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "support/game_fixture.h"

namespace {

constexpr int kTier = 5;
constexpr int kCells = 16;

void WriteReturningPlayer(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  auto store = engine::SqlitePrefsStore::Open(dataDir / engine::SqlitePrefsStore::FileName);
  ASSERT_TRUE(store);
  store->SetInt("TutorialStep", 9);
  store->SetInt("KeeperSaveExist", 1);
  store->SetString("TotalCoins", "100");
  const int needs[] = {1, 2, 5, 10};
  for (int i = 0; i < 4; ++i) store->SetInt("LockedCell_" + std::to_string(i) + "_Videos", needs[i]);
  store->SetInt("AllMinionsCount", kCells);
  for (int i = 0; i < kCells; ++i) {
    store->SetInt("AllMinionsIndexes" + std::to_string(i), kTier);
    store->SetInt("AllMinionsCellsIndexes" + std::to_string(i), i);
  }
  store->SetInt("LastUnlockedMinion", kTier);
  const auto left = engine::DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr)) - 7200);
  store->SetString("QuitTime", left.ToLocalTime().ToStoredText());
  ASSERT_TRUE(store->Commit());
}

// The text of the first active object whose path ends so, or nullopt.
std::optional<std::string> ActiveText(const nlohmann::json& dump, const std::string& ending) {
  for (const auto& row : dump) {
    const std::string path = row["path"];
    if (path.ends_with(ending) && row["active"].get<bool>() && row["text"].is_string()) return row["text"];
  }
  return std::nullopt;
}

TEST(WelcomeBackRun, AHeadlessRunOpensThePanelWithTheBoardsEarnings) {
  TempDir dir;
  const auto data = dir.path() / "data";
  WriteReturningPlayer(data);
  int rc = -1;
  e2e::RunAndRead({IA_PROGRAM, "--headless", "--seconds", "4", "--data-dir", data.string(), "--dump-ui",
                   (dir.path() / "ui.json").string()},
                  {}, dir.path() / "run.log", &rc);
  ASSERT_EQ(rc, 0);
  const auto text = engine::ReadFile(dir.path() / "ui.json");
  ASSERT_TRUE(text);
  const nlohmann::json dump = nlohmann::json::parse(*text);
  // Two hours at 2 x 10 % of the board's ticks: 16 weapons x 0.5 x 7200 / 100 x 10 x 2.
  GameMath::FillList();
  const double earned = kCells * GameMath::GetCoinsAmountMinionProduce(kTier) * 0.5 * 7200 / 100 * 10 * 2;
  EXPECT_EQ(ActiveText(dump, "WelcomeBackPanel/Window/Earned/Text"), Utilities::NiceCurrencyFormat(earned, 2));
  const auto away = ActiveText(dump, "WelcomeBackPanel/Window/TimeAway/Value");
  ASSERT_TRUE(away);
  EXPECT_TRUE(away->starts_with("2h:00m:0")) << *away;
}

}  // namespace
