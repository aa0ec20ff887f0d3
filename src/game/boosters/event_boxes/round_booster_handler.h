#pragma once
// The three round boosters: the magnet, a faster game and doubled coins, each for a fixed time.
#include <cstdint>

#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

namespace Tickets {
class MagnetMerge;
}
namespace GameEvents {
class BoxesSpawner;
}

namespace RoundBooster {

enum class BoosterType : int32_t { Magnet = 0, SpeedUp = 1, Coins = 2 };

class RoundBoosterHandler : public engine::SingletonBehaviour<RoundBoosterHandler> {
 public:
  static constexpr float kNormalVersionMagnetSeconds = 60;
  static constexpr float kSpeedUpScale = 2.5f;
  static constexpr double kCoinsFactor = 2;

  bool CoinsBoosterActivated = false;
  bool FrenzyActivated = false;
  engine::Ref<Tickets::MagnetMerge> magnetMerge;
  bool magnetActivated = false;
  float magnetTimer = 0;
  bool speedUpActivated = false;
  float speedUpTimer = 0;
  engine::Ref<engine::GameObject> speedUpTimerIndicator;
  engine::Ref<engine::Text> speedUpTimerText;
  float coinsTimer = 0;
  engine::Ref<engine::GameObject> coinsTimerIndicator;
  engine::Ref<engine::Text> coinsTimerText;
  engine::Ref<GameEvents::BoxesSpawner> boxesSpawner;

  // The production factor of the coins round booster: 2 while it runs, else 1.
  static double ProductionFactor();

  void Update() override;

  void StartMagnet();
  void StopMagnet();
  void StartSpeedUp();
  void StopSpeedUp();
  void StartCoins();
  void StopCoins();

 private:
  float Duration() const;
};

}  // namespace RoundBooster
