/*
 * Brings disco boxes onto the board in cycles: StartTimer arms a countdown, Update runs it down,
 * and then a repeating TryToDrop waits for its chance until Drop succeeds. A successful drop ends
 * the cycle and arms nothing, so the next one needs another call to StartTimer, such as the one in
 * DiscoBombManager::StopEffect.
 */
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/event_boxes/event_type.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/monetisation/ads_manager.h"

namespace GameEvents::DiscoBomb {
namespace {
constexpr const char* kTryCall = "TryToDrop";
}

void DiscoBombSpawner::Start() {
  Invoke("Init", kInitDelay, [this] { Init(); });
}

void DiscoBombSpawner::Init() {
  const MinionsManager* mm = MinionsManager::Instance();
  const GameManager* gm = GameManager::Instance();
  // Init runs once, 4 seconds after Start, so a player who passes neither test gets no countdown
  // from here.
  const bool tierReached = mm && mm->LastUnlockedMinion >= kStartFromTier;
  const bool prestiged = gm && (gm->TotalGold > 0 || gm->TotalStars > 0);
  if (tierReached || prestiged) StartTimer();
}

void DiscoBombSpawner::StartTimer() {
  if (!Enabled) return;
  // Tries left from the last cycle could drop a box before the new countdown has run out.
  CancelInvoke(kTryCall);
  timer = Frequency;
  timerStarted = true;
}

void DiscoBombSpawner::Update() {
  if (!timerStarted) return;
  // The frame that brings the timer to zero or below only counts; the tries begin with the next
  // Update.
  if (timer > 0) {
    timer -= engine::Time::deltaTime();
    return;
  }
  // Cleared first, or each further frame would start the repeating call again.
  timerStarted = false;
  InvokeRepeating(kTryCall, 0, kRetrySeconds, [this] { TryToDrop(); });
}

void DiscoBombSpawner::TryToDrop() {
  const Map* map = Map::Instance();
  const AdsManager* ads = AdsManager::Instance();
  if (!map || !map->IsFreeCellAvailable() || IsSpawnedBoxExist() || !ads || !ads->IsVideoAvailable()) return;
  if (Drop()) CancelInvoke(kTryCall);
}

bool DiscoBombSpawner::IsSpawnedBoxExist() const {
  for (const GameEventObject* box : gameObject()->scene()->FindObjectsOfType<GameEventObject>()) {
    const GameEvent* event = box->Event();
    // A box that is already on its way out does not hold up the next one.
    if (event && event->EventType == EventType::BoogieBomb && !box->IsRemoving()) return true;
  }
  return false;
}

bool DiscoBombSpawner::Drop() {
  Map* map = Map::Instance();
  Cell* cell = map ? map->GetRndFreeCellTransform() : nullptr;
  if (!boxPrefab || !cell || !cell->IsReallyEmpty()) return false;
  // The cell is marked as taken only after the checks, so a failed drop leaves it free.
  cell->IsEmpty = false;
  engine::GameObject* copy = engine::Instantiate(*boxPrefab->gameObject(), cell->gameObject());
  SoundManager::Play(Sounds::DropEventBox);
  if (const auto* boxes = GetComponent<BoxesSpawner>()) boxes->SetBoxPosition(copy);
  copy->SetSiblingIndex(Cell::kContentPosition);
  if (auto* slider = copy->GetComponent<DestroyBoxSlider>()) slider->StartTimer();
  return true;
}

}  // namespace GameEvents::DiscoBomb
