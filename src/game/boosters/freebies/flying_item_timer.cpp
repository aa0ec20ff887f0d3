/*
 * Waits until the item may fly, then places and shows it. Start delays Init, StartTimer opens a
 * wait that Update counts, and Activate tries again each second while a panel is open or no video
 * is ready. Once the item is shown, the next wait needs a call to Restart.
 */
#include "game/boosters/freebies/flying_item_timer.h"

#include "engine/time.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/ui_manager.h"
#include "game/monetisation/ads_manager.h"

namespace Features::FlyingItem {

void Timer::Start() {
  Invoke("Init", kInitDelay, [this] { Init(); });
}

void Timer::Init() {
  initDone_ = true;
  if (TierReached() && flying_item_enabled) StartTimer();
}

bool Timer::TierReached() const {
  const MinionsManager* minions = MinionsManager::Existing();
  return minions && minions->LastUnlockedMinion > kAboveTier;
}

void Timer::StartTimer() {
  currTimer = 0;
  timerStarted = true;
  everStarted_ = true;
}

void Timer::Update() {
  // everStarted_ keeps this late start from opening a new wait while the item is in flight.
  if (!everStarted_ && initDone_ && flying_item_enabled && TierReached()) StartTimer();
  if (!timerStarted) return;
  currTimer += engine::Time::unscaledDeltaTime();
  if (currTimer < timer) return;
  // Cleared before Activate, so that Update does not call it again each frame while the retries
  // run.
  timerStarted = false;
  Activate();
}

void Timer::Activate() {
  const UIManager* ui = UIManager::Instance();
  const AdsManager* ads = AdsManager::Instance();
  if ((ui && !ui->AllPanelsClosed()) || !ads || !ads->IsVideoAvailable()) {
    Invoke("Activate", kRetrySeconds, [this] { Activate(); });
    return;
  }
  if (!flyingItem) return;
  flyingItem->transform().anchoredPosition = startPos;
  flyingItem->SetActive(true);
}

void Timer::Restart() {
  if (flying_item_enabled) StartTimer();
}

}  // namespace Features::FlyingItem
