#pragma once
// The upgrades bought with coins (list positions 0 to 5 and 11). A prestige resets all of them.
#include <cstdint>

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "game/progression/upgrades/upgrade_base.h"
#include "game/progression/upgrades/xcoin_marker.h"

class BetterWeaponDisplayIcon;
class UpgradeWeaponsFingerHelper;

namespace Upgrades {

// Position 0: the drop interval, 8 - 0.1 x (L + 1) seconds.
class FasterBoxes : public UpgradeBase {
 public:
  static constexpr const char* kKey = "UpgradeFasterBoxesLevel";
  engine::Ref<engine::Text> simpleVersionLevelText;

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
  void Start() override;
  void OnUpgradeBought() override;
  void ResetUpgrade() override;

 private:
  void ShowLevel() const;
};

// Position 1, "BETTER WEAPON DROP": every new weapon starts at tier L and the board is raised to it.
class BetterBoxes : public UpgradeBase {
 public:
  static constexpr const char* kKey = "UpgradeBetterBoxesLevel";
  static constexpr float kRaiseAgainDelay = 2;
  engine::Ref<BetterWeaponDisplayIcon> betterWeaponDisplayIcon;
  engine::Ref<engine::Text> simpleVersionLevelText;
  engine::Ref<UpgradeWeaponsFingerHelper> upgradeWeaponsFingerHelper;

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
  void Start() override;
  void LoadLevel() override;
  void OnUpgradeBought() override;
  void ResetUpgrade() override;

  int32_t GetMinionIndex() const { return CurrentLevel; }
  void SetLevel(int32_t level);
  void SetMinimumMinionLevel();

 private:
  void RaiseBoardNowAndLater();
  void ShowLevel() const;
};

namespace For_Coins {

// Position 2: one X-coin for a merge, threshold 0.1 x L; never in the simplified version.
class MoreGems : public UpgradeBase {
 public:
  static constexpr const char* kKey = "UpgradeMoveVCoinsLevel";
  XCoinMarker marker;

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
  bool CanSpawnRandomGem() const;
};

// Position 5: the percent of production paid while the game is closed, 10 + L.
class OfflineProduction : public UpgradeBase {
 public:
  static constexpr const char* kKey = "UpgradeOfflineProductionLevel";
  static constexpr int32_t kBasePercent = 10;

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
  void ResetUpgrade() override;
  int32_t GetCurrentOfflineProductionMultiplier() const;
};

// Position 11, simplified version only: gun parts = 20 x L, so production +20 % per level.
class Profit : public UpgradeBase {
 public:
  static constexpr const char* kKey = "UpgradeProfitLevel";
  static constexpr int32_t kGoldPerLevel = 20;
  engine::Ref<engine::Text> simpleVersionProfitText;

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
  void Start() override;
  void OnUpgradeBought() override;
  void ResetUpgrade() override;

 private:
  void ApplyGold() const;
  void ShowLevel() const;
};

}  // namespace For_Coins

// Position 3: a second crate or weapon, threshold 5 + 0.5 x L.
class DoubledBoxes : public UpgradeBase {
 public:
  static constexpr const char* kKey = "UpgradeDoubledBoxesLevel";

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
  bool CanSpawnDoubleBox() const { return ChanceTest(5, 0.5f, CurrentLevel); }
};

// Position 4: a new weapon one tier higher, threshold 5 + L.
class ExtraTierBox : public UpgradeBase {
 public:
  static constexpr const char* kKey = "UpgradeExtraTierBoxLevel";

  const char* StoredKey() const override { return kKey; }
  void Awake() override { LoadLevel(); }
  bool CanSpawnExtraTierBox() const { return ChanceTest(5, 1, CurrentLevel); }
};

}  // namespace Upgrades
