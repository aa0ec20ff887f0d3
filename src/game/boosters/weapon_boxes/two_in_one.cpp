/*
 * Counts down to a tickets box, drops it and pays for its video. Update runs the timer and then
 * looks for a moment to drop; DropBox claims a cell, waits and fills it. allowedDropBox is the
 * gate between them: closed while a drop runs, opened again if it fails. After a box lands,
 * nothing more is dropped until StartTimer runs again, which the manager does after paying.
 */
#include "game/boosters/weapon_boxes/two_in_one.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/boosters/event_boxes/event_type.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/boosters/tickets/tickets.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_watched_effect.h"

namespace GameEvents::TwoInOne {

void TwoInOneBoxSpawner::Start() {
  Invoke("Init", kInitDelay, [this] { Init(); });
}

void TwoInOneBoxSpawner::Init() {
  const MinionsManager* mm = MinionsManager::Instance();
  // Strictly greater: a last unlocked tier of 5 leaves the timer off, 6 starts it.
  if (mm && mm->LastUnlockedMinion > kStartFromTier) StartTimer();
}

void TwoInOneBoxSpawner::StartTimer() {
  if (!featureEnable) return;
  engine::Log::Info("start timer");
  timer = kWait;
  activated = true;
  allowedDropBox = false;
}

void TwoInOneBoxSpawner::Update() {
  const float dt = engine::Time::deltaTime();
  if (activated) {
    timer -= dt;
    if (debugText) debugText->text = "2 in 1 box in: " + std::to_string(static_cast<int>(timer));
    if (timer <= 0) {
      activated = false;
      allowedDropBox = true;
    }
  }
  if (!allowedDropBox) return;
  if (retryIn_ > 0) {
    retryIn_ -= dt;
    return;
  }
  const Map* map = Map::Instance();
  if (map && map->IsFreeCellAvailable() && tickets && tickets->GetTicketsCount() == 0 && !IsTicketsBoxOnBoard())
    StartCoroutine(DropBox());
}

bool TwoInOneBoxSpawner::IsTicketsBoxOnBoard() const {
  for (const GameEventObject* box : gameObject()->scene()->FindObjectsOfType<GameEventObject>())
    if (const GameEvent* event = box->Event(); event && event->EventType == EventType::TicketsBox) return true;
  return false;
}

engine::Routine TwoInOneBoxSpawner::DropBox() {
  engine::Log::Info("drop box");
  // Closed before the wait below, or a later Update would start a second drop.
  allowedDropBox = false;
  Map* map = Map::Instance();
  engine::Ref<Cell> cell = map ? map->GetRndFreeCellTransform() : nullptr;
  if (!cell) {
    // No room after all: the due drop waits for a free cell.
    allowedDropBox = true;
    retryIn_ = kRetrySeconds;
    co_return;
  }
  // Claims the cell for the half second before the box lands.
  cell->IsEmpty = false;
  co_await engine::Wait(kLandDelay);
  // The board may have changed during the wait. The claim is given back only if the cell is still
  // really empty; if something else has landed there, the flag stays false.
  if (!cell || !cell->IsReallyEmpty() || !weaponBoxPrefab) {
    if (cell && cell->IsReallyEmpty()) cell->IsEmpty = true;
    allowedDropBox = true;
    retryIn_ = kRetrySeconds;
    co_return;
  }
  engine::GameObject* box = engine::Instantiate(*weaponBoxPrefab->gameObject(), cell->gameObject());
  SoundManager::Play(Sounds::DropBox);
  box->transform().anchoredPosition = {65, -65};
  box->transform().localScale = {1, 1};
  box->SetSiblingIndex(Cell::kContentPosition);
}

void TwoInOneManager::Awake() {
  if (auto* ads = AdsManager::Instance()) ads->SetReceiver(VideoType::TwoInOne, this, &TwoInOneManager::OnVideoWatched);
  // The callback may run after this component is gone, so it tests a Ref first.
  engine::Ref<TwoInOneManager> self(this);
  onVideoEffectClose = [self] {
    if (self) self->OnVideoEffectClosed();
  };
}

void TwoInOneManager::OnVideoWatched() {
  if (auto* effect = Features::VideoWatchedEffect::Instance())
    effect->ShowEffect(kMessage, rewardSprite, onVideoEffectClose);
}

void TwoInOneManager::OnVideoEffectClosed() { StartCoroutine(GiveTicketsCoroutine(1)); }

// Polls once a second until a cell is free, then pays and restarts the countdown. With 2 tickets
// in hand, the box due 90 seconds later is held back until the count is 0 again.
engine::Routine TwoInOneManager::GiveTicketsCoroutine(float delay) {
  co_await engine::Wait(delay);
  for (;;) {
    const Map* map = Map::Instance();
    if (map && map->IsFreeCellAvailable()) break;
    co_await engine::Wait(1);
  }
  if (tickets) tickets->AddTickets(kTickets);
  if (spawner) spawner->StartTimer();
}

}  // namespace GameEvents::TwoInOne
