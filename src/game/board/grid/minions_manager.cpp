/*
 * Places weapons in cells, keeps the books when two of them merge, pays the production ticks and
 * starts the return of saved weapons. A spawn request enters through SpawnMinionExecute; its
 * coroutine waits out the delay, creates the weapon and ends in PlaceMinion, which ties weapon and
 * cell together and pays the first coins. Spawned weapons join the Minions list that the tick
 * walks, while GameManager's CoinsSec is raised by a spawn and corrected by a merge.
 * OnMinionMerged has to run while the weapon still holds its old tier, because it derives the new
 * one as Index + 1.
 */
#include "game/board/grid/minions_manager.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui/ui.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/map.h"
#include "game/board/grid/map_settings.h"
#include "game/board/grid/minion.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/game_math.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/boosters/weapon_boxes/weapon_box_manager.h"
#include "game/progression/collection/items_collection.h"
#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"

namespace {

// Base pay for one tick, without the boosters that WeaponProduction::PerTick multiplies in. The
// CoinsSec updates below halve it because a tick comes every 2 seconds.
double Production(int32_t tier) { return GameMath::GetCoinsAmountMinionProduce(tier); }

constexpr engine::Vec2 kSpawnStart{0, 60};
constexpr float kSpawnLanding = 15;
constexpr float kSpawnGlide = 0.5f;
constexpr float kMergeMarkerScale = 0.5f;

}  // namespace

// A template does not claim the singleton, so Instance() cannot hand out a node that serves only
// as a source of copies.
void MinionsManager::OnAttached() {
  if (!gameObject()->isTemplate()) instance_ = this;
}

void MinionsManager::Start() {
  earnings.Begin(engine::Time::realtimeSinceStartup());
  InvokeRepeating("ProduceCoins", kProductionPeriod, kProductionPeriod, [this] { ProduceCoins(); });
  InvokeRepeating("PlaceKeptSavedMinions", kProductionPeriod, kProductionPeriod, [this] { PlaceKeptSavedMinions(); });
}

void MinionsManager::ProduceCoins() {
  // A weapon's production never spawns another, so the list keeps its length here.
  for (size_t i = 0; i < Minions.size(); ++i)
    if (Minion* m = Minions[i].get()) m->ProduceCoins();
}

void MinionsManager::OnMinionMerged(Minion* m) {
  if (!m) {
    engine::Log::Warning("MINION NULL!!!");
    return;
  }
  const int32_t i = m->Index;
  // The merge yields tier i + 1, which is new exactly when i has reached LastUnlockedMinion. With
  // LastUnlockedMinion at 4, merging two of tier 4 discovers tier 5, while merging two of tier 3
  // discovers nothing. This runs before onMerge, so merge listeners already see the raised
  // LastUnlockedMinion.
  if (i >= LastUnlockedMinion) NewMinionDiscovered(m);
  onMerge.Raise();
  // Every merge past the tutorial may earn weapon experience for the collection.
  if (auto* collection = MinionsCollection::ItemsCollection::Instance()) collection->TrySpawnWExp(*m);
  if (GameManager* gm = GameManager::Instance()) {
    // Two weapons of the old tier leave and one of the next arrives. If a tick pays 10 at tier i
    // and 30 at tier i + 1, CoinsSec changes by -5 - 5 + 15 = +5.
    gm->CoinsSec -= Production(i) * 0.5;
    gm->CoinsSec -= Production(i) * 0.5;
    gm->CoinsSec += Production(i + 1) * 0.5;
  }
  if (Clicker* clicker = Clicker::Instance(); clicker && !clicker->isActivated) clicker->StartTimer();
  if (i == 2) {
    if (TutorialManager* tutorial = TutorialManager::Instance();
        tutorial && tutorial->IsAt(TutorialStep::WaitingBeforeShop))
      tutorial->DisplayShopMessage();
  }
  if (Cell* c = m->GetCell()) c->DisplayNumber(i + 1);
  SoundManager::Play(Sounds::MinionMerge);
  m->Bounce();
  TrySpawnRandomGem(m);
  // The first of a drag merge's three payments, at the old tier; the cell pays the new tier twice after
  // this. Not a double count: the burst is the reward for merging.
  m->ProduceCoins();
  m->gameObject()->SetSiblingIndex(Cell::kContentPosition);
}

