/*
 * Decides when a bonus is due and which one the player gets. StartTimer begins a countdown, Update
 * runs it down and then keeps the drop due through allowDropBox until a video is ready and, in the
 * full version, a cell is free. SpawnBox then gathers the kinds allowed at that moment and picks
 * one, which DoSpawn copies onto the board or ShowRoundBooster hands to the booster manager. After
 * a success both activated and allowDropBox are false, so Update idles until StartTimer is called
 * again.
 */
#include "game/boosters/event_boxes/boxes_spawner.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/map_settings.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/boosters/event_boxes/round_booster_handler.h"
#include "game/boosters/event_boxes/round_booster_manager.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/config/simple_version.h"
#include "game/monetisation/ads_manager.h"
#include "game/services/analytics_manager.h"

namespace GameEvents {
namespace {

bool Simple() { return Configuration::SimpleVersion::IsEnabled(); }

// A missing ads manager counts as no video, which holds drops back instead of failing.
bool VideoReady() {
  const AdsManager* ads = AdsManager::Instance();
  return ads && ads->IsVideoAvailable();
}

bool OnTablet() {
  const MapSettings* settings = MapSettings::Instance();
  return settings && (settings->DeviceType == DeviceType::Tablet || settings->DeviceType == DeviceType::iPad);
}

}  // namespace

// With the default 40-second wait, a simplified-version countdown begun by Init at about 3 seconds
// ends well after SimpleVersionInit has filled the pool at about 6.
void BoxesSpawner::Start() {
  Invoke("Init", kInitDelay, [this] { Init(); });
  Invoke("SimpleVersionInit", kSimpleVersionInitDelay, [this] { SimpleVersionInit(); });
}

// A new player gets no timer: one must have unlocked tier 3 or higher, or hold some gold or stars.
// Otherwise the spawner stays idle until StartTimer is called from elsewhere.
void BoxesSpawner::Init() {
  const MinionsManager* mm = MinionsManager::Instance();
  const GameManager* gm = GameManager::Instance();
  if ((mm && mm->LastUnlockedMinion > kStartFromTier) || (gm && (gm->TotalGold > 0 || gm->TotalStars > 0)))
    StartTimer();
}

// Fills the pool from the template references, which must be set by then. The Contains check keeps
// a kind that was already added from going in twice.
void BoxesSpawner::SimpleVersionInit() {
  if (!Simple()) return;
  const std::pair<engine::Ref<GameEvent>*, bool> kinds[] = {{&coinsBox, CoinsRoundBoosterEnable},
                                                            {&magnetBox, MagnetRoundBoosterEnable},
                                                            {&speedBoostBox, SpeedRoundBoosterEnable}};
  for (const auto& [box, enabled] : kinds)
    if (*box && enabled && !Contains((*box)->EventType)) boxPrefabs.push_back(*box);
}

// Overwrites any time still left. It doesn't touch allowDropBox, so a drop that is already due
// stays due beside the new countdown.
void BoxesSpawner::StartTimer() {
  timer = Simple() ? SimpleVersionRoundBoostersFrequency : engine::Random::Range(SpawnBoxMinSec, SpawnBoxMaxSec);
  activated = true;
}

void BoxesSpawner::Update() {
  // Unscaled time keeps the wait in real seconds, so a changed time scale neither shortens nor
  // stretches it.
  const float dt = engine::Time::unscaledDeltaTime();
  if (activated) {
    if (timer > 0) {
      timer -= dt;
    } else {
      activated = false;
      allowDropBox = true;
      // Clearing the pause lets the first attempt happen in this same frame.
      retryIn_ = 0;
    }
  }
  if (!allowDropBox) return;
  if (retryIn_ > 0) {
    retryIn_ -= dt;
    return;
  }
  const Map* map = Map::Instance();
  // The simplified version puts nothing on the board, so it needs no cell. On a full board the
  // drop stays due and the check repeats next frame, without the retry pause.
  if (Simple() || (map && map->IsFreeCellAvailable())) SpawnBox();
}

void BoxesSpawner::RetryLater() {
  allowDropBox = true;
  retryIn_ = kRetrySeconds;
}

// Kinds other than these three are ignored. A kind added twice gets no better odds, because
// SpawnBox asks GetBox once per kind, and RemoveBox erases every entry of it.
void BoxesSpawner::AddBox(EventType kind) {
  const engine::Ref<GameEvent>* box = kind == EventType::MagnetBox       ? &magnetBox
                                      : kind == EventType::SpeedBoostBox ? &speedBoostBox
                                      : kind == EventType::CoinsBox      ? &coinsBox
                                                                         : nullptr;
  if (box && *box) boxPrefabs.push_back(*box);
}

void BoxesSpawner::RemoveBox(EventType kind) {
  std::erase_if(boxPrefabs, [kind](const engine::Ref<GameEvent>& b) { return b && b->EventType == kind; });
}

bool BoxesSpawner::Contains(EventType kind) const { return GetBox(kind) != nullptr; }

GameEvent* BoxesSpawner::GetBox(EventType kind) const {
  for (const auto& box : boxPrefabs)
    if (box && box->EventType == kind) return box.get();
  return nullptr;
}

// With no magnetMerge set, the magnet counts as allowed.
bool BoxesSpawner::MagnetAllowed() const { return !(magnetMerge && magnetMerge->IsActivated()); }

void BoxesSpawner::SpawnBox() {
  if (!VideoReady()) return;  // stays due: tried again next frame
  allowDropBox = false;
  // Rebuilt on each attempt, since a running magnet or a changed time scale alters what may be
  // offered.
  availableBoxesList.clear();
  if (MagnetAllowed())
    if (GameEvent* box = GetBox(EventType::MagnetBox)) availableBoxesList.emplace_back(box);
  if (GameEvent* box = GetBox(EventType::CoinsBox)) availableBoxesList.emplace_back(box);
  // The speed box is a candidate only at normal speed, so it is left out while the game runs at 2,
  // for example.
  if (engine::Time::timeScale() == 1 && GetBox(EventType::SpeedBoostBox) && speedBoostBox)
    availableBoxesList.push_back(speedBoostBox);
  if (availableBoxesList.empty()) {
    // Reached, for instance, when the pool holds only the magnet and a magnet is already running;
    // the flag cleared above has to be raised again or the drop would be lost.
    RetryLater();
    return;
  }
  const int pick = engine::Random::Range(0, static_cast<int>(availableBoxesList.size()));
  const GameEvent* picked = availableBoxesList[static_cast<size_t>(pick)].get();
  if (Simple()) {
    // The stored sequence overrides the random pick. Once it is used up, or allows nothing, it
    // gives null and the random pick stands.
    const GameEvent* fromSequence = GetRoundBoosterFromSequence();
    ShowRoundBooster(fromSequence ? *fromSequence : *picked);
  } else if (!DoSpawn(*picked)) {
    RetryLater();
  }
}

// The stored count chooses which kind comes first, and the other two are fallbacks. With a count
// of 1 and coins disabled, the magnet is returned and 2 is stored; the next call then starts with
// the magnet again. From 3 on the order is empty, so the result is null and the count no longer
// changes.
GameEvent* BoxesSpawner::GetRoundBoosterFromSequence() {
  const int n = ReadStoredCount(kRoundBoosterNumberKey);
  const bool speed = SpeedRoundBoosterEnable && speedBoostBox;
  const bool coins = CoinsRoundBoosterEnable && coinsBox;
  const bool magnet = MagnetRoundBoosterEnable && MagnetAllowed() && magnetBox;
  const std::pair<bool, GameEvent*> speedChoice{speed, speedBoostBox.get()};
  const std::pair<bool, GameEvent*> coinsChoice{coins, coinsBox.get()};
  const std::pair<bool, GameEvent*> magnetChoice{magnet, magnetBox.get()};
  std::vector<std::pair<bool, GameEvent*>> order;
  if (n == 0) order = {speedChoice, coinsChoice, magnetChoice};
  if (n == 1) order = {coinsChoice, magnetChoice, speedChoice};
  if (n == 2) order = {magnetChoice, speedChoice, coinsChoice};
  for (const auto& [allowed, box] : order)
    if (allowed) {
      IncreaseRoundBoosterNumber(n);
      return box;
    }
  return nullptr;
}

void BoxesSpawner::IncreaseRoundBoosterNumber(int number) {
  engine::Prefs::SetInt(kRoundBoosterNumberKey, SaturatingAdd(number, 1));
}

void BoxesSpawner::ShowRoundBooster(const GameEvent& box) {
  engine::Log::Info("ShowRoundBooster: " + std::string(EventTypeName(box.EventType)));
  auto* handler = roundBoosterHandler.get();
  auto* manager = RoundBooster::RoundBoosterManager::Instance();
  if (!handler || !manager) return;
  using RoundBooster::BoosterType;
  // The callbacks hold references and test them when called, so one that finds its object gone
  // does nothing.
  engine::Ref<RoundBooster::RoundBoosterHandler> h(handler);
  auto call = [h](void (RoundBooster::RoundBoosterHandler::*method)()) {
    return [h, method] {
      if (h) (h.get()->*method)();
    };
  };
  using H = RoundBooster::RoundBoosterHandler;
  engine::Ref<BoxesSpawner> self(this);
  // Showing an offer starts no countdown by itself; the next one begins when the manager runs this
  // callback.
  auto restart = [self] {
    if (self) self->StartTimer();
  };
  const auto duration = static_cast<float>(SimpleVersionRoundBoostersDuration);
  switch (box.EventType) {
    case EventType::MagnetBox:
      manager->ShowBooster(BoosterType::Magnet, kRoundBoosterVideoWait, duration, "MAGNET", call(&H::StartMagnet),
                           call(&H::StopMagnet), restart);
      break;
    case EventType::CoinsBox:
      manager->ShowBooster(BoosterType::Coins, kRoundBoosterVideoWait, duration, "COINS", call(&H::StartCoins),
                           call(&H::StopCoins), restart);
      break;
    case EventType::SpeedBoostBox:
      manager->ShowBooster(BoosterType::SpeedUp, kRoundBoosterVideoWait, duration, "SPEED X2", call(&H::StartSpeedUp),
                           call(&H::StopSpeedUp), restart);
      break;
    default:
      break;
  }
}

bool BoxesSpawner::DoSpawn(const GameEvent& box) {
  Map* map = Map::Instance();
  Cell* cell = map ? map->GetRndFreeCellTransform() : nullptr;
  if (!cell || !cell->IsReallyEmpty()) return false;
  // Claims the cell before the copy is made, so it no longer counts as free.
  cell->IsEmpty = false;
  engine::GameObject* copy = engine::Instantiate(*box.gameObject(), cell->gameObject());
  SoundManager::Play(Sounds::DropEventBox);
  SetBoxPosition(copy);
  copy->SetSiblingIndex(Cell::kContentPosition);
  // Only templates built with a lifetime bar carry this slider.
  if (auto* slider = copy->GetComponent<DestroyBoxSlider>()) slider->StartTimer();
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  // The box is already on the board, so this must report success; false would make SpawnBox retry
  // and drop a second one.
  if (!analytics) return true;
  if (box.EventType == EventType::MagnetBox) analytics->SendEvent(AnalyticsEvent::MagnetBoxDrop);
  if (box.EventType == EventType::CoinsBox) analytics->SendEvent(AnalyticsEvent::CoinBoxDrop);
  if (box.EventType == EventType::SpeedBoostBox) analytics->SendEvent(AnalyticsEvent::FasterWeaponSpawnDrop);
  return true;
}

// Offsets and scale depend on version and device: on a tablet in the full version a 130-unit box
// is shown at 0.9, or 117 units. Only the full version off tablets wiggles; elsewhere the animator
// is switched off.
void BoxesSpawner::SetBoxPosition(engine::GameObject* box) const {
  if (!box) return;
  engine::RectTransform& rt = box->transform();
  auto* animator = box->GetComponent<engine::Animator>();
  const bool tablet = OnTablet();
  float scale = 1;
  if (Simple()) {
    rt.anchoredPosition = tablet ? engine::Vec2{52, -50} : engine::Vec2{62.264f, -56};
    scale = tablet ? 0.8f : 1;
  } else {
    rt.anchoredPosition = tablet ? engine::Vec2{55, -65} : engine::Vec2{65, -65};
    scale = tablet ? 0.9f : 1;
  }
  rt.localScale = {scale, scale};
  if (!animator) return;
  if (!Simple() && !tablet)
    animator->SetTrigger("Wiggle");
  else
    animator->SetEnabled(false);
}

// Drops a due box and begins a full new wait, even if Init never started one. A leftover retryIn_
// needs no reset, because Update zeroes it when the countdown ends.
void BoxesSpawner::OnUpgradesPrestige() {
  allowDropBox = false;
  StartTimer();
}

}  // namespace GameEvents
