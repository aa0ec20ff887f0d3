/*
 * Turns a rise in the unlocked tier into at most one pending drop. Update first looks for a new
 * tier, which may raise the flag, and the flag then waits over frames until the map has a free
 * cell for Spawn.
 */
#include "game/boosters/freebies/sticky_finger_box_spawner.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/boosters/freebies/golden_finger.h"
#include "game/services/analytics_manager.h"

namespace StickyFinger {

namespace {
constexpr engine::Vec2 kDropFrom{0, 60};
constexpr float kRestY = 20;
constexpr const char* kBoxName = "StickyFingerBox(Clone)";
}  // namespace

// Takes the tier already reached as the baseline, so progress made earlier does not count as a new
// tier.
void BoxSpawner::Start() {
  if (const MinionsManager* minions = MinionsManager::Existing()) lastSeenTier_ = minions->LastUnlockedMinion;
}

void BoxSpawner::Update() {
  WatchNewTiers();
  if (!_spawnBoxIfFreeCellAvailable) return;
  const Map* map = Map::Instance();
  if (map && map->IsFreeCellAvailable()) Spawn();
}

void BoxSpawner::WatchNewTiers() {
  const MinionsManager* minions = MinionsManager::Existing();
  if (!minions || minions->LastUnlockedMinion <= lastSeenTier_) return;
  // Recorded before the drop is decided: a tier reached while a finger runs or a box waits is used
  // up, not made up for later.
  lastSeenTier_ = minions->LastUnlockedMinion;
  const GoldenFinger* finger = GoldenFinger::Existing();
  if (lastSeenTier_ > kAboveTier && !(finger && finger->IsForFreeActivated()) && !BoxOnBoard()) AllowToSpawn();
}

bool BoxSpawner::BoxOnBoard() const { return engine::ActiveScene().FindDeep(kBoxName) != nullptr; }

void BoxSpawner::Spawn() {
  // Cleared before the checks below, so a failed spawn is not tried again on each frame.
  _spawnBoxIfFreeCellAvailable = false;
  const Map* map = Map::Instance();
  Cell* cell = map ? map->GetRndFreeCellTransform() : nullptr;
  if (!cell || !BoxPrefab) return;
  engine::GameObject* box = engine::Instantiate(*BoxPrefab, cell->gameObject());
  // BoxOnBoard finds a waiting box by this name alone.
  box->SetName(kBoxName);
  box->SetSiblingIndex(Cell::kContentPosition);
  box->transform().anchoredPosition = kDropFrom;
  box->transform().localScale = {1, 1};
  box->SetActive(true);
  cell->IsEmpty = false;
  _cell = cell;
  engine::DOAnchorPosY(box, kRestY, kDropSeconds);
  SoundManager::Play(Sounds::DropBox);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Drop_Box);
}

}  // namespace StickyFinger