void MinionsManager::TrySpawnRandomGem(Minion* m) {
  const auto* gems = UpgradesManager::At<Upgrades::For_Coins::MoreGems>(UpgradeSlot::MergeGems);
  if (!m || !gems || !gems->CanSpawnRandomGem()) return;
  if (GameManager* gm = GameManager::Instance()) gm->AddGems(1);
  // The gem is already credited by now; the marker is only its display, so a weapon without a cell
  // still earns it.
  if (Cell* c = m->GetCell()) gems->marker.Show(c->gameObject(), kMergeMarkerScale, true);
}

void MinionsManager::SpawnMinionExecute(Cell* cell, engine::GameObject* cellTransform, int32_t index, float delay,
                                        bool onStart) {
  if (!cell) {
    engine::Log::Warning("SpawnMinionExecute: no cell to spawn into");
    return;
  }
  if (!IsTier(index)) {
    engine::Log::Warning("SpawnMinionExecute: no weapon of tier " + std::to_string(index));
    return;
  }
  // A taken cell drops the whole request without a log, including the chance of a doubled weapon.
  if (!cell->IsReallyEmpty()) return;
  StartCoroutine(SpawnMinion(cell, cellTransform, index, delay, onStart));
  // Receives the tier as requested, not the one SpawnMinion may raise, so the second weapon makes
  // its own extra-tier roll.
  StartCoroutine(SpawnSecondMinionIfAvailable(index, delay));
}

engine::Routine MinionsManager::SpawnMinion(engine::Ref<Cell> cell, engine::Ref<engine::GameObject> cellTransform,
                                            int32_t index, float delay, bool onStart) {
  // Reserved at once, so no other spawn picks this cell during the delay.
  if (cell) cell->IsEmpty = false;
  // The roll comes last, so it is made only for a spawn that may use it. The bound keeps the
  // raised tier inside Sprites: with 10 tiers, 8 can become 9 but 9 stays 9.
  if (TutorialManager::Finished() && !onStart && index < TierCount() - 1 && UpgradesManager::ExtraTierRollWins())
    index += 1;
  co_await engine::Wait(delay);

  // Looked up after the wait, since both references may have emptied meanwhile. The node's own
  // Cell wins over `cell` when a node is given.
  Cell* target = cellTransform ? cellTransform->GetComponent<Cell>() : cell.get();
  if (!MinionPrefab || !target) {
    engine::Log::Warning("SpawnMinion: nothing to spawn into");
    co_return;
  }
  engine::GameObject* go = engine::Instantiate(*MinionPrefab, target->gameObject());
  Minion* m = go->GetComponent<Minion>();
  if (!m) {
    engine::Log::Error("SpawnMinion: the weapon template has no Minion");
    engine::Destroy(go);
    co_return;
  }
  Minions.emplace_back(m);
  if (TutorialManager* tutorial = TutorialManager::Instance()) {
    const Cell* chosen = cell ? cell.get() : target;
    if (tutorial->IsAt(TutorialStep::TapToOpenCrates)) {
      m->CanDrag = false;
    } else if (tutorial->IsAt(TutorialStep::LetsDoItAgain) && chosen->CellIndex == 2) {
      tutorial->OnSecondCrateUnlock();
      m->CanDrag = false;
    }
  }
  // Tier 0 keeps the Index and picture that the template brings.
  if (index > 0) {
    m->Index = index;
    if (auto* image = go->GetComponent<engine::Image>()) image->sprite = Sprites[index];
  }
  if (GameManager* gm = GameManager::Instance()) gm->CoinsSec += Production(index) * 0.5;
  PlaceMinion(*m, *target, index);
}

