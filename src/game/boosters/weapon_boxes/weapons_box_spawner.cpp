/*
 * Waits, then tries to put a weapon box on the board until one lands. StartTimer or FirstDrop arms
 * a countdown, Update runs it down and then schedules TryToDrop every kRetrySeconds, and a
 * successful Drop cancels that schedule. A drop does not arm the countdown again: the next box
 * needs a new call of StartTimer or FirstDrop. The stored used-before flag, which this class reads
 * but does not write, chooses between the free and the video box.
 */
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/map_settings.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/monetisation/ads_manager.h"
#include "game/services/analytics_manager.h"

namespace GameEvents::WeaponBox {
namespace {
constexpr const char* kTryCall = "TryToDrop";
}

bool WeaponsBoxSpawner::UsedBefore() { return ReadStoredFlag(kUsedBeforeKey); }

void WeaponsBoxSpawner::Start() {
  Invoke("Init", kInitDelay, [this] { Init(); });
}

// A player past tier 2, or with gold or stars, gets the countdown at once; for a fresh player it
// stays unarmed until StartTimer or FirstDrop is called.
void WeaponsBoxSpawner::Init() {
  const MinionsManager* mm = MinionsManager::Instance();
  const GameManager* gm = GameManager::Instance();
  if ((mm && mm->LastUnlockedMinion > kStartFromTier) || (gm && (gm->TotalGold > 0 || gm->TotalStars > 0)))
    StartTimer();
}

void WeaponsBoxSpawner::StartTimer() {
  // Tries left from an earlier round would otherwise go on during the new countdown and could drop
  // a box before it ends.
  CancelInvoke(kTryCall);
  timer = boxDroppedBefore ? Frequency : FirstDropTime;
  timerStarted = true;
}

void WeaponsBoxSpawner::FirstDrop() {
  CancelInvoke(kTryCall);
  timer = 0;
  timerStarted = true;
}

void WeaponsBoxSpawner::Update() {
  if (!timerStarted) return;
  // The frame that takes the timer to zero or below still returns, and the next one schedules the
  // tries: with 0.01 left, a frame of 0.016 gives -0.006 and the following Update goes on.
  // FirstDrop sets 0 and so skips the wait.
  if (timer > 0) {
    timer -= engine::Time::deltaTime();
    return;
  }
  // Cleared here so that the repeating call is scheduled once, not again in each later frame.
  timerStarted = false;
  InvokeRepeating(kTryCall, 0, kRetrySeconds, [this] { TryToDrop(); });
}

void WeaponsBoxSpawner::TryToDrop() {
  const Map* map = Map::Instance();
  const AdsManager* ads = AdsManager::Instance();
  if (!map || !map->IsFreeCellAvailable() || !map->HaveThreeOrLessTheSameMinionsOnMap()) return;
  // Tested before the box is chosen, so the free box also waits for an available video. A failed
  // test leaves the schedule running for another try.
  if (IsSpawnedWeaponBoxExist() || !ads || !ads->IsVideoAvailable()) return;
  const bool used = UsedBefore();
  const engine::Ref<GameEvent>& box = used ? videoWeaponsBoxPrefab : freeWeaponsBoxPrefab;
  // A drop that finds no cell keeps trying.
  if (box && Drop(*box)) CancelInvoke(kTryCall);
}

bool WeaponsBoxSpawner::IsSpawnedWeaponBoxExist() const {
  for (const GameEventObject* box : gameObject()->scene()->FindObjectsOfType<GameEventObject>()) {
    const GameEvent* event = box->Event();
    if (event && event->EventType == EventType::WeaponBox) return true;
  }
  return false;
}

bool WeaponsBoxSpawner::Drop(const GameEvent& box) {
  Map* map = Map::Instance();
  Cell* cell = map ? map->GetRndFreeCellTransform() : nullptr;
  if (!cell || !cell->IsReallyEmpty()) return false;
  // Claims the cell for the box; each false return comes before this point and leaves the board
  // unchanged.
  cell->IsEmpty = false;
  engine::GameObject* copy = engine::Instantiate(*box.gameObject(), cell->gameObject());
  SoundManager::Play(Sounds::DropEventBox);
  engine::RectTransform& rt = copy->transform();
  const MapSettings* settings = MapSettings::Instance();
  const bool tablet =
      settings && (settings->DeviceType == DeviceType::Tablet || settings->DeviceType == DeviceType::iPad);
  rt.anchoredPosition = tablet ? engine::Vec2{55, -65} : engine::Vec2{65, -65};
  rt.localScale = tablet ? engine::Vec2{0.9f, 0.9f} : engine::Vec2{1, 1};
  if (auto* animator = copy->GetComponent<engine::Animator>()) {
    if (tablet)
      animator->SetEnabled(false);
    else
      animator->SetTrigger("Wiggle");
  }
  copy->SetSiblingIndex(Cell::kContentPosition);
  // Compares addresses, not contents: a free drop is reported as one only when the caller passes
  // the free prefab itself. Other boxes go to the golden box manager.
  if (&box == freeWeaponsBoxPrefab.get()) {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::FreeWeaponsBoxDrop);
  } else if (auto* golden = Golden::GoldenBoxManager::Instance()) {
    golden->OnNormalWeaponsDrop(copy);
  }
  if (auto* slider = copy->GetComponent<DestroyBoxSlider>()) slider->StartTimer();
  boxDroppedBefore = true;
  return true;
}

}  // namespace GameEvents::WeaponBox
