// The statistics panel, opened as a player opens it, shows what was played: the merges, the
// purchases, the sales and the prestige made by pointer events, kept over a quit and a new start;
// and the income history stays within its day of slots across a restart.
#include "game/board/state/statistics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "game/board/shop/shop.h"
#include "game/board/state/income_history.h"
#include "game/progression/prestige/gold_prestige.h"
#include "game/progression/prestige/prestige_effect.h"
#include "support/first_session_fixture.h"

namespace {

using engine::GameObject;
using Prestige::GoldPrestige;

class StatisticsTest : public FirstSessionFixture {
 protected:
  // A player past the tutorial at tier index 11 (a prestige pays), with coins to spend and two pairs
  // of equal weapons; the drop timer is stopped so that only the player fills the board.
  void StartPlaying() {
    MarkTutorialFinished();
    StoreOpenLockedCells();
    store.SetInt(GoldPrestige::kWasActivatedKey, 1);
    StoreBoard({{3, 0}, {3, 1}, {3, 2}, {3, 3}, {1, 5}}, 11, 1e9);
    StartGame();
    StopDropsAndWait();
  }
  void StopDropsAndWait() {
    Frames(1);
    Clicker::Instance()->StopTimer();
    Seconds(7);  // the top bar is up
  }
  GameObject* Panel() { return scene().FindDeep("StatisticsPanel"); }
  void OpenStatistics() {
    ASSERT_TRUE(Tap(scene().FindDeep("SettingsButton")));
    ASSERT_TRUE(Tap(scene().FindDeep("StatisticsButton")));
    ASSERT_TRUE(Panel()->activeInHierarchy());
  }
  void CloseStatistics() {
    ASSERT_TRUE(Tap(Panel()->Find("Window/CloseButton")));
    ASSERT_TRUE(Tap(scene().FindDeep("SettingsPanel")->Find("Window/CloseButton")));
  }
  std::string Figure(const std::string& name) {
    return Panel()->Find("Window/Figures/" + name + "/Value")->GetComponent<engine::Text>()->text;
  }
  void ExpectFigures(const std::map<std::string, std::string>& expected) {
    for (const auto& [name, text] : expected) EXPECT_EQ(Figure(name), text) << name;
  }