// Expects Index and sprite to be set already. SetCell comes before ProduceCoins, so the weapon has
// its cell when it pays. That first payment is made at once instead of waiting up to 2 seconds for
// the next tick.
void MinionsManager::PlaceMinion(Minion& m, Cell& target, int32_t index) {
  target.IsEmpty = false;
  target.DisplayNumber(index);
  engine::RectTransform& t = m.transform();
  t.anchoredPosition = kSpawnStart;
  const MapSettings* settings = MapSettings::Instance();
  const float scale = settings ? settings->GetMinionScale(0) : 0.28f;
  t.localScale = {scale, scale};
  m.SetCell(&target);
  engine::DOAnchorPosY(m.gameObject(), kSpawnLanding, kSpawnGlide);
  m.Bounce();
  m.gameObject()->SetSiblingIndex(Cell::kContentPosition);
  m.ProduceCoins();
}

engine::Routine MinionsManager::SpawnSecondMinionIfAvailable(int32_t minionIndex, float delay) {
  co_await engine::Wait(0.1);
  Map* map = Map::Instance();
  // The cheap conditions stand before the roll, so no roll is spent on a full board or during the
  // tutorial.
  if (!map || !map->IsFreeCellAvailable() || !TutorialManager::Finished() || !UpgradesManager::DoubledBoxRollWins())
    co_return;
  Cell* free = map->GetRndFreeCellTransform();
  if (!free) co_return;
  // Starts SpawnMinion directly instead of SpawnMinionExecute, so a doubled weapon cannot double
  // again.
  StartCoroutine(SpawnMinion(free, free->gameObject(), minionIndex, delay, false));
  if (auto* delivery = GameEvents::WeaponBox::WeaponBoxManager::Instance())
    delivery->IncreaseSpawnedWeaponCounterFromDoubleBox();
}

void MinionsManager::LoadMinionsOnStart(const std::vector<int32_t>& indexes, const std::vector<int32_t>& cellsIndexes) {
  if (indexes.size() != cellsIndexes.size())
    engine::Log::Warning("Saved weapons: " + std::to_string(indexes.size()) + " tiers for " +
                         std::to_string(cellsIndexes.size()) + " cells");
  // Lists of unequal length are cut to the shorter one: 12 tiers for 10 cells restore the first 10
  // pairs.
  const size_t count = std::min(indexes.size(), cellsIndexes.size());
  // Filled before the loop restores anything, so the complete set of cells with a returning weapon
  // is known from the first restore on.
  savedCells_.assign(cellsIndexes.begin(), cellsIndexes.begin() + static_cast<std::ptrdiff_t>(count));
  Map* map = Map::Instance();
  for (size_t i = 0; i < count; ++i) {
    const int32_t tier = indexes[i];
    const int32_t cellIndex = cellsIndexes[i];
    if (cellIndex >= Map::kFirstLateCell) {
      // Flagged now because the weapon itself arrives a second later; until then the cell has
      // nothing else to show that it is expected.
      if (Cell* late = map ? map->CellAt(cellIndex) : nullptr) late->savedMinionOnItsWay = true;
      StartCoroutine(LoadMinionOnStartWithDelay(tier, cellIndex, kLateCellsRestoreDelay));
    } else {
      RestoreSavedMinion(tier, cellIndex);
    }
  }
}

engine::Routine MinionsManager::LoadMinionOnStartWithDelay(int32_t index, int32_t cellIndex, float delay) {
  co_await engine::Wait(delay);
  RestoreSavedMinion(index, cellIndex);
}

Cell* MinionsManager::RestoreTarget(int32_t tier, int32_t cellIndex) const {
  Map* map = Map::Instance();
  Cell* c = map ? map->CellAt(cellIndex) : nullptr;
  if (!IsTier(tier) || !c) {
    engine::Log::Warning("Skipped a saved weapon: tier " + std::to_string(tier) + ", cell " +
                         std::to_string(cellIndex));
    return nullptr;
  }
  return c;
}

std::vector<BoardEntry> MinionsManager::MinionEntries() const {
  std::vector<BoardEntry> entries;
  // Reads the scene instead of Minions, and leaves out a weapon that sits in no cell, since it
  // would have no cell index to save.
  for (const Minion* m : engine::ActiveScene().FindObjectsOfType<Minion>())
    if (const Cell* c = m->GetCell()) entries.push_back({m->Index, c->CellIndex});
  return entries;
}
