#pragma once
// The upgrades bought with X-coins (list positions 6 to 10). They keep their levels through every
// prestige.
#include <cstdint>

#include "game/progression/upgrades/upgrade_base.h"
#include "game/progression/upgrades/xcoin_marker.h"

namespace Upgrades::For_Gems {

// Position 6: one X-coin for a crate drop, threshold 5 + 2 x L.
class MoreGems : public UpgradeBase {
 public:
  static constexpr const char* kKey = "GemUpgradeMoreVCoinsLevel";
  XCoinMarker marker;

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
  bool CanSpawnRandomGem() const { return ChanceTest(5, 2, CurrentLevel); }
};

// Position 7: L % more gun parts from every gun-parts prestige.
class BetterBoost : public UpgradeBase {
 public:
  static constexpr const char* kKey = "BetterBoost";

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
};

// Position 8: the gun-parts multiplier, 1 + 0.05 x L in single precision.
class MoreGold : public UpgradeBase {
 public:
  static constexpr const char* kKey = "MoreGold";

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
  float GetGoldPrestigeMultiplier() const;
};

// Position 9: the longest paid offline period, 7200 + 1800 x L seconds.
class OfflineProduction : public UpgradeBase {
 public:
  static constexpr const char* kKey = "GemsOnlineProduction";

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
  float GetCurrentOfflinePeriod() const;
};

// Position 10: the time between storms, shortened by 6 s per level; also counts the storms passed.
class MoreStorms : public UpgradeBase {
 public:
  static constexpr const char* kKey = "UpgradeMoreStormsLevel";
  static constexpr const char* kPassedStormsKey = "PassedStormsCount";

  int32_t passedStormsCount = 0;
  float frequencyPinataFirst = 180;
  float frequencyPinataSecond = 240;
  float frequencyPinataThird = 300;

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
  void LoadLevel() override;
  float GetTimeBetweenStorms() const;
  void OnStormEnded();
};

}  // namespace Upgrades::For_Gems