  void Buy() {
    ASSERT_TRUE(Tap(Shop::Instance()->MinionItemsLst.at(0)->BuyBtnGO.get()));
    Frames(5);
  }
  void Destroy() {
    GoldPrestige& gold = *scene().FindObjectOfType<GoldPrestige>();
    ASSERT_TRUE(Tap(gold.prestigeButton.get()));
    ASSERT_TRUE(Tap(gold.prestigePanel->Find("Window/GunsView/DestroyButton")));
    ASSERT_TRUE(Tap(gold.areYouSurePanel->Find("Window/DestroyButton")));
    Seconds(3.5);  // the weapons leave the board and the coins they still paid are wiped
    Clicker::Instance()->StopTimer();
    ASSERT_TRUE(Tap(gold.prestigeEffect->effectPanel.get()));  // the result screen
    Seconds(1);
  }
};

TEST_F(StatisticsTest, ShowsTheMergesPurchasesSalesAndPrestigeMadeAndKeepsThemOverARestart) {
  StartPlaying();
  for (const auto& [from, to] : {std::pair{0, 1}, {2, 3}, {1, 3}}) {
    DragWeapon(from, to);
    Seconds(1);  // the merged weapon settles in its cell
  }
  DragWeaponTo(5, scene().FindDeep("SellSlot"));
  Frames(2);
  ASSERT_TRUE(Tap(scene().FindDeep("ShopButton")));
  Buy();
  Buy();
  ASSERT_TRUE(Tap(Shop::Instance()->ShopHUD->Find("Window/BackButton")));
  Seconds(1);
  // Opened, so that the prestige takes their weapons too and the new run earns nothing.
  for (Crate* crate : scene().FindObjectsOfType<Crate>()) ASSERT_TRUE(Tap(crate->gameObject()));
  Seconds(1);
  OpenStatistics();
  ExpectFigures({{"Merges", "3"},
                 {"WeaponsBought", "2"},
                 {"WeaponsSold", "1"},
                 {"Prestiges", "0"},
                 {"Sessions", "1"},
                 {"HighestTier", "12"}});
  const std::string earnedBefore = Figure("CoinsEarned");
  EXPECT_EQ(Figure("CoinsThisRun"), earnedBefore) << "no prestige yet: the run is the whole game";
  CloseStatistics();

  Destroy();
  OpenStatistics();
  ExpectFigures({{"Merges", "3"}, {"Prestiges", "1"}, {"HighestTier", "12"}});
  EXPECT_EQ(Figure("CoinsThisRun"), "0") << "a prestige starts the run again";
  const std::string earned = Figure("CoinsEarned");

  Restart();
  StopDropsAndWait();
  OpenStatistics();
  ExpectFigures({{"Merges", "3"},
                 {"WeaponsBought", "2"},
                 {"WeaponsSold", "1"},
                 {"Prestiges", "1"},
                 {"Sessions", "2"},
                 {"HighestTier", "12"},
                 {"CoinsThisRun", "0"},
                 {"CoinsEarned", earned}});
  EXPECT_EQ(store.GetInt(Statistics::kMergesKey, -1), 3);
}

// "from to" in steps of one, each times `scale`, as the store keeps them.
std::string Amounts(int from, int to, double scale = 1) {
  std::string text;
  for (int i = from; i <= to; ++i) text += (i > from ? " " : "") + engine::FormatGeneral15(i * scale);
  return text;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

TEST_F(StatisticsTest, TheIncomeHistoryKeepsItsNewestDayOfSlotsOverARestart) {
  // A full day of slots, a second before the next slot opens.
  const int slotSeconds = static_cast<int>(IncomeHistory::kSlotSeconds);
  store.SetInt(Statistics::kTimePlayedKey, 200 * slotSeconds - 1);
  // Hours far above what the board earns meanwhile.
  constexpr double kScale = 1e12;
  store.SetString(Statistics::kIncomeKey, Amounts(1, IncomeHistory::kSlots, kScale));
  StartPlaying();
  Restart();
  StopDropsAndWait();
  const std::vector<std::string> slots = Words(store.GetString(Statistics::kIncomeKey, ""));
  ASSERT_EQ(slots.size(), static_cast<size_t>(IncomeHistory::kSlots));
  EXPECT_EQ(slots.front(), engine::FormatGeneral15(2 * kScale)) << "the oldest slot went as the new one opened";
  EXPECT_GE(std::stod(slots[slots.size() - 2]), IncomeHistory::kSlots * kScale) << "the slot closed a second in";
  OpenStatistics();
  // Each bar an hour of play: the older the hour, the lower.
  GameObject* chart = Panel()->Find("Window/Chart");
  float last = 0;
  for (int bar = 0; bar < 23; ++bar) {
    GameObject* b = chart->Find("Bar" + std::to_string(bar));
    ASSERT_TRUE(b->activeSelf()) << bar;
    EXPECT_GT(b->transform().sizeDelta.y, last) << bar;
    last = b->transform().sizeDelta.y;
  }
  EXPECT_FALSE(chart->Find("NoIncome")->activeSelf());
}

TEST_F(StatisticsTest, AHistoryLongerThanADayKeepsItsNewestSlotsAndSaysSo) {
  store.SetString(Statistics::kIncomeKey, Amounts(1, 150));
  StartPlaying();
  bool said = false;
  for (const std::string& line : log.Lines())
    said = said || (line.starts_with("Stored value \"StatsIncomeHistory\" = \"1 2 3") &&
                    line.ends_with("holds 150 amounts, more than 144; read as its newest 144"));
  EXPECT_TRUE(said);
  session->Close();
  const std::vector<std::string> slots = Words(store.GetString(Statistics::kIncomeKey, ""));
  ASSERT_EQ(slots.size(), static_cast<size_t>(IncomeHistory::kSlots));
  EXPECT_EQ(slots.front(), "7");
  session.reset();
}

}  // namespace
