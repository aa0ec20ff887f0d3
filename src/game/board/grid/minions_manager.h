#pragma once
// The weapon catalogue and the tier progress, the one entry point that places weapons, the merge
// bookkeeping, the production tick and the discovery panel.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/event.h"
#include "engine/object.h"
#include "engine/wiring_check.h"
#include "game/board/grid/board_entry.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/earnings_meter.h"

class Minion;

class MinionsManager : public engine::Behaviour {
 public:
  static constexpr const char* kHideKnownWeaponKey = "HideKnownWeapon";
  static constexpr const char* kHighestReachedKey = "HighestMinionLevelEvenReached";
  // The highest tier reached in any game before a prestige; 0 when none is stored.
  static int32_t HighestEverReached();
  static bool HidesKnownWeapons();
  static constexpr float kProductionPeriod = 2;
  // The saved weapons of the late cells come back this long after start.
  static constexpr float kLateCellsRestoreDelay = 1;
  // Merges stop below the last tiers.
  static constexpr int32_t kHighestMergeableTier = 503;
  static constexpr int32_t kFirstBoxesTier = 3;

  static MinionsManager* Instance() { return engine::wiring::Expect<MinionsManager>(instance_); }
  static MinionsManager* Existing() { return instance_.get(); }

  engine::Ref<engine::GameObject> MinionPrefab;
  // Every weapon spawned since start; removed ones stay as empty entries and are skipped.
  std::vector<engine::Ref<Minion>> Minions;
  std::vector<std::string> Sprites;  // one picture per tier; its length is the tier count
  std::vector<std::string> Names;
  int32_t LastUnlockedMinion = 0;

  engine::Ref<engine::GameObject> NewMinionDiscGO;
  engine::Ref<engine::Animator> TitleAnim, RaysAnim, MediumCircleAnim, SmallSircleAnim, MinionAnim, NameAnim,
      TapToContinueAnim;
  engine::Ref<engine::GameObject> hideKnowsWeapon, knownWeaponCheckbox, discoveredCloseButton;

  // For the features that keep count of play: a merge, a tier reached for the first time, and one
  // weapon's pay.
  engine::Event onMerge, onDiscovery, onProduction;
  // What the weapons paid over the last minute.
  EarningsMeter earnings;

  bool newMinionDiscoveredActivated = false;
  bool canTapToContinue = false;
  bool canStartDiscoveredEffect = true;
  bool canClickHideKnownWeapon = true;

  void OnAttached() override;
  void Start() override;

  int32_t TierCount() const { return static_cast<int32_t>(Sprites.size()); }
  bool IsTier(int32_t tier) const { return tier >= 0 && tier < TierCount(); }

  // Merging and discovery.
  void OnMinionMerged(Minion* m);
  void NewMinionDiscovered(Minion* m);
  engine::Routine StartDiscoveredEffect();
  void OnClick_NewMinionDiscovered();
  void OnClick_HideKnownWeapon();
  void ResetCanClickHideKnownWeaponFlag() { canClickHideKnownWeapon = true; }
  void DeactivateNewMinionPanelWithDelay();
  void TrySpawnRandomGem(Minion* m);

  // The production tick: every weapon still on the board produces once, in spawn order.
  void ProduceCoins();

  // Spawning. `cellTransform`, when given, is the node of the cell that receives the weapon.
  void SpawnMinionExecute(Cell* cell, engine::GameObject* cellTransform, int32_t index, float delay, bool onStart);
  engine::Routine SpawnMinion(engine::Ref<Cell> cell, engine::Ref<engine::GameObject> cellTransform, int32_t index,
                              float delay, bool onStart);
  engine::Routine SpawnSecondMinionIfAvailable(int32_t minionIndex, float delay);

  // Restoring a save: pairs of tier and cell index, in order. Pairs outside the catalogue or the
  // board are logged and skipped. A weapon saved in a locked cell opens it; one whose cell is taken
  // moves to a free cell, or is kept for the next cell that frees up.
  void LoadMinionsOnStart(const std::vector<int32_t>& indexes, const std::vector<int32_t>& cellsIndexes);
  engine::Routine LoadMinionOnStartWithDelay(int32_t index, int32_t cellIndex, float delay);

  // The weapons on the board for the save, in the engine's listing order.
  std::vector<BoardEntry> MinionEntries() const;
  // Saved weapons still waiting for a free cell, with the cells they were saved in; saved with the board.
  const std::vector<BoardEntry>& KeptSavedMinions() const { return keptSavedMinions_; }
  void PlaceKeptSavedMinions();

 private:
  bool IsTierKnown(int32_t tier) const;
  void ShowDiscoveryPanel(int32_t tier);
  // The features that start at a tier: the first weapon box and the event boxes at tier index 3,
  // and the tickets' display rule at every discovery.
  void OnTierMilestone(int32_t tier);
  void HideDiscoveryPanel();
  void ReportDiscovery(int32_t tier);
  // The cell a saved weapon returns to, or nullptr (logged) when the pair cannot be restored.
  Cell* RestoreTarget(int32_t tier, int32_t cellIndex) const;
  void RestoreSavedMinion(int32_t tier, int32_t cellIndex);
  // A free cell for a saved weapon whose own cell is taken; cells other saved weapons return to come last.
  Cell* CellForDisplacedMinion() const;
  static bool TakesSavedMinion(const Cell& cell);

  std::vector<int32_t> savedCells_;
  std::vector<BoardEntry> keptSavedMinions_;
  void PlaceMinion(Minion& m, Cell& target, int32_t index);

  static inline engine::Ref<MinionsManager> instance_;
};
