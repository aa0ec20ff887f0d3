/*
 * Lands crates on the board: one on request with a chance of a second, or a timed series that
 * fills empty cells. SpawnCrate and the two coroutines differ in how they choose cell and tier,
 * then hand over to LandCrate, which builds the crate, marks the cell as taken and starts the
 * glide. Without a map or a crate prefab no crate lands. CrateEntries finds the crates in the
 * scene, so there is no separate list to keep in step.
 */
#include "game/board/grid/crates_manager.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "engine/tween.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/crate.h"
#include "game/board/grid/map.h"
#include "game/board/grid/map_settings.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/config/rescins_manager.h"
#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/services/analytics_manager.h"

namespace {

constexpr engine::Vec2 kLandingStart{0, 60};
constexpr engine::Vec2 kShadowPosition{1.6f, -16.5f};
constexpr float kShadowLife = 0.5f;
constexpr float kGlide = 0.5f;
constexpr float kSecondBoxHeight = 20;
constexpr float kDropMarkerScale = 1;

void ReportDrop() {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Drop_Box);
}

}  // namespace

void CratesManager::Start() { engine::Prefs::SetInt(kFirstStartKey, 1); }

// Two tutorial steps use fixed cells, 1 and 2, so the crate appears at a known place; otherwise
// the choice is random and may be nullptr.
Cell* CratesManager::CrateCell() const {
  Map* map = Map::Instance();
  if (!map) return nullptr;
  if (const TutorialManager* tutorial = TutorialManager::Instance()) {
    if (tutorial->IsAt(TutorialStep::TapToOpenCrates)) return map->CellAt(1);
    if (tutorial->IsAt(TutorialStep::LetsDoItAgain)) return map->CellAt(2);
  }
  return map->GetRndFreeCellTransform();
}

void CratesManager::SpawnCrate(int32_t minionIndex, bool) {
  Map* map = Map::Instance();
  // On a full board the request is dropped, not queued.
  if (!map || !map->IsFreeCellAvailable()) return;
  Cell* cell = CrateCell();
  if (!cell || !CratePrefab) return;
  LandCrate(*cell, minionIndex, 0);
  SoundManager::Play(Sounds::DropBox);
  ReportDrop();
  // The second crate takes its tier from the BetterBoxes level, not from minionIndex.
  StartCoroutine(SpawnSecondBoxIfAvailable(UpgradesManager::LevelAt(UpgradeSlot::BetterBoxes)));
  const auto* gems = UpgradesManager::At<Upgrades::For_Gems::MoreGems>(UpgradeSlot::DropGems);
  if (gems && gems->CanSpawnRandomGem()) {
    // The gem is credited as the crate lands; opening the crate plays no part in it.
    gems->marker.Show(cell->gameObject(), kDropMarkerScale, false);
    if (GameManager* gm = GameManager::Instance()) gm->AddGems(1);
  }
}

void CratesManager::LandCrate(Cell& cell, int32_t minionIndex, float height) {
  engine::GameObject* node = cell.gameObject();
  const RescinsManager* looks = RescinsManager::Instance();
  if (ShadowPrefab && (!looks || looks->DisplayShadowOnCells)) {
    engine::GameObject* shadow = engine::Instantiate(*ShadowPrefab, node);
    shadow->transform().anchoredPosition = kShadowPosition;
    shadow->transform().localScale = {1, 1};
    // The shadow is a child of the cell for as long as the crate glides. After the tutorial,
    // Crate::SpawnMinion refuses to open the crate until the shadow is gone.
    engine::Destroy(shadow, kShadowLife);
  }
  engine::GameObject* go = engine::Instantiate(*CratePrefab, node);
  // Cell::Item looks for content at this position, so the crate is moved there from the end of the
  // child list.
  go->SetSiblingIndex(Cell::kContentPosition);
  // Marked at once, while the crate is still gliding, so the next search for a free cell passes
  // this one over.
  cell.IsEmpty = false;
  if (auto* crate = go->GetComponent<Crate>()) crate->MinionIndex = minionIndex;
  const MapSettings* settings = MapSettings::Instance();
  const float scale = settings ? settings->GetCrateScale(0) : 0.3f;
  go->transform().anchoredPosition = kLandingStart;
  go->transform().localScale = {scale, scale};
  // The crate glides from y 60 down to `height`: 0 for an ordinary crate, 20 for the second box.
  engine::DOAnchorPosY(go, height, kGlide);
}

engine::Routine CratesManager::SpawnSecondBoxIfAvailable(int32_t minionIndex) {
  engine::Log::Info("SpawnSecondBoxIfAvailable");
  co_await engine::Wait(0.1);
  // Looked up after the wait, since the board may have changed meanwhile. The roll is tested last,
  // so it is made only when a cell is free and the tutorial is over.
  Map* map = Map::Instance();
  if (!map || !map->IsFreeCellAvailable() || !TutorialManager::Finished() || !UpgradesManager::DoubledBoxRollWins())
    co_return;
  Cell* cell = map->GetRndFreeCellTransform();
  if (!cell || !CratePrefab) co_return;
  LandCrate(*cell, minionIndex, kSecondBoxHeight);
  ReportDrop();
}

void CratesManager::FillEmptyCells() {
  if (TutorialManager::Finished()) StartCoroutine(FillEmptyCellsOnStartCoroutine());
}

engine::Routine CratesManager::FillEmptyCellsOnStartCoroutine() {
  co_await engine::Wait(1);
  Map* map = Map::Instance();
  if (!map) co_return;
  for (size_t i = 0; i < map->Cells.size(); ++i) {
    // Read afresh on each pass, because play goes on during the 0.3 second pauses. The visited
    // cell only decides whether a crate is due; the crate itself lands on a random free cell.
    const Cell* visited = map->Cells[i].get();
    if (!visited || !visited->IsEmpty) continue;
    Cell* free = map->GetRndFreeCellTransform();
    if (!free || !CratePrefab) continue;
    // Crates, so that the returning player opens what the board made meanwhile.
    LandCrate(*free, UpgradesManager::LevelAt(UpgradeSlot::BetterBoxes), 0);
    SoundManager::Play(Sounds::DropBox);
    co_await engine::Wait(0.3);
  }
}

std::vector<BoardEntry> CratesManager::CrateEntries() const {
  std::vector<BoardEntry> entries;
  for (const Crate* crate : engine::ActiveScene().FindObjectsOfType<Crate>()) {
    const engine::GameObject* parent = crate->gameObject()->parent();
    // A crate whose parent is not a cell has no board position and is left out.
    if (const Cell* cell = parent ? parent->GetComponent<Cell>() : nullptr)
      entries.push_back({crate->MinionIndex, cell->CellIndex});
  }
  return entries;
}
