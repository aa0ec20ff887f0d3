// The income a player reads is the income the weapons pay: under each factor of production and
// each pair of them, the HUD's figure over 20 s of play matches the coins that came in.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/time.h"
#include "game/board/grid/weapon_production.h"
#include "game/board/hud/hud_stats.h"
#include "game/board/save/save.h"
#include "game/board/state/game_math.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/event_boxes/round_booster_handler.h"
#include "game/boosters/ticket_boosters/boosted_production.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "game/boosters/timed_boosts/speed_boost_manager.h"
#include "game/progression/collection/rarity.h"
#include "game/progression/prestige/upgrade_prestige.h"
#include "game/progression/upgrades/coin_upgrades.h"
#include "game/scene/game_summary.h"
#include "support/progression_fixture.h"

namespace {

constexpr int kTier = 6;

class IncomeTest : public ProgressionFixture {
 protected:
  void TearDown() override {
    ProgressionFixture::TearDown();
    engine::Time::SetTimeScale(1);
    // The production table lives as long as the process.
    GameMath::SetValueIntoMinionsProduceList(kTier, GameMath::GetBaseCoinsAmount(kTier));
  }

 public:
  // Three weapons, two of them of one tier, in cells the drop timer leaves alone.
  void StoreWeapons() { StoreBoard({{kTier, 0}, {kTier, 1}, {kTier + 2, 2}}, kTier + 2); }
  Tickets::Tickets& tickets() { return *scene().FindObjectOfType<Tickets::Tickets>(); }
  GameEvents::SpeedBoost::SpeedBoostManager& speedBoost() {
    return *scene().FindObjectOfType<GameEvents::SpeedBoost::SpeedBoostManager>();
  }
  void StoreInt(const char* key, int value) { store.SetInt(key, value); }
};

// One factor of production: what the store holds before the game starts, and what is started once
// the weapons are on the board.
struct Factor {
  const char* name;
  bool simple;  // only the simplified game has it
  std::function<void(IncomeTest&)> store, start;
};

const std::vector<Factor>& Factors() {
  static const std::vector<Factor> factors = {
      {"GunParts", false, [](IncomeTest& t) { t.StoreInt(Save::kTotalGold, 150); }, {}},
      {"Tanks", false, [](IncomeTest& t) { t.StoreInt(Save::kTotalStars, 2); }, {}},
      {"Rarity",
       false,
       {},
       [](IncomeTest&) {
         // As the collection raises a tier.
         GameMath::SetValueIntoMinionsProduceList(
             kTier, GameMath::GetBaseCoinsAmount(kTier) * MinionsCollection::GetProduceCoinsFactor(3));
       }},
      {"DoubleProduction", false, {}, [](IncomeTest&) { DoubleCoinsProduction::Instance()->DoubleProductionStart(); }},
      {"X3Booster",
       false,
       {},
       [](IncomeTest& t) {
         t.tickets().AddTickets(1);
         Tickets::BoostedProduction::Instance()->OnClick_Activate();
       }},
      {"DiscoBomb", false, {}, [](IncomeTest&) { GameEvents::DiscoBomb::DiscoBombManager::Instance()->StartEffect(); }},
      {"SpeedBoost", false, {}, [](IncomeTest& t) { t.speedBoost().StartSpeedBoost(); }},
      {"CoinsRound", false, {}, [](IncomeTest&) { RoundBooster::RoundBoosterHandler::Instance()->StartCoins(); }},
      {"Profit", true, [](IncomeTest& t) { t.StoreInt(Upgrades::For_Coins::Profit::kKey, 4); }, {}},
      {"IncomeFactor", true, [](IncomeTest& t) { t.StoreInt(Upgrades::UpgradePrestige::kCounterKey, 2); }, {}},
  };
  return factors;
}

// Every factor alone (the pair of it with itself) and every pair of two.
std::vector<std::pair<size_t, size_t>> Pairs() {
  std::vector<std::pair<size_t, size_t>> out;
  for (size_t a = 0; a < Factors().size(); ++a)
    for (size_t b = a; b < Factors().size(); ++b) out.emplace_back(a, b);
  return out;
}

class IncomePairTest : public IncomeTest, public ::testing::WithParamInterface<std::pair<size_t, size_t>> {};

TEST_P(IncomePairTest, TheShownIncomeIsTheIncomeEarned) {
  std::vector<const Factor*> set = {&Factors()[GetParam().first]};
  if (GetParam().second != GetParam().first) set.push_back(&Factors()[GetParam().second]);
  bool simple = false;
  for (const Factor* f : set) {
    simple = simple || f->simple;
    if (f->store) f->store(*this);
  }
  StoreWeapons();
  StartPlaying(simple);
  Seconds(1.5);  // the saved weapons have landed
  for (const Factor* f : set)
    if (f->start) f->start(*this);
  // From between two ticks to between two ticks, so that whole ticks are counted.
  RunUntil(std::ceil(engine::Time::time()) + 1);
  ASSERT_EQ(Weapons().size(), 3u);
  const HudStats& stats = *scene().FindObjectOfType<HudStats>();
  const double shown = WeaponProduction::BoardIncomePerSecond();
  EXPECT_EQ(stats.IncomeText->text, HudStats::IncomeLine(shown));
  const double coins = gm().TotalCoins;
  const double gameStart = engine::Time::time(), realStart = engine::Time::realtimeSinceStartup();
  RunUntil(gameStart + 20);
  ASSERT_EQ(Weapons().size(), 3u) << "the board changed";
  const double earned = (gm().TotalCoins - coins) / (engine::Time::realtimeSinceStartup() - realStart);
  EXPECT_GT(earned, 0);
  EXPECT_NEAR(shown, earned, earned * 0.01);
  EXPECT_EQ(stats.IncomeText->text, HudStats::IncomeLine(shown)) << "the factors still hold";
}

std::string PairName(const ::testing::TestParamInfo<std::pair<size_t, size_t>>& info) {
  const std::string a = Factors()[info.param.first].name;
  const std::string b = Factors()[info.param.second].name;
  return a == b ? a : a + "And" + b;
}

INSTANTIATE_TEST_SUITE_P(FactorsAndPairs, IncomePairTest, ::testing::ValuesIn(Pairs()), PairName);

}  // namespace
