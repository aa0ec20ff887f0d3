#pragma once
// The player's currency totals. Coins and X-coins change only through here.
#include <cstdint>

#include "engine/singleton_behaviour.h"

class GameManager : public engine::SingletonBehaviour<GameManager> {
 public:
  double TotalCoins = 0;
  double CoinsSec = 0;
  double TotalGems = 0;
  int32_t TotalGold = 0;
  int32_t TotalStars = 0;

  void Start() override;

  // A negative amount spends; callers check affordability first. What is added counts as earned in
  // the statistics, what is taken away as spent.
  void AddCoins(double coins);
  void AddGems(double gems);
  // The argument is a per-tick amount (a tick is 2 s), so the rate grows by half of it.
  void AddCoinsSec(double cps);
  void ResetCoinsSec();
};
