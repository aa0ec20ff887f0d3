/*
 * Carries a box on a board cell from its tap or timeout to its removal. A tap goes to a video, the
 * free panel or the golden panel, while DestroyBoxSlider counts the box's lifetime down beside it.
 * Both routes meet in RemoveObject, which frees the cell, restarts the spawner for the box's kind
 * and shrinks the object before destroying it. The removing_ flag keeps that sequence to one run
 * per box.
 */
#include "game/boosters/event_boxes/game_event_object.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/event_boxes/event_type.h"
#include "game/boosters/event_boxes/game_events.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/boosters/weapon_boxes/two_in_one.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/monetisation/ads_manager.h"

namespace GameEvents {
namespace {

BoxesSpawner* Spawner() {
  GameEvents* events = GameEvents::Instance();
  return events ? events->GetComponent<BoxesSpawner>() : nullptr;
}

void RestartSpawnerOf(EventType kind) {
  switch (kind) {
    case EventType::WeaponBox:
      if (auto* spawner = WeaponBox::WeaponsBoxSpawner::Instance()) spawner->StartTimer();
      break;
    case EventType::TicketsBox:
      // The tickets box has a spawner of its own, restarted here so a box tapped without a video
      // does not end the drops.
      if (auto* spawner = engine::ActiveScene().FindObjectOfType<TwoInOne::TwoInOneBoxSpawner>()) spawner->StartTimer();
      break;
    case EventType::BoogieBomb:
      if (GameEvents* events = GameEvents::Instance())
        if (auto* spawner = events->GetComponent<DiscoBomb::DiscoBombSpawner>()) spawner->StartTimer();
      break;
    default:
      // Magnet, coins, level-up and speed boxes share one BoxesSpawner, so removing one of them
      // restarts the wait for all four kinds.
      if (BoxesSpawner* spawner = Spawner()) spawner->StartTimer();
      break;
  }
}

void SetCellSprite(Cell* cell, const std::string& sprite) {
  if (!cell) return;
  if (auto* image = cell->GetComponent<engine::Image>()) image->sprite = sprite;
}

}  // namespace

GameEvent* GameEventObject::Event() const { return GetComponent<GameEvent>(); }

// The cell is found through the hierarchy, so a box has to stay a direct child of its cell; with
// another parent or none this returns null and the cell is left as it was.
Cell* GameEventObject::ParentCell() const {
  engine::GameObject* parent = gameObject()->parent();
  return parent ? parent->GetComponent<Cell>() : nullptr;
}

// Golden is not an EventType: it is read from the sprite the image holds now, so changing the
// sprite changes the answer. Without a manager or an image the box counts as ordinary.
bool GameEventObject::IsGolden() const {
  const auto* golden = WeaponBox::Golden::GoldenBoxManager::Instance();
  const auto* image = GetComponent<engine::Image>();
  return golden && image && image->sprite == golden->GoldenBoxSprite;
}

void GameEventObject::OnClick_Unbox() {
  if (removing_) return;
  const AdsManager* ads = AdsManager::Instance();
  // With no video ready the tap does nothing, even for a box that would open the free panel, and
  // the box stays where it is.
  if (!ads || !ads->IsVideoAvailable()) return;
  GameEvent* event = Event();
  GameEvents* events = GameEvents::Instance();
  if (!event || !events) return;
  // The removal below restarts the spawner of the box's own kind: a tapped disco or tickets box
  // restarting the magnet, coins and speed wait as well would keep those boxes from ever dropping.
  if (event->EventType != EventType::WeaponBox) {
    events->ShowVideoByTapOnBox(*event);
  } else if (WeaponBox::WeaponsBoxSpawner::UsedBefore()) {
    if (IsGolden()) {
      if (auto* golden = WeaponBox::Golden::GoldenBoxManager::Instance()) golden->OpenPanel();
      // Leaves before RemoveObject, so a golden box stays on its cell and its lifetime goes on
      // counting behind the panel.
      return;
    }
    events->ShowVideoByTapOnBox(*event);
  } else {
    events->ShowPanel(*event, false);
  }
  RemoveObject();
}

void GameEventObject::RemoveObject() {
  // A tap and the end of the lifetime can both lead here. A second pass would restart the
  // spawner's wait and report a golden box destroyed twice.
  if (removing_) return;
  removing_ = true;
  if (IsGolden())
    if (auto* golden = WeaponBox::Golden::GoldenBoxManager::Instance()) golden->OnBoxDestroy();
  if (const GameEvent* event = Event()) RestartSpawnerOf(event->EventType);
  if (Cell* cell = ParentCell()) cell->IsEmpty = true;
  if (auto* image = GetComponent<engine::Image>()) image->raycastTarget = false;
  if (auto* button = GetComponent<engine::Button>()) button->interactable = false;
  // Stops the lifetime countdown while the box shrinks.
  if (auto* slider = GetComponent<DestroyBoxSlider>()) slider->SetEnabled(false);
  // Ends tweens already running on the box first, so that none of them competes with the shrink
  // for its scale.
  engine::DOKill(gameObject());
  engine::DOScale(gameObject(), 0.f, kShrinkSeconds);
  // The callback uses this box, so its 0.4 s delay has to stay below the 0.5 s after which the
  // object is destroyed.
  Invoke("MakeCellEmpty", kCellFreeDelay, [this] { MakeCellEmpty(); });
  if (const Map* map = Map::Instance()) SetCellSprite(ParentCell(), map->NormalCellSprite);
  engine::Destroy(gameObject(), kShrinkSeconds);
}

void GameEventObject::MakeCellEmpty() {
  if (Cell* cell = ParentCell()) cell->IsEmpty = true;
}

void DestroyBoxSlider::StartTimer() {
  const auto* golden = WeaponBox::Golden::GoldenBoxManager::Instance();
  const auto* image = GetComponent<engine::Image>();
  // Read once per start, so the box needs its final sprite before StartTimer is called.
  isGoldenWeapons = golden && image && image->sprite == golden->GoldenBoxSprite;
  const GameEvents* events = GameEvents::Instance();
  // A golden box gets 60 seconds and others DestroyBoxTimer, 30 unless changed; with no GameEvents
  // instance an ordinary box also gets 60.
  total_ = isGoldenWeapons ? kGoldenLifetime : (events ? events->DestroyBoxTimer : kGoldenLifetime);
  timer = total_;
  if (progressbar) progressbar->gameObject()->SetActive(true);
  Invoke("GlowCell", kGlowDelay, [this] { GlowCell(); });
}

void DestroyBoxSlider::GlowCell() {
  const Map* map = Map::Instance();
  auto* box = GetComponent<GameEventObject>();
  // The glow comes half a second after StartTimer, and the box may be on its way out by then.
  // Without the IsRemoving test it would light a cell that RemoveObject has just set back to
  // normal.
  if (map && box && !box->IsRemoving()) SetCellSprite(box->ParentCell(), map->GlowingCellSprite);
}

void DestroyBoxSlider::Update() {
  // Zero means not started or already run out, so DestroyBox is called once, in the step that
  // crosses zero. With a total of 30 and 7.5 left the bar stands at 0.25.
  if (timer <= 0) return;
  timer -= engine::Time::deltaTime();
  if (progressbar && total_ > 0) progressbar->fillAmount = std::max(0.f, timer / total_);
  if (timer <= 0) DestroyBox();
}

void DestroyBoxSlider::DestroyBox() {
  if (auto* box = GetComponent<GameEventObject>()) box->RemoveObject();
}

void DestroyBoxSlider::MakeCellEmpty() {
  if (auto* box = GetComponent<GameEventObject>()) box->MakeCellEmpty();
}

}  // namespace GameEvents
