// A document's values as the player meets them: the weapon upgrade's next price and the wait
// before an interstitial may show.
#include <fstream>

#include "game/monetisation/interstitials_manager.h"
#include "support/progression_fixture.h"

namespace {

// A config.json with a wait of 150 s and a price factor of 5 is in the data folder before
// StartPlaying, so the running game reads it at start. One test then buys an upgrade through the
// panel, the other lets game time pass.
class ConfigInPlayTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    std::ofstream(dir.path() / "config.json")
        << R"({"DefaultValues": {"interstitials_frequency": 150, "weapons_upgrade_cost_factor": 5}})";
    StartPlaying();
    Frames(2);
  }
};

TEST_F(ConfigInPlayTest, TheWeaponUpgradeCostsTheDocumentsFactorMoreAfterABuy) {
  const double first = upgrade(1).PriceAtLevel(upgrade(1).CurrentLevel);
  SetCoins(first);
  OpenPanel();
  ASSERT_TRUE(Tap(BuyButton(1)));
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 0);
  // The price text fixes the numbers: 2,500 times 5 is 12,500, shown as 12.50 K; the row's 4.5
  // would give 11.25 K.
  EXPECT_DOUBLE_EQ(upgrade(1).PriceAtLevel(upgrade(1).CurrentLevel), first * 5)
      << "the document's factor, not the row's own x4.5";
  EXPECT_EQ(row(1).gameObject()->Find("BuyButton/PriceText")->GetComponent<engine::Text>()->text, "12.50 K");
}

TEST_F(ConfigInPlayTest, AnInterstitialWaitsTheDocumentsFrequency) {
  Seconds(130);
  // 130 s lies between the two waits, and 25 more make 155, past 150.
  EXPECT_FALSE(InterstitialsManager::Instance()->readyToShow) << "past the game's own 120 s";
  Seconds(25);
  EXPECT_TRUE(InterstitialsManager::Instance()->readyToShow);
}

}  // namespace
