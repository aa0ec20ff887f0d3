/*
 * Checks the running totals of the game manager: coins, gems and the production rate, with the
 * counters that show them. AddCoins changes the total and refreshes the text, while writing
 * TotalCoins directly changes only the number.
 */
#include "game/board/state/game_manager.h"

#include <cmath>
#include <limits>

#include "engine/application.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/state/game_math.h"
#include "support/game_fixture.h"

class GameManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    StartPastTutorial();
    Frames(1);
  }
  GameManager& gm() { return *GameManager::Instance(); }
  std::string coinsText() { return UIManager::Instance()->TotalCoinsText->text; }
};

TEST_F(GameManagerTest, StartFillsTheProductionTableOnceAndSetsTheFrameRate) {
  EXPECT_EQ(GameMath::minionsProduceList.size(), 506u);
  EXPECT_EQ(engine::Application::targetFrameRate, 40);
  EXPECT_TRUE(engine::Screen::neverSleep);
}

TEST_F(GameManagerTest, CoinsShowOnTheCounter) {
  // Set directly to start from a known total; the text follows with AddCoins, 1500 becoming "1.50
  // K".
  gm().TotalCoins = 0;
  gm().AddCoins(1500);
  EXPECT_EQ(coinsText(), "1.50 K");
  gm().AddGems(3);
  EXPECT_EQ(UIManager::Instance()->TotalGemsText->text, "3");
  EXPECT_EQ(scene().FindDeep("TotalCoinsText")->GetComponent<engine::Text>()->text, "1.50 K");
}

TEST_F(GameManagerTest, SpendingEverythingShowsZeroAndLogsIt) {
  gm().AddCoins(-gm().TotalCoins);
  EXPECT_EQ(gm().TotalCoins, 0);
  EXPECT_EQ(coinsText(), "0");
  EXPECT_TRUE(log.Contains("Total Coins is zero!"));
  EXPECT_FALSE(log.Contains("Fixing NAN!"));
}

TEST_F(GameManagerTest, NotANumberTotalIsRepaired) {
  // Adding 5 to NaN gives NaN again, so the total is replaced as a whole and the 5 is not added to
  // the new one.
  gm().TotalCoins = std::numeric_limits<double>::quiet_NaN();
  gm().AddCoins(5);
  EXPECT_TRUE(log.Contains("Fixing NAN!"));
  EXPECT_EQ(gm().TotalCoins, 1000000);
  EXPECT_EQ(coinsText(), "0") << "the display is not refreshed again in that call";
}

TEST_F(GameManagerTest, RateMovesByHalfOfATickAmount) {
  gm().ResetCoinsSec();
  gm().AddCoinsSec(10);
  EXPECT_EQ(gm().CoinsSec, 5);
  // The half applies to removals too: 10 adds 5, and taking off 5 removes 2.5 and leaves 2.5. Only
  // ResetCoinsSec brings the rate straight to 0.
  gm().AddCoinsSec(-gm().CoinsSec);
  EXPECT_EQ(gm().CoinsSec, 2.5);
  gm().ResetCoinsSec();
  EXPECT_EQ(gm().CoinsSec, 0);
}
