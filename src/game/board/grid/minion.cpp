/*
 * Carries a weapon through a drag and pays out what it produces. A drag goes through Lift,
 * position updates and PutDown; the tutorial's scripted moves share Lift and PutDown but skip the
 * pointer handling. isDragging ties these together: it lets moves through, makes a second end
 * harmless and holds back the bounce. Production goes to the balance, the level points and the
 * earnings meter before the cell shows it.
 */
#include "game/board/grid/minion.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/ui.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/grid/weapon_production.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/config/rescins_manager.h"
#include "game/progression/levels/levels_manager.h"

namespace {

// The source cell is raised this far in the drawing order so the lifted weapon is drawn above all cells.
constexpr int kDragRaise = 20;

int FingersDown() { return engine::Engine::Current().eventSystem().pointerCount(); }

}  // namespace

void Minion::OnEnable() { animator = GetComponent<engine::Animator>(); }

void Minion::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

void Minion::SetCatchesTouches(bool on) {
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = on;
}

void Minion::OnBeginDrag(engine::PointerEventData&) {
  if (CanDrag && FingersDown() == 1) BeginDrag();
}

void Minion::BeginDrag() {
  itemBeingDragged = this;
  Lift();
  if (Map* map = Map::Instance()) map->HighlightSelectedCells(GetCell(), Index);
  SoundManager::Play(Sounds::StartDragMinion);
}

// Unlike BeginDrag, this leaves itemBeingDragged unset, highlights no cells and plays no sound.
void Minion::StartDragFromTutorial() { Lift(); }

void Minion::Lift() {
  // Position and parent are saved before anything moves; PutDown needs both to tell whether the
  // weapon changed cells and where to return it.
  startPosition = transform().anchoredPosition;
  startParent = gameObject()->parent();
  // Lets the pointer reach the cell or weapon underneath, which has to receive the drop.
  SetCatchesTouches(false);
  // The grid places its children by sibling order, so it is switched off before the cell is
  // raised; otherwise the cells would be laid out anew.
  if (Map* map = Map::Instance(); map && map->grid) map->grid->SetEnabled(false);
  if (Cell* c = GetCell()) {
    engine::GameObject* node = c->gameObject();
    node->SetSiblingIndex(node->GetSiblingIndex() + kDragRaise);
    c->HideNumber(c);
  }
  Trigger("BigScale");
  isDragging = true;
}

void Minion::OnDrag(engine::PointerEventData& eventData) {
  // A drag that was cancelled stays over until the finger lifts.
  if (!CanDrag || !isDragging) return;
  const int fingers = FingersDown();
  if (fingers > 1) {
    CancelDrag(eventData);
  } else if (fingers == 1) {
    transform().SetPosition(eventData.position);
  }
}

void Minion::CancelDrag(engine::PointerEventData& eventData) {
  eventData.pointerDrag = nullptr;
  // Ends the drag here and clears isDragging, so a later end event for the same drag does nothing.
  OnEndDrag(eventData);
  SetInitialPos();
  // Repeated after half a second, so a position written in between does not last.
  Invoke("SetInitialPos", 0.5f, [this] { SetInitialPos(); });
}

void Minion::OnEndDrag(engine::PointerEventData&) {
  if (!isDragging) return;
  if (CanDrag) PutDown(true);
  isDragging = false;
  Trigger("NormalScale");
}

void Minion::EndDragFromTutorial() {
  if (!GetComponent<engine::CanvasGroup>()) return;
  PutDown(false);
  isDragging = false;
  Trigger("NormalScale");
}

void Minion::PutDown(bool restoreDrawingOrder) {
  itemBeingDragged = nullptr;
  SetCatchesTouches(true);
  // An unchanged parent means no other cell took the weapon, so it goes back to where it was
  // lifted. Under a new parent its position is left alone.
  if (gameObject()->parent() == startParent.get()) transform().anchoredPosition = startPosition;
  if (Cell* c = GetCell()) {
    c->SetSiblIndex();
    c->DisplayNumber(Index);
  }
  Map* map = Map::Instance();
  if (!map) return;
  map->HideAllHighlightedCells();
  if (restoreDrawingOrder) map->SetSiblIndexToAllCells();
}

void Minion::SetInitialPos() { transform().anchoredPosition = kRestPosition; }

void Minion::LevelUp() {
  // Raised first, because the picture, the production and the badge below all read the new tier.
  ++Index;
  if (auto* image = GetComponent<engine::Image>()) {
    // Past the last tier the old picture stays, which keeps the index inside Sprites.
    if (const MinionsManager* mm = MinionsManager::Instance(); mm && mm->IsTier(Index))
      image->sprite = mm->Sprites[Index];
    image->SetEnabled(false);
  }
  // A merge pays one production at the new tier right away, without waiting for the next tick.
  ProduceCoins();
  if (Cell* c = GetCell()) {
    c->DisplayNumber(Index);
    c->DisplayCoinsProduce(produceCoins);
  }
  Invoke("DisplayMinionImgWithDelay", 0.3f, [this] { DisplayMinionImgWithDelay(); });
}

void Minion::DisplayMinionImgWithDelay() {
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(true);
}

void Minion::ProduceCoins() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const double a = WeaponProduction::PerTick(Index);
  produceCoins = a;
  gm->AddCoins(a);
  if (auto* levels = Levels::LevelsManager::Instance()) levels->AddPoints(a);
  if (MinionsManager* mm = MinionsManager::Instance()) {
    // Stamped in real time, so the rate does not depend on the game's time scale.
    mm->earnings.Record(engine::Time::realtimeSinceStartup(), a);
    mm->onProduction.Raise();
  }
  if (Cell* c = GetCell()) c->DisplayCoinsProduce(a);
  Bounce();
}

void Minion::Bounce() {
  // A lifted weapon still earns; only its animation is left out.
  if (isDragging) return;
  const RescinsManager* looks = RescinsManager::Instance();
  const MinionAnimationType style = looks ? looks->MinionAnimationType : MinionAnimationType::Bounce;
  if (style == MinionAnimationType::Rotate)
    PlayRotateBounceAnimation();
  else if (style == MinionAnimationType::Bounce)
    PlayBounceAnimation();
}

void Minion::PlayBounceAnimation() {
  if (!isRotateAnimationPlaying && animator) Trigger("Bounce");
}

void Minion::PlayRotateBounceAnimation() {
  if (!isRotateAnimationPlaying) Trigger("BounceRotate");
}

void Minion::PlayRotateAnimation() {
  // While this is set both bounce styles are held back, so they cannot interrupt the rotation;
  // StopRotateAnimation must clear it.
  isRotateAnimationPlaying = true;
  Trigger("Start");
}

void Minion::StopRotateAnimation() {
  Trigger("Stop");
  isRotateAnimationPlaying = false;
}
